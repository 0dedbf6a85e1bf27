/*
 * Keeps a value within a range and shows it either through an assigned fill and handle or by
 * painting its own track and knob. Changes from code and from dragging both pass through set,
 * which validates the value, places the parts, asks for a repaint and then notifies. The cause
 * passed along decides whether valueChanged is raised and whether it names the player. follow
 * turns a pointer position into a value, and placeParts does the reverse with the same inset, so
 * the knob stays under the finger.
 */
#include "Slider.h"

#include <QPainter>
#include <cmath>

Slider::Slider(QQuickItem* parent) : Selectable(parent)
{
    // Unlike the other pressable widgets, it paints its own well, fill and knob.
    setFlag(ItemHasContents);
    setAntialiasing(true);
    connect(this, &Selectable::lookChanged, this, [this] { update(); });
    connect(this, &Selectable::interactableChanged, this, [this] { update(); });
}

void Slider::setMinimum(double minimum)
{
    if (m_minimum == minimum)
        return;
    m_minimum = minimum;
    emit rangeChanged();
    set(m_value, Cause::Code);
    // set returns early when the value itself stays the same, yet its place may move: 5 is halfway
    // in 0 to 10 but a quarter of the way in 0 to 20.
    placeParts();
    update();
}

void Slider::setMaximum(double maximum)
{
    if (m_maximum == maximum)
        return;
    m_maximum = maximum;
    emit rangeChanged();
    set(m_value, Cause::Code);
    placeParts();
    update();
}

void Slider::setWholeNumbers(bool whole)
{
    if (m_wholeNumbers == whole)
        return;
    m_wholeNumbers = whole;
    emit rangeChanged();
    set(m_value, Cause::Code);
}

void Slider::setValue(double value) { set(value, Cause::Code); }

void Slider::setValueWithoutNotify(double value) { set(value, Cause::Silent); }

double Slider::normalizedValue() const
{
    // An empty range gives 0 instead of dividing by zero. A reversed one works: from 10 to 0, the
    // value 7.5 gives 0.25.
    return m_maximum == m_minimum ? 0 : (m_value - m_minimum) / (m_maximum - m_minimum);
}

void Slider::setNormalizedValue(double normalized)
{
    set(m_minimum + std::clamp(normalized, 0.0, 1.0) * (m_maximum - m_minimum), Cause::Code);
}

double Slider::valid(double value) const
{
    // The minimum may exceed the maximum, and std::clamp needs its bounds in order.
    const double low = std::min(m_minimum, m_maximum);
    const double high = std::max(m_minimum, m_maximum);
    value = std::clamp(value, low, high);
    // Clamped again because rounding can leave the range: with a maximum of 2.5, the value 2.5
    // rounds to 3 and comes back to 2.5.
    return m_wholeNumbers ? std::clamp(std::round(value), low, high) : value;
}

void Slider::set(double value, Cause cause)
{
    // NaN would pass through the clamp and never compare equal to the stored value, so it is
    // refused here.
    if (std::isnan(value))
        return;
    value = valid(value);
    if (value == m_value)
        return;
    m_value = value;
    placeParts();
    update();
    // A listener of valueUpdated may delete the slider. That signal is emitted for silent changes
    // too; only valueChanged is held back.
    QPointer<Slider> self(this);
    emit valueUpdated();
    if (self && cause != Cause::Silent)
        valueChanged.raise(m_value, cause == Cause::Player);
}

void Slider::setFill(Picture* fill)
{
    if (m_fill == fill)
        return;
    m_fill = fill;
    // A picture without a fill method is shown whole whatever its fill amount, so it would not
    // follow the value.
    if (m_fill && m_fill->fillMethod() == Picture::FillMethod::None)
        m_fill->setFillMethod(Picture::FillMethod::Horizontal);
    placeParts();
    update();
    emit partsChanged();
}

void Slider::setHandle(QQuickItem* handle)
{
    if (m_handle == handle)
        return;
    if (m_handle)
        disconnect(m_handle, nullptr, this, nullptr);
    m_handle = handle;
    // The handle's width sets the inset, so a resize has to place it again.
    if (m_handle)
        connect(m_handle, &QQuickItem::widthChanged, this, &Slider::placeParts);
    placeParts();
    update();
    emit partsChanged();
}

// The gap at each end that keeps the knob inside the slider: half the handle, or half the height
// for the painted knob. A fill alone has no knob and uses the full width.
double Slider::inset() const
{
    if (m_handle)
        return m_handle->width() / 2;
    return m_fill ? 0 : height() / 2;
}

