/*
 * Wraps a QML Flickable, made once the component is complete, and turns its pixel offsets into
 * normalized positions and back. Properties set before then are only stored, and componentComplete
 * applies them. The content's size is copied to the Flickable, and the range less the view's size
 * gives the travel. Writes lay out the content, compute an offset and go through moveTo; the
 * Flickable's own change signals then come back through moved, so drags and code report movement
 * by the same path.
 */
#include "ScrollView.h"

#include "InnerItem.h"
#include "LayoutGroup.h"

namespace {
constexpr auto flickableSource = R"(import QtQuick
Flickable {
    anchors.fill: parent
    clip: true
}
)";

// Flickable.flickableDirection
enum Direction { AutoFlick = 0, HorizontalFlick = 1, VerticalFlick = 2, BothFlick = 3 };

// Reads by property name because the Flickable is held as a plain QQuickItem; an unknown name
// would read as 0.
double number(const QQuickItem* item, const char* name) { return item->property(name).toDouble(); }
}  // namespace

ScrollView::ScrollView(QQuickItem* parent) : QQuickItem(parent) {}

ScrollView::~ScrollView()
{
    // QObject's own destructor would disconnect too, but only after the ScrollView part is gone,
    // so a late signal could reach a half-destroyed view.
    if (m_flickable)
        disconnect(m_flickable, nullptr, this, nullptr);
}

void ScrollView::setContent(QQuickItem* content)
{
    if (m_content == content)
        return;
    // Otherwise the old content's size changes would go on calling followContentSize.
    if (m_content)
        disconnect(m_content, nullptr, this, nullptr);
    m_content = content;
    adoptContent();
    emit contentChanged();
}

void ScrollView::setVertical(bool on)
{
    if (m_vertical == on)
        return;
    m_vertical = on;
    applyDirection();
    emit directionChanged();
}

void ScrollView::setHorizontal(bool on)
{
    if (m_horizontal == on)
        return;
    m_horizontal = on;
    applyDirection();
    emit directionChanged();
}

void ScrollView::componentComplete()
{
    QQuickItem::componentComplete();
    m_flickable = InnerItem::create(*this, "ScrollViewFlickable", flickableSource);
    if (!m_flickable)
        return;
    applyDirection();
    adoptContent();
    // The string form is needed since QQuickItem declares no contentXChanged to point to.
    connect(m_flickable, SIGNAL(contentXChanged()), this, SLOT(moved()));
    connect(m_flickable, SIGNAL(contentYChanged()), this, SLOT(moved()));
    // Resizing the view changes the travel and so the normalized position, but it is not a
    // movement, so valueChanged stays quiet.
    connect(m_flickable, &QQuickItem::widthChanged, this, &ScrollView::positionChanged);
    connect(m_flickable, &QQuickItem::heightChanged, this, &ScrollView::positionChanged);
}

void ScrollView::adoptContent()
{
    if (!m_flickable || !m_content)
        return;
    auto* holder = m_flickable->property("contentItem").value<QQuickItem*>();
    // Only a newly adopted item is put at the corner; running this again for the same content
    // leaves its position alone.
    if (m_content->parentItem() != holder) {
        m_content->setParentItem(holder);
        m_content->setPosition({0, 0});
    }
    connect(m_content, &QQuickItem::widthChanged, this, &ScrollView::followContentSize, Qt::UniqueConnection);
    connect(m_content, &QQuickItem::heightChanged, this, &ScrollView::followContentSize, Qt::UniqueConnection);
    followContentSize();
}

void ScrollView::followContentSize()
{
    if (!m_flickable || !m_content)
        return;
    m_flickable->setProperty("contentWidth", m_content->width());
    m_flickable->setProperty("contentHeight", m_content->height());
    emit positionChanged();
}

void ScrollView::applyDirection()
{
    if (!m_flickable)
        return;
    // With both axes off this still picks VerticalFlick, but interactive then turns false, so the
    // player cannot drag while code can still scroll.
    const int direction = m_vertical && m_horizontal ? BothFlick
                          : m_horizontal             ? HorizontalFlick
                                                     : VerticalFlick;
    m_flickable->setProperty("flickableDirection", direction);
    m_flickable->setProperty("interactive", m_vertical || m_horizontal);
}

