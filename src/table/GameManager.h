#pragma once
#include "Component.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcTable)

/// The base of every table controller. Made with its table's scene, it
/// subscribes the table's events at once, asks for the room's information
/// half a second later and lets go of everything when it is destroyed.
class GameManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("GameManager is the base of table controllers")

public:
    using Component::Component;

    /// The pause before the room's information is asked.
    static constexpr Seconds loadDelay{0.5};

    /// Fills a card table's seats from the current room and asks for its information.
    virtual void LoadScene();

protected:
    void created() override;
    void destroying() override;

    virtual void AddListener() = 0;
    virtual void RemoveListener() = 0;
    virtual void OnUnloadScene() = 0;
    /// Whether this controller runs a card table, whose seats the load fills.
    virtual bool isCardTable() const { return false; }
};