void Slider::placeParts()
{
    const double n = normalizedValue();
    if (m_fill)
        m_fill->setFillAmount(n);
    if (m_handle) {
        // In a slider 200 wide with a handle of 20, the inset is 10, so halfway puts the centre at
        // 10 + 0.5 * 180 = 100 and the handle's left edge at 90.
        const double centre = inset() + n * std::max(0.0, width() - 2 * inset());
        const QQuickItem* parent = m_handle->parentItem();
        // The handle may sit under another parent, and its x is in that parent's coordinates.
        const double x = parent ? mapToItem(parent, QPointF(centre, 0)).x() : centre;
        m_handle->setX(x - m_handle->width() / 2);
    }
}

void Slider::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    Selectable::geometryChange(newGeometry, oldGeometry);
    placeParts();
}

void Slider::pressBegan(QPointF at)
{
    // A drag along the slider belongs to it, even inside a scroll view.
    setKeepMouseGrab(true);
    setKeepTouchGrab(true);
    // The value jumps to the pressed point at once, without waiting for a drag.
    follow(at);
}

void Slider::pressMoved(QPointF at) { follow(at); }

void Slider::follow(QPointF at)
{
    // Undoes the sum in placeParts: with a width of 200 and an inset of 10, a pointer at 55 gives
    // 45 / 180 = 0.25. Without travel there is nothing to divide by, and the value stays.
    const double travel = width() - 2 * inset();
    if (travel <= 0)
        return;
    const double n = std::clamp((at.x() - inset()) / travel, 0.0, 1.0);
    set(m_minimum + n * (m_maximum - m_minimum), Cause::Player);
}

void Slider::paint(QPainter* painter)
{
    // Assigning either part turns off all of the slider's own painting.
    if (m_fill || m_handle || width() <= 0 || height() <= 0)
        return;
    if (interactable()) {
        paintParts(*painter);
        return;
    }
    // Faded as one picture, so the fill does not show through the knob.
    QImage faded(QSize(std::ceil(width()), std::ceil(height())), QImage::Format_ARGB32_Premultiplied);
    faded.fill(Qt::transparent);
    QPainter layer(&faded);
    layer.setRenderHint(QPainter::Antialiasing);
    paintParts(layer);
    // The painter has to finish with the image before the image is drawn.
    layer.end();
    painter->setOpacity(0.5);
    painter->drawImage(QPointF(0, 0), faded);
}

void Slider::paintParts(QPainter& painter) const
{
    const double w = width(), h = height();
    const double trackHeight = std::max(6.0, h * 0.42);
    // Drawn in by half the 1.5 pen width, so the outline is not cut at the item's sides.
    const QRectF track(0.75, (h - trackHeight) / 2, w - 1.5, trackHeight);
    const double knobX = inset() + normalizedValue() * std::max(0.0, w - 2 * inset());

    QLinearGradient well(track.topLeft(), track.bottomLeft());
    well.setColorAt(0, m_wellTop);
    well.setColorAt(1, m_wellBottom);
    painter.setPen(QPen(m_edgeColor, 1.5));
    painter.setBrush(well);
    painter.drawRoundedRect(track, trackHeight / 2, trackHeight / 2);

    QLinearGradient gold(track.topLeft(), track.bottomLeft());
    gold.setColorAt(0, m_fillLight);
    gold.setColorAt(0.5, m_fillMid);
    gold.setColorAt(1, m_fillDark);
    // Never narrower than the track is high, so the rounded ends keep their shape at the lowest
    // value.
    const QRectF filled(track.left(), track.top(), std::max(trackHeight, knobX - track.left()), trackHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    painter.drawRoundedRect(filled, trackHeight / 2, trackHeight / 2);

    // The 2 spared leave room for the outline and the lowered shadow: at a height of 40 the radius
    // is 18, and the shadow centred at 22 ends exactly at 40.
    const double r = h / 2 - 2;
    painter.setBrush(QColor(0, 0, 0, 90));  // the knob's shadow
    painter.drawEllipse(QPointF(knobX, h / 2 + 2), r, r);
    QLinearGradient knob(QPointF(knobX, h / 2 - r), QPointF(knobX, h / 2 + r));
    knob.setColorAt(0, m_fillLight);
    knob.setColorAt(0.5, m_fillMid);
    knob.setColorAt(1, m_fillDark);
    painter.setPen(QPen(m_knobEdge, 2));
    painter.setBrush(knob);
    painter.drawEllipse(QPointF(knobX, h / 2), r, r);
}
