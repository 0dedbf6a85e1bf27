#include "CardRecords.h"

#include <algorithm>

QString CardData::ToString() const
{
    const qint32 rank = card >= 14 ? card % 13 : card;
    return QString::number(rank) + QLatin1Char('_') + QString::number(face);
}

qint32 CardData::orderKey() const
{
    // C++'s remainder keeps the sign of the card, as the order wants for hidden cards.
    const qint32 remainder = card % 13;
    const qint32 rank = remainder < 3 ? remainder + 13 : card;
    return face + 4 * rank - 5;
}

void sortByOrderKey(QList<CardData>& cards)
{
    std::stable_sort(cards.begin(), cards.end(),
                     [](const CardData& a, const CardData& b) { return a.orderKey() < b.orderKey(); });
}
