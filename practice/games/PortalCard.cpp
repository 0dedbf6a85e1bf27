#include "PortalCard.h"

#include <QStringList>
#include <algorithm>

QString PortalCard::text() const { return QString::number(rank) + QLatin1Char('_') + QString::number(suit); }

std::optional<PortalCard> PortalCard::fromText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('_'));
    bool rankOk = false, suitOk = false;
    const int rank = parts.value(0).toInt(&rankOk);
    const int suit = parts.value(1).toInt(&suitOk);
    if (parts.size() != 2 || !rankOk || !suitOk || rank < 1 || rank > 13 || suit < 0 || suit > 3)
        return std::nullopt;
    return PortalCard{rank, suit};
}

QList<PortalCard> PortalCard::deck()
{
    QList<PortalCard> cards;
    for (int rank = 1; rank <= 13; ++rank)
        for (int suit = 0; suit < 4; ++suit)
            cards.append({rank, suit});
    return cards;
}

bool PortalCard::distinct(const QList<PortalCard>& cards)
{
    return std::all_of(cards.begin(), cards.end(),
                       [&](const PortalCard& card) { return std::count(cards.begin(), cards.end(), card) == 1; });
}
