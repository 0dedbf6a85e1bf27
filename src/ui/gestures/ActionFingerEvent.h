#pragma once
#include "Component.h"

#include <QPointF>

class QEventPoint;

/// Turns touches on the element it covers into a press or a swipe. A touch
/// held longer than `timeLimitPress` is judged on release by how much its
/// distance from the screen's lower left corner changed: grown by more than
/// `disSwipe` pixels it is a swipe right, shrunk by more a swipe left, and
/// changed by less than 5 pixels (or shrunk) a press. The raw notices are
/// raised too, each as it comes. It takes the presses of the area it covers,
/// so scenes lay it under the element's own buttons.
class ActionFingerEvent : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QPointF postionStart READ postionStart NOTIFY pointerDown)
    Q_PROPERTY(QPointF positionEnd MEMBER positionEnd)
    Q_PROPERTY(double disSwipe MEMBER disSwipe)
    Q_PROPERTY(double timeLimitPress MEMBER timeLimitPress)
    Q_PROPERTY(double timePress READ timePress NOTIFY pointerDown)

public:
    /// Below this change of distance, a release in place counts as a press.
    static constexpr double pressDistance = 5;

    explicit ActionFingerEvent(QQuickItem* parent = nullptr);

    /// The notices of the element, with screen positions from the lower left corner.
    void OnPointerDown(QPointF screenPosition);
    void OnPointerUp(QPointF screenPosition);
    void OnDrag(QPointF screenPosition);
    void OnEndDrag(QPointF screenPosition);

    QPointF postionStart() const { return m_start; }
    double timePress() const { return m_timePress; }

    QPointF positionEnd;
    double disSwipe = 20;
    double timeLimitPress = 0.1;

signals:
    void actionLeft();
    void actionRight();
    void press();
    void drag();
    void endDrag();
    void pointerDown();
    void pointerUp();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void mouseUngrabEvent() override { cancel(); }
    void touchUngrabEvent() override { cancel(); }

private:
    QPointF toScreen(QPointF scenePosition) const;
    void begin(QPointF scenePosition);
    void move(QPointF scenePosition);
    void end(QPointF scenePosition);
    /// Another item took the pointer: the touch ends without a gesture.
    void cancel();
    void classify(QPointF screenPosition);
    double now() const;

    QPointF m_start;
    QPointF m_pressedAt;  // scene position, for the drag threshold
    double m_timePress = 0;
    bool m_holding = false;
    bool m_dragging = false;
    int m_touchId = -1;
};
