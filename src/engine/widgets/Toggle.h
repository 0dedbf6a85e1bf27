#pragma once
#include "Event.h"
#include "Selectable.h"

#include "ToggleGroup.h"

/// An on/off switch. A tap flips it (within a group that allows no switching
/// off, a tap on the one that is on does nothing). Each change raises
/// `valueChanged` with the new state and whether the player made it;
/// setIsOnWithoutNotify() changes it silently, as screens do when they restore
/// a stored state. Its `graphic` shows exactly while it is on.
class Toggle : public Selectable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOn READ isOn WRITE setIsOn NOTIFY isOnChanged)
    Q_PROPERTY(ToggleGroup* group READ group WRITE setGroup NOTIFY groupChanged)
    Q_PROPERTY(QQuickItem* graphic READ graphic WRITE setGraphic NOTIFY graphicChanged)

public:
    explicit Toggle(QQuickItem* parent = nullptr);
    ~Toggle() override;

    /// (isOn, byPlayer)
    Event<bool, bool> valueChanged;

    bool isOn() const { return m_isOn; }
    /// A change from code: raises valueChanged with byPlayer false.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    ToggleGroup* group() const { return m_group; }
    void setGroup(ToggleGroup* group);
    QQuickItem* graphic() const { return m_graphic; }
    void setGraphic(QQuickItem* graphic);

signals:
    void isOnChanged();
    void groupChanged();
    void graphicChanged();

protected:
    void pressReleased(QPointF at) override;

private:
    friend class ToggleGroup;
    enum class Cause { Code, Player, Silent };
    void set(bool on, Cause cause);
    void showGraphic();

    bool m_isOn = false;
    QPointer<ToggleGroup> m_group;
    QPointer<QQuickItem> m_graphic;
};
