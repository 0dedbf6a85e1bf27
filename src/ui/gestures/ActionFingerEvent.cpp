/*
 * Feeds mouse and touch input through one path: begin() records the start, move() raises drags
 * past a threshold, and end() raises the release, then the gesture, then the end of the drag. The
 * On... methods take positions already flipped to a lower left origin, while begin(), move() and
 * end() take scene positions. One pointer is followed at a time, and a lost grab drops it without
 * a release notice.
 */
#include "ActionFingerEvent.h"

#include "Engine.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QStyleHints>
#include <QVector2D>

ActionFingerEvent::ActionFingerEvent(QQuickItem* parent) : Component(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

double ActionFingerEvent::now() const
{
    // A press lasts as long as the finger does, whatever the game's time scale.
    return hasEngine() ? engine().clock().realTime() : 0;
}

// Scene y counts down from the top, so in a window 720 high a scene y of 700 becomes 20.
QPointF ActionFingerEvent::toScreen(QPointF scenePosition) const
{
    const QQuickWindow* screen = window();
    return {scenePosition.x(), (screen ? screen->height() : 0) - scenePosition.y()};
}

void ActionFingerEvent::OnPointerDown(QPointF screenPosition)
{
    m_start = screenPosition;
    m_timePress = now();
    emit pointerDown();
}

void ActionFingerEvent::OnPointerUp(QPointF screenPosition)
{
    // A handler of pointerUp may destroy this item, so the gesture is judged only if it still
    // exists.
    QPointer<ActionFingerEvent> self(this);
    emit pointerUp();
    if (self)
        classify(screenPosition);
}

void ActionFingerEvent::OnDrag(QPointF) { emit drag(); }

void ActionFingerEvent::OnEndDrag(QPointF) { emit endDrag(); }

void ActionFingerEvent::classify(QPointF screenPosition)
{
    // A quick tap, held for no longer than the limit, raises no gesture at all.
    if (now() - m_timePress <= timeLimitPress)
        return;
    // The change of distance from the corner, not the sideways travel.
    const double d = QVector2D(screenPosition).length() - QVector2D(m_start).length();
    if (d > disSwipe)
        emit actionRight();
    else if (d < -disSwipe)
        emit actionLeft();
    else if (d < pressDistance)
        emit press();
}

void ActionFingerEvent::begin(QPointF scenePosition)
{
    m_holding = true;
    m_dragging = false;
    m_pressedAt = scenePosition;
    OnPointerDown(toScreen(scenePosition));
}

void ActionFingerEvent::move(QPointF scenePosition)
{
    if (!m_holding)
        return;
    // The threshold applies only until the first drag. After that each move is reported, even back
    // at the starting point.
    if (!m_dragging && QLineF(m_pressedAt, scenePosition).length() < QGuiApplication::styleHints()->startDragDistance())
        return;
    m_dragging = true;
    OnDrag(toScreen(scenePosition));
}

void ActionFingerEvent::end(QPointF scenePosition)
{
    if (!m_holding)
        return;
    m_holding = false;
    const QPointF screen = toScreen(scenePosition);
    QPointer<ActionFingerEvent> self(this);
    OnPointerUp(screen);
    if (self && m_dragging)
        OnEndDrag(screen);
    m_dragging = false;
}

void ActionFingerEvent::cancel()
{
    m_holding = false;
    m_dragging = false;
    m_touchId = -1;
}

void ActionFingerEvent::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press makes this item the mouse grabber, so that the moves and the release
    // come here too.
    event->accept();
    begin(event->scenePosition());
}

void ActionFingerEvent::mouseMoveEvent(QMouseEvent* event) { move(event->scenePosition()); }

void ActionFingerEvent::mouseReleaseEvent(QMouseEvent* event) { end(event->scenePosition()); }

void ActionFingerEvent::touchEvent(QTouchEvent* event)
{
    event->accept();
    for (const QEventPoint& point : event->points()) {
        // Only a finger that lands while none is followed is taken up; the others are skipped
        // until it lifts.
        if (point.state() == QEventPoint::Pressed && m_touchId < 0) {
            m_touchId = point.id();
            begin(point.scenePosition());
        } else if (point.id() != m_touchId) {
            continue;
        } else if (point.state() == QEventPoint::Updated) {
            move(point.scenePosition());
        } else if (point.state() == QEventPoint::Released) {
            m_touchId = -1;
            end(point.scenePosition());
        }
    }
}
