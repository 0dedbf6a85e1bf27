/*
 * Keeps a group's layout current as its settings, size or children change, and leaves the placing
 * itself to the subclass's arrange(). Changes meet in requestLayout(), which schedules a polish;
 * Qt then calls updatePolish() before the next frame, and that runs layoutNow(). Callers who need
 * the result sooner use layoutNow() or layoutAll() directly. The m_arranging flag spans each
 * arrange() call, so that the changes it makes itself start no further layout.
 */
#include "LayoutGroup.h"

LayoutGroup::LayoutGroup(QQuickItem* parent) : QQuickItem(parent)
{
    // The setters only emit layoutChanged; this connection turns that into a layout request.
    connect(this, &LayoutGroup::layoutChanged, this, &LayoutGroup::requestLayout);
}

LayoutGroup::~LayoutGroup()
{
    // A child that changes while the item's own teardown removes it would call a group already gone.
    for (QQuickItem* child : childItems())
        disconnect(child, nullptr, this, nullptr);
}

void LayoutGroup::setSpacing(double spacing)
{
    if (m_spacing == spacing)
        return;
    m_spacing = spacing;
    emit layoutChanged();
}

void LayoutGroup::setLeftPadding(double padding)
{
    if (m_left == padding)
        return;
    m_left = padding;
    emit layoutChanged();
}

void LayoutGroup::setTopPadding(double padding)
{
    if (m_top == padding)
        return;
    m_top = padding;
    emit layoutChanged();
}

void LayoutGroup::setRightPadding(double padding)
{
    if (m_right == padding)
        return;
    m_right = padding;
    emit layoutChanged();
}

void LayoutGroup::setBottomPadding(double padding)
{
    if (m_bottom == padding)
        return;
    m_bottom = padding;
    emit layoutChanged();
}

void LayoutGroup::setPadding(double padding)
{
    // One signal covers all four sides, so they change together.
    m_left = m_top = m_right = m_bottom = padding;
    emit layoutChanged();
}

void LayoutGroup::setChildAlignment(Qt::Alignment alignment)
{
    if (m_alignment == alignment)
        return;
    m_alignment = alignment;
    emit layoutChanged();
}

void LayoutGroup::setControlChildWidth(bool control)
{
    if (m_controlWidth == control)
        return;
    m_controlWidth = control;
    emit layoutChanged();
}

void LayoutGroup::setControlChildHeight(bool control)
{
    if (m_controlHeight == control)
        return;
    m_controlHeight = control;
    emit layoutChanged();
}

// isVisible() is also false for a child whose ancestor is hidden, so in a hidden group this list
// is empty. The visibility check in layoutNow() keeps arrange() from running on that empty list.
QList<QQuickItem*> LayoutGroup::laidOut() const
{
    QList<QQuickItem*> out;
    // A Repeater only makes the children; it takes no room of its own.
    for (QQuickItem* child : childItems())
        if (child->isVisible() && !child->inherits("QQuickRepeater"))
            out.append(child);
    return out;
}

QRectF LayoutGroup::inner() const
{
    // Padding wider than the group gives an empty area, not a negative one: width 100 with 60 left
    // and 50 right gives 0, not -10.
    return {m_left, m_top, std::max(0.0, width() - m_left - m_right), std::max(0.0, height() - m_top - m_bottom)};
}

double LayoutGroup::horizontalBias() const
{
    // Centre is tested first, so it wins if both flags are set; left or no horizontal flag gives
    // 0.
    return m_alignment & Qt::AlignHCenter ? 0.5 : m_alignment & Qt::AlignRight ? 1 : 0;
}

double LayoutGroup::verticalBias() const
{
    return m_alignment & Qt::AlignVCenter ? 0.5 : m_alignment & Qt::AlignBottom ? 1 : 0;
}

void LayoutGroup::layoutNow()
{
    // A hidden group keeps its last layout; it lays out again when shown.
    if (m_arranging || !isVisible())
        return;
    m_arranging = true;
    arrange();
    m_arranging = false;
}

void LayoutGroup::layoutAll(QQuickItem* root)
{
    if (!root)
        return;
    std::vector<LayoutGroup*> groups;
    // The lambda receives itself as `self` so it can recurse. A group is pushed after its
    // descendants, which gives the inner-first order.
    const auto collect = [&groups](auto& self, QQuickItem* item) -> void {
        for (QQuickItem* child : item->childItems())
            self(self, child);
        if (auto* group = qobject_cast<LayoutGroup*>(item))
            groups.push_back(group);
    };
    collect(collect, root);
    // Inner groups size outer ones; an outer group that sizes its children
    // then changes the inner ones once more.
    for (int pass = 0; pass < 2; ++pass)
        for (LayoutGroup* group : groups)
            group->layoutNow();
}

void LayoutGroup::updatePolish() { layoutNow(); }

void LayoutGroup::requestLayout()
{
    // The group's own moves of its children must not ask for another pass.
    if (!m_arranging)
        polish();
}

void LayoutGroup::watch(QQuickItem* child)
{
    // Width and height are watched as well as the implicit sizes, since a child can be resized
    // without its implicit size changing.
    for (auto signal : {&QQuickItem::visibleChanged, &QQuickItem::implicitWidthChanged,
                        &QQuickItem::implicitHeightChanged, &QQuickItem::widthChanged, &QQuickItem::heightChanged})
        connect(child, signal, this, &LayoutGroup::requestLayout);
}

void LayoutGroup::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemChildAddedChange)
        watch(value.item);
    else if (change == ItemChildRemovedChange)
        disconnect(value.item, nullptr, this, nullptr);
    // Becoming visible must ask again, because layoutNow() skipped whatever changed while the
    // group was hidden.
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange || change == ItemVisibleHasChanged)
        requestLayout();
}

void LayoutGroup::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A move alone leaves the children's places within the group unchanged.
    if (newGeometry.size() != oldGeometry.size())
        requestLayout();
}
