#pragma once
#include "Component.h"
#include "widgets/Button.h"

#include <QPointer>

/// The buttons into and out of the ranking panel: the lobby bar's opens it
/// over the lobby, the panel's own back button, there once the panel is made
/// on first opening, returns to the screen before.
class LeaderOpener : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* button MEMBER button REQUIRED)
    Q_PROPERTY(Button* back READ backButton WRITE setBack NOTIFY backChanged)

public:
    using Component::Component;

    QPointer<Button> button;

    Button* backButton() const { return m_back; }
    void setBack(Button* back);

signals:
    void backChanged();

protected:
    void created() override;

private:
    /// Hears the back button, once it and this component have come to life.
    void listenToBack();
    QPointer<Button> m_back;
    bool m_backHeard = false;
};
