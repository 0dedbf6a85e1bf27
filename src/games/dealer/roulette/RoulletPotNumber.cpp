/*
 * Finds where a chip lands on an area and whether the area is a line, measuring PotNumber or,
 * without one, the parent item.
 */
#include "RoulletPotNumber.h"

#include <algorithm>
#include <utility>

void RoulletPotNumber::FindObj()
{
    if (!PotNumber)
        PotNumber = parentItem();
}

void RoulletPotNumber::setWon(bool won)
{
    if (std::exchange(m_won, won) != won)
        emit wonChanged();
}

bool RoulletPotNumber::onLine() const
{
    const QQuickItem* spot = PotNumber ? PotNumber.data() : parentItem();
    // The shorter side decides: 20 by 60 is a line, 40 by 60 is not.
    return spot && std::min(spot->width(), spot->height()) < lineWidth;
}

QPointF RoulletPotNumber::chipSpot(double chipHeight) const
{
    const QQuickItem* spot = PotNumber ? PotNumber.data() : parentItem();
    if (!spot)
        return {};
    // At a number's foot the chip keeps a hairline's room from the cell's edge.
    constexpr double footMargin = 1;
    // In a cell 40 high, a chip of 20 has its centre at 40 - 10 - 1 = 29.
    const double y = chipsUnderCaption ? spot->height() - chipHeight / 2 - footMargin : spot->height() / 2;
    return spot->mapToScene(QPointF(spot->width() / 2, y));
}
