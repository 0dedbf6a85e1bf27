#pragma once
#include "Event.h"
#include "Selectable.h"

/// A button: a tap (press and release on it) clicks it while it is
/// interactable. It dips in scale while held and tints its picture; its label
/// dims when it is not interactable. C++ listens to `clicked`; QML wiring may
/// use the `tapped` signal.
class Button : public Selectable {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Button(QQuickItem* parent = nullptr);

    /// Raised on each click, after the press feedback has begun to spring back.
    Event<> clicked;

    /// Runs the click handlers as a tap would, interactable or not: the back
    /// key clicks the top panel's close button this way.
    Q_INVOKABLE void click();

signals:
    void tapped();

protected:
    void pressReleased(QPointF at) override;
};
