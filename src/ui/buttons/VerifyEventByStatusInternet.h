#pragma once
#include "Component.h"
#include "Event.h"
#include "widgets/Button.h"

#include <QPointer>
#include <functional>

/// A button that acts only on a quick connection. Its click (wired in the
/// scene to CheckStatusInternet) pings the game server first: an answer
/// strictly between `minPing` and `maxPing` milliseconds runs the real action,
/// `buttonClickEvent`; a slower one, a failure or no answer sends a keep-alive
/// and raises `eventDis`. `maxPing` is the shell's limit, read before each check.
class VerifyEventByStatusInternet : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* button MEMBER button)
    Q_PROPERTY(double minPing MEMBER minPing)
    Q_PROPERTY(double maxPing MEMBER maxPing)

public:
    using Component::Component;
    using Action = std::function<void()>;

    Q_INVOKABLE void CheckStatusInternet();
    /// The real action, without a check.
    Q_INVOKABLE void PlayEvent();
    /// Takes the button's click handlers over as the real action and leaves the
    /// button with one handler, running `action`.
    void RemoveEvent(Action action);
    /// Gives the button back the handlers RemoveEvent took.
    Q_INVOKABLE void RevertEvent();

    QPointer<Button> button;
    /// A loopback answer rounds to 0 ms; below it, every answer is quick enough.
    double minPing = -1;
    double maxPing = 250;
    Event<> eventDis;
    Event<> buttonClickEvent;

signals:
    /// The scene's side of the two events.
    void passed();
    void failed();

private:
    void pass();
    void fail();
};