void ScrollView::moved()
{
    // A listener of positionChanged may delete the view, so the guard is checked before
    // valueChanged is touched.
    QPointer<ScrollView> self(this);
    emit positionChanged();
    if (self)
        valueChanged.raise(normalizedPosition());
}

QSizeF ScrollView::range() const
{
    if (!m_flickable)
        return {};

    // Content 1000 high in a view 300 high can travel 700; content smaller than the view gives 0
    // rather than a negative range.
    return {std::max(0.0, number(m_flickable, "contentWidth") - m_flickable->width()),
            std::max(0.0, number(m_flickable, "contentHeight") - m_flickable->height())};
}

double ScrollView::horizontalNormalizedPosition() const
{
    const double travel = range().width();
    if (travel <= 0)
        return 0;
    // A Flickable's content need not start at 0, so offsets are measured from its origin, and
    // moveTo adds the origin back.
    const double x = number(m_flickable, "contentX") - number(m_flickable, "originX");
    return std::clamp(x / travel, 0.0, 1.0);
}

// Flipped against the pixel offset: 175 down a travel of 700 gives 1 - 0.25 = 0.75. With nothing
// to scroll it reads 1, the top. The clamp hides the overshoot of a drag past the bounds.
double ScrollView::verticalNormalizedPosition() const
{
    const double travel = range().height();
    if (travel <= 0)
        return 1;
    const double y = number(m_flickable, "contentY") - number(m_flickable, "originY");
    return std::clamp(1 - y / travel, 0.0, 1.0);
}

QPointF ScrollView::normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

void ScrollView::settle()
{
    // Rows added this frame count: a chat that scrolls to its end must reach the new line.
    LayoutGroup::layoutAll(m_content);
}

void ScrollView::setNormalizedPosition(QPointF position)
{
    // Must come before range(), which would otherwise measure the content's size from before the
    // layout.
    settle();
    const QSizeF travel = range();
    moveTo(std::clamp(position.x(), 0.0, 1.0) * travel.width(), (1 - std::clamp(position.y(), 0.0, 1.0)) * travel.height());
}

void ScrollView::setHorizontalNormalizedPosition(double position)
{
    settle();
    // An empty optional leaves the other axis where it is.
    moveTo(std::clamp(position, 0.0, 1.0) * range().width(), std::nullopt);
}

void ScrollView::setVerticalNormalizedPosition(double position)
{
    settle();
    moveTo(std::nullopt, (1 - std::clamp(position, 0.0, 1.0)) * range().height());
}

void ScrollView::moveTo(std::optional<double> x, std::optional<double> y)
{
    if (!m_flickable)
        return;
    // A flick still coasting would carry the view away from where code put it.
    QMetaObject::invokeMethod(m_flickable, "cancelFlick");
    if (x)
        m_flickable->setProperty("contentX", *x + number(m_flickable, "originX"));
    if (y)
        m_flickable->setProperty("contentY", *y + number(m_flickable, "originY"));
}

void ScrollView::scrollTo(QQuickItem* item)
{
    if (!m_flickable || !item)
        return;
    settle();
    auto* holder = m_flickable->property("contentItem").value<QQuickItem*>();
    // Measured in the content item's coordinates, so the result does not depend on the current
    // scroll offset.
    const QRectF target = item->mapRectToItem(holder, QRectF(0, 0, item->width(), item->height()));
    const QSizeF travel = range();
    const double originX = number(m_flickable, "originX"), originY = number(m_flickable, "originY");
    // Works one axis in pixels from the origin. In a view of 100 at offset 50, an item from 120 to
    // 170 ends past 150, so the view moves to 70; one starting at 30 moves it to 30; one already
    // inside leaves it at 50.
    const auto axis = [](double start, double length, double view, double at, double travel) {
        double to = at;
        if (length >= view || start < at)
            to = start;
        else if (start + length > at + view)
            to = start + length - view;
        return std::clamp(to, 0.0, travel);
    };
    moveTo(axis(target.x() - originX, target.width(), m_flickable->width(), number(m_flickable, "contentX") - originX,
                travel.width()),
           axis(target.y() - originY, target.height(), m_flickable->height(), number(m_flickable, "contentY") - originY,
                travel.height()));
}
