#pragma once
#include "Component.h"
#include "Event.h"
#include "widgets/Toggle.h"

#include <QPointer>

/// Turns a toggle's state into one of two events, each saying whether the
/// player made the change; it raises the on event once at start when the
/// toggle starts on. It sits in its toggle.
class ToggleUIEventCallback : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Toggle* toggle MEMBER toggle NOTIFY toggleChanged)

public:
    using Component::Component;

    void toggleEvent(bool isOn, bool byPlayer);

    Event<bool> eventIsOn;
    Event<bool> eventIsOff;

    QPointer<Toggle> toggle;

signals:
    void toggleChanged();
    /// The scene's side of the two events.
    void isOnEvent(bool byPlayer);
    void isOffEvent(bool byPlayer);

protected:
    void created() override;
    void started() override;
};
