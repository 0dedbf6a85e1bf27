/*
 * Converts cards to and from text and JSON, builds the ordered deck and checks lists for
 * duplicates. Both readers refuse the whole input when one card is out of range.
 */
#include "PortalCard.h"

#include <QJsonObject>
#include <QStringList>
#include <algorithm>

QString PortalCard::text() const { return QString::number(rank) + QLatin1Char('_') + QString::number(suit); }

std::optional<PortalCard> PortalCard::fromText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('_'));
    bool rankOk = false, suitOk = false;
    const int rank = parts.value(0).toInt(&rankOk);
    const int suit = parts.value(1).toInt(&suitOk);
    // Three parts such as "1_2_3" are refused, and so is "14_0": in text the ace is only 1.
    if (parts.size() != 2 || !rankOk || !suitOk || rank < 1 || rank > 13 || suit < 0 || suit > 3)
        return std::nullopt;
    return PortalCard{rank, suit};
}

QJsonArray PortalCard::toJson(const QList<PortalCard>& cards)
{
    QJsonArray list;
    for (const PortalCard& card : cards)
        list.append(QJsonObject{{QStringLiteral("card"), card.rank}, {QStringLiteral("face"), card.suit}});
    return list;
}

std::optional<QList<PortalCard>> PortalCard::listFromJson(const QJsonValue& value)
{
    // A value that isn't an array reads as an empty one, so the result is an empty list, not none.
    QList<PortalCard> cards;
    for (const QJsonValue& entry : value.toArray()) {
        // A missing or non-numeric field becomes -1 and fails the range check.
        const int rank = entry[QLatin1String("card")].toInt(-1), suit = entry[QLatin1String("face")].toInt(-1);
        // Stored as 1 so that it equals the deck's ace.
        const int plain = rank == 14 ? 1 : rank;
        if (plain < 1 || plain > 13 || suit < 0 || suit > 3)
            return std::nullopt;
        cards.append({plain, suit});
    }
    return cards;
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
    // Counts each card over the whole list, which is fine for hands; an empty list passes.
    return std::all_of(cards.begin(), cards.end(),
                       [&](const PortalCard& card) { return std::count(cards.begin(), cards.end(), card) == 1; });
}
