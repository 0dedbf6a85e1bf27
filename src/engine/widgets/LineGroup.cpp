/*
 * Places children one after another in a row or a column. arrange() takes two passes: the first
 * settles each child's size and sums them into the implicit size, the second reads the inner area
 * and hands out sizes and positions. Both think in along and across, turned into width and height
 * only where items are read or set.
 */
#include "LineGroup.h"

namespace {
struct Slot {
    QQuickItem* item;
    double along, across;
};

double implicitOr(double implicit, double fallback) { return implicit > 0 ? implicit : fallback; }
}  // namespace

LineGroup::LineGroup(Qt::Orientation orientation, QQuickItem* parent) : LayoutGroup(parent), m_orientation(orientation) {}

void LineGroup::arrange()
{
    const bool row = m_orientation == Qt::Horizontal;
    const bool controlAlong = row ? controlChildWidth() : controlChildHeight();
    const bool controlAcross = row ? controlChildHeight() : controlChildWidth();

    std::vector<Slot> places;
    double total = 0, widest = 0;
    for (QQuickItem* child : laidOut()) {
        const double along = row ? child->width() : child->height();
        const double across = row ? child->height() : child->width();
        Slot slot{child, along, across};
        if (controlAlong)
            slot.along = implicitOr(row ? child->implicitWidth() : child->implicitHeight(), along);
        if (controlAcross)
            slot.across = implicitOr(row ? child->implicitHeight() : child->implicitWidth(), across);
        total += slot.along;
        widest = std::max(widest, slot.across);
        places.push_back(slot);
    }
    // Gaps lie only between children: three with spacing 10 add 20. With none, size() - 1 would
    // wrap to a huge unsigned number.
    if (!places.empty())
        total += spacing() * static_cast<double>(places.size() - 1);
    if (row)
        setImplicitSize(total + horizontalPadding(), widest + verticalPadding());
    else
        setImplicitSize(widest + horizontalPadding(), total + verticalPadding());

    // The group may have just grown to its new implicit size: place within that.
    const QRectF area = inner();
    const double alongStart = row ? area.left() : area.top();
    const double alongRoom = row ? area.width() : area.height();
    const double acrossStart = row ? area.top() : area.left();
    const double acrossRoom = row ? area.height() : area.width();
    const double alongBias = row ? horizontalBias() : verticalBias();
    const double acrossBias = row ? verticalBias() : horizontalBias();

    // Bias shares out the spare room: children totalling 100 in 200 at bias 0.5 start 50 in.
    double at = alongStart + (alongRoom - total) * alongBias;
    for (Slot& slot : places) {
        // Stretched only now, so the implicit size above comes from the children's own measure. A
        // stretched child leaves no spare room for the bias.
        if (controlAcross && acrossRoom > 0)
            slot.across = acrossRoom;
        const double offset = acrossStart + (acrossRoom - slot.across) * acrossBias;
        if (row) {
            slot.item->setSize({slot.along, slot.across});
            slot.item->setPosition({at, offset});
        } else {
            slot.item->setSize({slot.across, slot.along});
            slot.item->setPosition({offset, at});
        }
        at += slot.along + spacing();
    }
}
