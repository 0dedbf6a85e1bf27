/*
 * Watches the whole window's input through an event filter and moves the parent item while a drag
 * is on. A press on the object stores the pointer's and the object's world positions; each later
 * move places the object from those two, within the limits. Every event is passed on, so other
 * items work as usual. The camera item is the bridge between scene and world coordinates, and
 * without it no drag starts.
 */
#include "ObjectDraggingDetech.h"

#include "KivoExtension.h"
#include "Space.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QTouchEvent>

namespace {
/// The lower bound wins below it and the upper one above it, also when they cross.
double clampTo(double value, double low, double high)
{
    return value < low ? low : value > high ? high : value;
}
}  // namespace

void ObjectDraggingDetech::activated()
{
    // The window is remembered so that the filter is later taken off the same one, even if the
    // item has changed windows by then.
    m_watched = window();
    if (m_watched)
        m_watched->installEventFilter(this);
}

void ObjectDraggingDetech::deactivated()
{
    if (m_watched)
        m_watched->removeEventFilter(this);
    m_watched = nullptr;
    // Ends a drag in progress, since its release will not be seen once the filter is off.
    m_isTouch = false;
    m_touchId = -1;
}

// Gives no value without a camera, which makes both touchDown and touchHeld ignore the event.
std::optional<QPointF> ObjectDraggingDetech::toWorld(QPointF scenePosition) const
{
    if (!camera)
        return std::nullopt;
    return Space::fromCanvas(camera->mapFromScene(scenePosition));
}

QPointF ObjectDraggingDetech::worldPosition() const
{
    const QQuickItem* object = parentItem();
    if (!object || !camera)
        return {};
    return Space::fromCanvas(object->mapToItem(camera, QPointF(object->width() / 2, object->height() / 2)));
}

bool ObjectDraggingDetech::hits(QPointF scenePosition) const
{
    const QQuickItem* object = parentItem();
    if (!object || !object->isVisible() || object->opacity() <= 0)
        return false;
    // Tests in the object's own coordinates, so its scale and rotation are taken into account.
    return object->contains(object->mapFromScene(scenePosition));
}

void ObjectDraggingDetech::touchDown(QPointF scenePosition)
{
    const auto world = toWorld(scenePosition);
    if (!world || !hits(scenePosition))
        return;
    mouseBegin = QVector3D(*world);
    originPos = QVector3D(worldPosition());
    m_isTouch = true;
    // Set once, at the first drag: an object starting at x 8 may then move between -6 and 8. Later
    // drags keep that limit wherever they begin.
    if (maxX == 0)
        maxX = originPos.x();
}

void ObjectDraggingDetech::touchHeld(QPointF scenePosition)
{
    const auto world = toWorld(scenePosition);
    if (!m_isTouch || !world)
        return;
    // Works from the start of the drag and not from the last step, so overshoot does not add up.
    // With the object at x 3, the press at 3.4 and the pointer now at 12.4, the target is 12, held
    // at a maxX of 8. Once the pointer comes back below 8.4, the object follows it again.
    const QPointF p = originPos.toPointF() + (*world - mouseBegin.toPointF());
    const double x = clampTo(p.x(), 2 - maxX, maxX);
    // With maxY left at 0, the object's centre is held at world y 0.
    const double y = clampTo(p.y(), -maxY, maxY);
    placeAt({x, y});
}

void ObjectDraggingDetech::placeAt(QPointF world)
{
    QQuickItem* object = parentItem();
    QQuickItem* parent = object ? object->parentItem() : nullptr;
    if (!parent)
        return;
    // The clamped point is the object's centre, but an item is placed by its top left corner. Half
    // the size is taken off in the parent's coordinates, where width and height are measured,
    // before mapping to the scene.
    const QPointF centre = parent->mapFromItem(camera, Space::toCanvas(world));
    const QPointF corner = parent->mapToScene(centre - QPointF(object->width() / 2, object->height() / 2));
    KivoExtension::SetPosition(object, float(corner.x()), float(corner.y()), 0);
    KivoExtension::SetZ(object, 0, KivoExtension::Space::Self);
}

bool ObjectDraggingDetech::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_watched)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Touches reach the window as mouse events as well; they are taken as touches.
        if (mouse->pointingDevice() && mouse->pointingDevice()->type() != QInputDevice::DeviceType::Mouse)
            break;
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton)
            touchDown(mouse->scenePosition());
        else if (event->type() == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton))
            touchHeld(mouse->scenePosition());
        else if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton)
            m_isTouch = false;
        break;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        for (const QEventPoint& point : static_cast<QTouchEvent*>(event)->points()) {
            // The first finger down is followed even if it misses the object; a second finger
            // cannot start a drag until that one lifts.
            if (point.state() == QEventPoint::Pressed && m_touchId < 0) {
                m_touchId = point.id();
                touchDown(point.scenePosition());
            } else if (point.id() == m_touchId && point.state() == QEventPoint::Updated) {
                touchHeld(point.scenePosition());
            } else if (point.id() == m_touchId && point.state() == QEventPoint::Released) {
                m_touchId = -1;
                m_isTouch = false;
            }
        }
        // A cancelled touch may bring no released point, so the state is reset here; a finger id
        // left behind would block later touches.
        if (event->type() == QEvent::TouchCancel) {
            m_touchId = -1;
            m_isTouch = false;
        }
        break;
    default: break;
    }
    // Returning false lets the event travel on to the items in the window.
    return false;
}
