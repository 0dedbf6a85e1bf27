// The end of a Phỏm match: the places and their money, and the match as it
// stands for one who comes back.
#include "PhomTableMatch.h"

#include "PortalDice.h"

#include <QJsonArray>
#include <algorithm>

using namespace PhomParts;

// The end

void PhomMatches::finish(qint32 tableId, End kind, qint32 winner)
{
    // Only the first call for a running match takes effect; later ones return before any money
    // moves.
    Places::Table* table = m_places.table(tableId);
    Match* match = find(tableId);
    if (!match || !match->running)
        return;
    match->running = false;
    // Replacing the clock destroys the old one together with the pauses that hang on it. This
    // comes before the table check, so a match whose table is gone stops as well.
    match->clock = std::make_unique<QObject>();
    if (!table)
        return;
    table->started = false;
    const int players = static_cast<int>(match->order.size());
    // Turn order from the opener, as the places break ties.
    QList<qint32> turnOrder;
    // An opener missing from the order counts as index 0. With order 7, 3, 9 and opener 9, the
    // turn order is 9, 7, 3.
    const qsizetype first = std::max<qsizetype>(0, match->order.indexOf(match->opener));
    for (qsizetype i = 0; i < players; ++i)
        turnOrder.append(match->order[(first + i) % players]);
    QHash<qint32, PhomRules::Place> places;
    int specialty = 0;
    switch (kind) {
    case End::U:
    case End::UKhan: {
        specialty = kind == End::U ? PhomRules::uSpecialty : PhomRules::uKhanSpecialty;
        // Places come back by position in turn order, so the winner goes in as an index and the
        // results are matched to accounts by that same index.
        const QList<PhomRules::Place> outright = PhomRules::outright(players, static_cast<int>(turnOrder.indexOf(winner)));
        for (int i = 0; i < players; ++i)
            places.insert(turnOrder[i], outright[i]);
        break;
    }
    case End::Points: {
        specialty = PhomRules::pointsSpecialty;
        QList<PhomRules::Standing> standings;
        // Each standing pairs the points left in hand with whether the player has laid down.
        for (const qint32 id : std::as_const(turnOrder))
            standings.append({PhomRules::points(match->hands.value(id)), match->hasLaid.contains(id)});
        const QList<PhomRules::Place> ranked = PhomRules::byPoints(standings);
        for (int i = 0; i < players; ++i)
            places.insert(turnOrder[i], ranked[i]);
        // The winner passed in is replaced by the player placed first. If nobody had order 0,
        // value would run past the end and give 0.
        winner = turnOrder.value(static_cast<int>(
            std::find_if(ranked.begin(), ranked.end(), [](const PhomRules::Place& p) { return p.order == 0; }) - ranked.begin()));
        break;
    }
    // No places are filled in, so no bets are booked below and the specialty stays 0.
    case End::Abandoned:
        break;
    }
    // Account 0 stands for no winner: start doesn't find it among the players and lets seat 0
    // open.
    match->lastWinner = kind == End::Abandoned ? 0 : winner;
    // The bets each place owes or wins, in money, settled in one booking.
    QList<MatchSettlement::Result> results;
    for (auto place = places.cbegin(); place != places.cend(); ++place)
        results.append({place.key(), Chips(place.value().bets) * table->bet});
    const std::optional<MatchSettlement::Outcome> settled =
        results.isEmpty() ? std::nullopt : m_settlement.settle(*table, results);
    // An empty outcome also comes from an abandoned match, which had nothing to settle; only a
    // failed booking is worth a warning.
    if (!results.isEmpty() && !settled)
        qCWarning(lcPhom) << "the match at table" << tableId << "could not be settled; no money moved";
    QJsonObject body = TablePlay::endBody(*table, settled, [&](qint32 id, QJsonObject& entry) {
        entry.insert(QStringLiteral("order"), places.value(id).order);
        entry.insert(QStringLiteral("isPlayer"), match->order.contains(id));
        entry.insert(QStringLiteral("properties"), QJsonObject{});
        // All hands are shown to everyone now that the match is over.
        entry.insert(QStringLiteral("extra"), QJsonObject{{QStringLiteral("cards"), PortalCard::toJson(match->hands.value(id))}});
    });
    body.insert(QStringLiteral("specialty"), specialty);
    body.insert(QStringLiteral("room"), Places::roomInfo(*table));
    tell(*table, Places::notice(ended, body));
    qCInfo(lcPhom) << "the match at table" << tableId << "ends, specialty" << specialty << "first" << winner;
    // Called last, after the notice has gone out and with nothing here reading the match
    // afterwards.
    if (onEnded)
        onEnded(tableId);
}

void PhomMatches::abandon(qint32 tableId) { finish(tableId, End::Abandoned); }

bool PhomMatches::finishNow(qint32 tableId)
{
    if (!running(tableId))
        return false;
    // The hands are ranked by points as they stand, whatever round the match has reached.
    finish(tableId, End::Points);
    return true;
}

bool PhomMatches::describe(qint32 tableId, qint32 accountId, QJsonObject& room) const
{
    const Match* match = find(tableId);
    // The room is left untouched when no match is running.
    if (!match || !match->running)
        return false;
    TablePlay::eachUser(room, [&](qint32 id, QJsonObject& entry) {
        // Other players' hands are given only as a count; the cards themselves are added below for
        // the returning account alone.
        entry.insert(QStringLiteral("remainCardCount"), static_cast<qint32>(match->hands.value(id).size()));
        entry.insert(QStringLiteral("playedCards"), PortalCard::toJson(match->discards.value(id)));
        entry.insert(QStringLiteral("acquiredCards"), PortalCard::toJson(match->acquired.value(id)));
        // False for someone at the table who was not dealt into this match.
        entry.insert(QStringLiteral("isPlayer"), match->order.contains(id));
        entry.insert(QStringLiteral("isHaPhom"), match->hasLaid.contains(id));
    });
    // The melds on the table in the order they were laid, each with what was attached to it since.
    QJsonArray suites;
    // Numbers the melds per owner, each starting at 0: melds laid by A, B, A get orders 0, 0, 1.
    QHash<qint32, int> spots;
    for (const Laid& meld : match->melds)
        suites.append(QJsonObject{{QStringLiteral("userId"), meld.owner},
                                  {QStringLiteral("order"), spots[meld.owner]++},
                                  {QStringLiteral("cards"), PortalCard::toJson(meld.cards)}});
    room.insert(QStringLiteral("suites"), suites);
    room.insert(QStringLiteral("cards"), PortalCard::toJson(match->hands.value(accountId)));
    room.insert(QStringLiteral("currTurnUser"), match->mover);
    // While picked is set, the mover has no card to draw or take, and act refuses both.
    room.insert(QStringLiteral("isNewTurn"), match->picked);
    return true;
}
