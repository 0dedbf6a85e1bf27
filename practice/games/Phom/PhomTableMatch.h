#pragma once
// What Phỏm's match files share: one table's match as it stands, the log,
// the pauses of the deal and of the bots, and the small helpers of notices.
#include "PhomMatches.h"
#include "PortalTables.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QSet>

Q_DECLARE_LOGGING_CATEGORY(lcPhom)

namespace PhomParts {
using Places = PortalPlaces;

/// The deal lands before the opener's first turn.
inline constexpr double dealFlight = 2;
inline constexpr int shortestThought = 1000, longestThought = 3000;  // ms
/// A bot's pause between its pick and the rest of its turn.
inline constexpr double afterPickPause = 0.8;

inline QJsonObject cardJson(PortalCard card)
{
    return {{QStringLiteral("card"), card.rank}, {QStringLiteral("face"), card.suit}};
}

using TablePlay::refused;

/// A meld on the table, and whose it is.
struct Laid {
    qint32 owner = 0;
    QList<PortalCard> cards;
};

inline bool holdsAll(const QList<PortalCard>& hand, const QList<PortalCard>& cards)
{
    return PortalCard::distinct(cards)
           && std::all_of(cards.begin(), cards.end(), [&](PortalCard c) { return hand.contains(c); });
}
}  // namespace PhomParts

/// Its `order` runs from seat 0, and its `hands` hold every card a player
/// holds, the cards he took among them.
struct PhomTableMatch : DealtMatch {
    qint32 opener = 0;
    /// Taken cards not laid yet.
    QHash<qint32, QList<PortalCard>> taken;
    /// Every card a player took this match, for the room's information.
    QHash<qint32, QList<PortalCard>> acquired;
    QHash<qint32, QList<PortalCard>> discards;
    QHash<qint32, int> discardCount;
    /// Laid a meld this match.
    QSet<qint32> hasLaid;
    /// Went through the lay-down of the fourth round.
    QSet<qint32> layDownDone;
    QList<PhomParts::Laid> melds;
    QList<PortalCard> pile;
    qint32 mover = 0;
    /// The mover drew or took, or opens the match and discards at once.
    bool picked = false;
    /// The last discard while it may still be taken, and who made it.
    std::optional<PortalCard> lastDiscard;
    qint32 lastDiscarder = 0;
    /// Told everyone the fourth round began.
    bool keyTurnTold = false;
    /// The last match's winner, who opens the next.
    qint32 lastWinner = 0;
    /// Bumped at each turn, so a stale pause moves nobody.
    int turnSerial = 0;
};
