/*
 * Turns mouse and touch input into one press, run through begin, move, end and cancel, and reports
 * it to subclasses by the pressBegan, pressMoved and pressReleased hooks. Two flags carry the
 * state: m_holding says a press is under way, m_pressAllowed whether it still counts. setPressed
 * follows the pointer in and out of the touch area and drives the tint and the scale tween. A
 * release clears the state before the hook runs, and a cancel runs no hook.
 */
#include "Selectable.h"

#include "Engine.h"

using namespace std::chrono_literals;

namespace {
constexpr Seconds pressDown = 60ms;
constexpr Seconds pressUp = 100ms;
}  // namespace

Selectable::Selectable(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    // Its picture and label draw it; a widget that paints itself says so.
    // Otherwise every button would blend an empty texture of its size each frame.
    setFlag(ItemHasContents, false);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

Selectable::~Selectable() = default;

Engine* Selectable::engine() const { return Engine::of(this); }

void Selectable::setInteractable(bool interactable)
{
    if (m_interactable == interactable)
        return;
    m_interactable = interactable;
    // The press loses its effect but m_holding stays set until the release, so turning
    // interactable back on midway does not revive it.
    if (!interactable) {
        m_pressAllowed = false;
        setPressed(false);
    }
    applyLook();
    emit interactableChanged();
}

void Selectable::setMinimumTouchSize(double size)
{
    if (qFuzzyCompare(m_minimumTouchSize, size))
        return;
    m_minimumTouchSize = size;
    emit touchAreaChanged();
}

QRectF Selectable::touchArea() const
{
    // Grows evenly about the centre: an item 40 by 100 with a minimum of 72 gives a rectangle 72
    // by 100 starting at x = -16, y = 0.
    const double w = std::max(width(), m_minimumTouchSize);
    const double h = std::max(height(), m_minimumTouchSize);
    return {(width() - w) / 2, (height() - h) / 2, w, h};
}

// Qt Quick uses this for hit testing, so the enlarged area receives events beyond the item's own
// bounds.
bool Selectable::contains(const QPointF& point) const { return touchArea().contains(point); }

void Selectable::setPicture(Picture* picture)
{
    if (m_picture == picture)
        return;
    // Gives the old picture its neutral tint back, or it would keep the pressed or disabled
    // colour.
    if (m_picture)
        m_picture->setStateColor(Qt::white);
    m_picture = picture;
    applyLook();
    emit partsChanged();
}

void Selectable::setLabel(Label* label)
{
    if (m_label == label)
        return;
    // The old label gets its own opacity back first; clearing m_dimmed then lets applyLook save
    // and dim the new label's.
    if (m_label && m_dimmed)
        m_label->setOpacity(m_labelOpacity);
    m_dimmed = false;
    m_label = label;
    applyLook();
    emit partsChanged();
}

void Selectable::setPressedColor(const QColor& color)
{
    m_pressedColor = color;
    applyLook();
    emit lookChanged();
}

void Selectable::setDisabledColor(const QColor& color)
{
    m_disabledColor = color;
    applyLook();
    emit lookChanged();
}

void Selectable::setPressScale(double scale)
{
    m_pressScale = scale;
    emit lookChanged();
}

void Selectable::applyLook()
{
    if (m_picture)
        m_picture->setStateColor(!m_interactable ? m_disabledColor : m_pressed ? m_pressedColor : QColor(Qt::white));
    // Acts only when the dimmed state changes. A label at 0.8 dims to 0.4 and returns to 0.8;
    // dimming it twice would save 0.4 as its own opacity.
    if (!m_label || m_dimmed == !m_interactable)
        return;
    m_dimmed = !m_interactable;
    if (m_dimmed) {
        m_labelOpacity = m_label->opacity();
        m_label->setOpacity(m_labelOpacity * m_disabledLabelOpacity);
    } else {
        m_label->setOpacity(m_labelOpacity);
    }
}

void Selectable::setPressed(bool pressed)
{
    if (m_pressed == pressed)
        return;
    m_pressed = pressed;
    applyLook();
    if (!qFuzzyCompare(m_pressScale, 1.0)) {
        // The resting scale is read only when no tween is running. A quick second press would
        // otherwise take a half-restored scale as the resting one, and the widget would shrink
        // with each tap.
        const bool settled = !m_scaleTween || !m_scaleTween->running();
        if (m_scaleTween)
            m_scaleTween->kill();
        if (pressed && settled)
            m_restScale = scale();
        const double to = pressed ? m_restScale * m_pressScale : m_restScale;
        // Feedback runs on unscaled time: a paused game still answers a finger.
        if (Engine* e = engine())
            m_scaleTween = TweenBuilder(e->tweener(), m_life, this).scale(to, pressed ? pressDown : pressUp).unscaled();
        else
            setScale(to);
    }
    emit pressedChanged();
}

void Selectable::begin(QPointF at)
{
    m_holding = true;
    // A press on a widget that is not interactable is held but calls no hook.
    m_pressAllowed = m_interactable;
    if (!m_pressAllowed)
        return;
    setPressed(contains(at));
    pressBegan(at);
}

void Selectable::move(QPointF at)
{
    if (!m_holding || !m_pressAllowed)
        return;
    setPressed(contains(at));
    pressMoved(at);
}

void Selectable::end(QPointF at)
{
    if (!m_holding)
        return;
    m_holding = false;
    m_touchId = -1;
    // Decided before the flags are cleared below, since it depends on m_pressAllowed.
    const bool clicks = m_pressAllowed && m_interactable && contains(at);
    m_pressAllowed = false;
    setPressed(false);
    if (clicks)
        pressReleased(at);
}

void Selectable::cancel()
{
    m_holding = false;
    m_touchId = -1;
    m_pressAllowed = false;
    setPressed(false);
}

void Selectable::mousePressEvent(QMouseEvent* event)
{
    // While one press is held, another is ignored rather than restarting it.
    if (event->button() != Qt::LeftButton || m_holding) {
        event->ignore();
        return;
    }
    begin(event->position());
}

void Selectable::mouseMoveEvent(QMouseEvent* event)
{
    // While a finger drives the press, mouse events must not move or end it; the checks below do
    // the same.
    if (m_touchId < 0)
        move(event->position());
}

void Selectable::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_touchId < 0 && event->button() == Qt::LeftButton)
        end(event->position());
}

void Selectable::mouseUngrabEvent()
{
    if (m_touchId < 0)
        cancel();
}

void Selectable::touchEvent(QTouchEvent* event)
{
    // One finger drives the press; others that land on the widget are held, not followed.
    for (const QEventPoint& point : event->points()) {
        // The first finger to land claims the press by its id. Later ones match neither branch
        // until it is released.
        if (point.state() == QEventPoint::Pressed && !m_holding) {
            m_touchId = point.id();
            begin(point.position());
        } else if (point.id() == m_touchId && m_holding) {
            if (point.state() == QEventPoint::Released)
                end(point.position());
            else
                move(point.position());
        }
    }
    event->accept();
}

void Selectable::touchUngrabEvent()
{
    if (m_touchId >= 0)
        cancel();
}

void Selectable::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickPaintedItem::itemChange(change, value);
    // A hidden or disabled item may never see the release, so the press is dropped here.
    if ((change == ItemVisibleHasChanged && !value.boolValue) || (change == ItemEnabledHasChanged && !value.boolValue))
        cancel();
}
