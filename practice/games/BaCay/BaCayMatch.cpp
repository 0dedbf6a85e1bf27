/*
 * Runs card matches in two kinds of lobby: in one the seats play their stakes against a banker, in
 * the other each puts an ante into a pot that can outlast the match. After deal(), hands are shown
 * by request or by timer, both through showHand(). Once all are shown, considerEnd() plans
 * finish(), which settles, tells the table and frees it for new stakes. Cards and shown hands
 * belong to one match, while stakes and pots are kept by table id until closed().
 */
#include "BaCayMatch.h"

#include "PortalDice.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <QSet>
#include <algorithm>

namespace {
Q_LOGGING_CATEGORY(lcBaCay, "practice.bacay")

using Places = PortalPlaces;

/// A bot shows his hand this long after the deal, in ms.
constexpr int shortestShow = 2000, longestShow = 6000;
/// The beat between the last hand shown and the end, and between the end and the bots' new stakes.
constexpr double beforeEnd = 1, beforeStakes = 1.5;

// Compares hands whatever order the cards came in. The lists are taken by value, so sorting leaves
// the dealt hand as it was.
bool sameCards(QList<PortalCard> a, QList<PortalCard> b)
{
    const auto byStrength = [](const PortalCard& x, const PortalCard& y) { return x.strength() < y.strength(); };
    std::sort(a.begin(), a.end(), byStrength);
    std::sort(b.begin(), b.end(), byStrength);
    return a == b;
}
}  // namespace

struct BaCayTableMatch : DealtMatch {
    // Set once the end is planned or under way. It keeps a second finish() from being planned and
    // refuses further requests to show a hand.
    bool ending = false;
    // The accounts whose cards the table has seen; a hand is sent to others only through this set
    // or with the end.
    QSet<qint32> shown;
};
// The match type is complete only here, so the template's members are instantiated here for other
// files to link to.
template class TableMatches<BaCayTableMatch>;

BaCayMatch::BaCayMatch(GameServer& server, PortalPlaces& places, MatchSettlement& settlement)
    : TableMatches(server, places, settlement)
{
}
BaCayMatch::~BaCayMatch() = default;

qint64 BaCayMatch::stakeOf(const PortalPlaces::Table& table, qint32 accountId) const
{
    if (table.lobbyId != lobbyId)
        return table.bet;
    // Whoever has set no stake plays the table's bet. A stake set once stays for later matches
    // until it is replaced or the table closes.
    return m_stakes.value(table.id).value(accountId, table.bet);
}

// The deal

void BaCayMatch::deal(PortalPlaces::Table& table, const QList<QList<PortalCard>>& fixed)
{
    Match& match = matchOf(table.id);
    // Starts from an empty match, so no shown hand or flag of the last one carries over.
    match = Match{};
    QList<const Places::Player*> seated = TablePlay::bySeat(table);
    // The deal shows the balances before the antes, which the ante notices then take.
    QJsonObject room = Places::users(table);
    // Antes come before the cards: a seat whose ante is refused drops out of the list and so gets
    // no hand and no place in the order.
    if (table.lobbyId == chickenLobbyId)
        seated = stakeAntes(table, seated);
    // Hands and seats share their index, so hands[i] belongs to seated[i] in the loop below.
    const QList<QList<PortalCard>> hands = TablePlay::deal(PortalCard::deck(), seated, fixed, BaCayRules::handSize);
    for (qsizetype i = 0; i < seated.size(); ++i) {
        match.order.append(seated[i]->accountId);
        match.hands.insert(seated[i]->accountId, hands[i]);
    }
    table.started = true;
    match.running = true;
    qCInfo(lcBaCay) << "a match starts at table" << table.id << "seats" << match.order;
    // Called after the order is filled and the match marked running, so the entries show who
    // plays. Only the users are taken from the result; each human gets his own cards in his own
    // notice.
    describe(table.id, 0, room);
    const QJsonArray users = room.value(QLatin1String("users")).toArray();
    for (const Places::Player* player : std::as_const(seated))
        if (!player->bot)
            m_server.pushTo(player->session,
                            Places::notice(started, {{QStringLiteral("cards"), PortalCard::toJson(match.hands.value(player->accountId))},
                                                     {QStringLiteral("userId"), player->accountId},
                                                     {QStringLiteral("users"), users}}));
    if (table.lobbyId == chickenLobbyId)
        ante(table, match);
    for (const Places::Player* player : std::as_const(seated))
        if (player->bot) {
            later(table.id, TablePlay::thought(shortestShow, longestShow),
                  [this, id = table.id, who = player->accountId] { showHand(id, who); });
        }
    // Past the ring, the portal shows what is still hidden: the players' rings count the same seconds.
    later(
        table.id, showSeconds,
        [this, id = table.id] {
            if (!running(id))
                return;
            // The order is copied, as showHand() works on the same match during the loop. Hands
            // already shown are skipped there.
            const QList<qint32> order = matchOf(id).order;
            for (const qint32 who : order)
                showHand(id, who);
        },
        false);
}

QList<const PortalPlaces::Player*> BaCayMatch::stakeAntes(PortalPlaces::Table& table,
                                                          const QList<const PortalPlaces::Player*>& seated)
{
    qint64& pot = m_pots[table.id];
    // Zero means no pot is open. An open one is used again match after match, so it grows until
    // somebody takes it. If opening fails, the pot stays 0 and every ante is refused.
    if (pot == 0)
        pot = m_settlement.book().openPot(table.lobbyId, table.id, table.bet);
    QList<const Places::Player*> paid;
    for (const Places::Player* seat : seated) {
        Places::Player* player = table.player(seat->session);
        // A bot's money is his seat's: the book takes his stake without a balance of his.
        const bool covers = player && (!player->bot || player->gold >= table.bet);
        const std::optional<qint64> left =
            covers && pot != 0 ? m_settlement.book().stakeIntoPot(pot, {player->accountId, table.bet, !player->bot})
                               : std::nullopt;
        if (!left) {
            qCWarning(lcBaCay) << "an ante at table" << table.id << "was refused: the seat sits this match out";
            continue;
        }
        // A human's new balance is what the book returns; a bot's is reckoned here, since the book
        // keeps none for him.
        player->gold = player->bot ? player->gold - table.bet : *left;
        paid.append(player);
    }
    return paid;
}

void BaCayMatch::ante(PortalPlaces::Table& table, Match& match)
{
    for (const qint32 id : std::as_const(match.order))
        tell(table, Places::notice(betSet, {{QStringLiteral("userId"), id}, {QStringLiteral("bet"), table.bet}}));
    QJsonObject room = Places::roomInfo(table);
    // Read after all antes are in, so the amount includes those of this match.
    room.insert(QStringLiteral("koinGA"), m_settlement.heldIn(m_pots.value(table.id)));
    tell(table, Places::notice(chickenBet, {{QStringLiteral("room"), room}}));
}

// Stakes and shown hands

ScriptedReply BaCayMatch::stake(qint32 session, const QJsonObject& body)
{
    Places::Table* table = m_places.tableOf(session);
    if (!table || table->lobbyId != lobbyId)
        return TablePlay::refused(setBet, "no stakes at this table");
    if (table->started)
        return TablePlay::refused(setBet, "the match is running", Places::roomStarted);
    const Places::Player* player = table->player(session);
    if (player->owner)
        return TablePlay::refused(setBet, "the banker stakes nothing");
    const qint64 bet = body.value(QLatin1String("bet")).toInteger();
    // The test for a table bet of zero or less comes first, as the remainder would otherwise
    // divide by zero. At a bet of 500, a stake of 1500 passes and 1250 fails with 250 left over. A
    // missing stake reads as 0 and is refused too.
    if (table->bet <= 0 || bet < table->bet || bet > table->bet * mostBets || bet % table->bet != 0)
        return TablePlay::refused(setBet, "a stake is one to ten room bets");
    if (bet > player->gold)
        return TablePlay::refused(setBet, "more than you have", Places::invalidChip);
    // Replaces an earlier stake, so a player may change his mind until the match starts.
    m_stakes[table->id].insert(player->accountId, bet);
    tell(*table, Places::notice(betSet, {{QStringLiteral("userId"), player->accountId}, {QStringLiteral("bet"), bet}}));
    return {.withhold = true};
}

std::optional<ScriptedReply> BaCayMatch::act(qint32 session, qint32 type, const QJsonObject& body)
{
    const std::optional<Move> move = moveOf(session);
    if (!move || move->match.ending)
        return TablePlay::refused(type, "no match is running");
    auto [tableId, match, accountId] = *move;
    if (!match.hands.contains(accountId) || match.shown.contains(accountId))
        return TablePlay::refused(type, "no hidden hand of yours");
    const std::optional<QList<PortalCard>> cards = PortalCard::listFromJson(body.value(QLatin1String("cards")));
    // The player must name exactly the cards he was dealt, in any order; what is then shown comes
    // from the match, not from the request.
    if (!cards || !sameCards(*cards, match.hands.value(accountId)))
        return TablePlay::refused(type, "those are not your three cards");
    showHand(tableId, accountId);
    return std::nullopt;
}

void BaCayMatch::showHand(qint32 tableId, qint32 accountId)
{
    const Places::Table* table = m_places.table(tableId);
    // Timers call this too, so by now the table may be gone or the match over.
    if (!table || !running(tableId))
        return;
    Match& match = matchOf(tableId);
    // A player who left is no longer in the order, and a hand already shown must not be told
    // twice.
    if (!match.order.contains(accountId) || match.shown.contains(accountId))
        return;
    match.shown.insert(accountId);
    tell(*table, Places::notice(shown, {{QStringLiteral("userId"), accountId},
                                        {QStringLiteral("cards"), PortalCard::toJson(match.hands.value(accountId))}}));
    considerEnd(tableId);
}

void BaCayMatch::considerEnd(qint32 tableId)
{
    Match& match = matchOf(tableId);
    // This is also true of an empty order; abandon() handles fewer than two players before it
    // comes here.
    const bool all = std::all_of(match.order.begin(), match.order.end(), [&](qint32 id) { return match.shown.contains(id); });
    if (!all || match.ending)
        return;
    // Set before the beat begins, so another call during the wait plans no second end.
    match.ending = true;
    later(tableId, beforeEnd, [this, tableId] { finish(tableId); });
}

// The end

void BaCayMatch::finish(qint32 tableId)
{
    Places::Table* table = m_places.table(tableId);
    Match& match = matchOf(tableId);
    match.running = false;
    match.ending = false;
    // Replacing the object destroys the old one, and Qt drops delayed calls bound to it. It has to
    // come before the new delay below, which would otherwise be dropped as well.
    match.clock = std::make_unique<QObject>();
    if (!table)
        return;
    // From here stakes are possible again: stake() and betweenMatches() both turn away while this
    // is set.
    table->started = false;
    tell(*table, Places::notice(ended, settleAndTell(*table, match)));
    qCInfo(lcBaCay) << "the match at table" << tableId << "is settled";
    if (table->lobbyId == lobbyId)
        later(tableId, beforeStakes, [this, tableId] { betweenMatches(tableId); });
    // Called last, when the match is settled and told; nothing here uses the match or the table
    // afterwards.
    if (onEnded)
        onEnded(tableId);
}

QJsonObject BaCayMatch::settleAndTell(PortalPlaces::Table& table, const Match& match)
{
    QList<QList<PortalCard>> hands;
    for (const qint32 id : match.order)
        hands.append(match.hands.value(id));
    // Places, dues and results all follow match.order by index.
    const QList<int> places = BaCayRules::places(hands);
    QList<MatchSettlement::Result> results;
    std::optional<MatchSettlement::Held> held;
    bool taken = false;
    // The antes lie in the pot already: the rules' dues without them.
    const qint64 antes = table.lobbyId == chickenLobbyId ? table.bet * match.order.size() : 0;
    if (table.lobbyId == chickenLobbyId) {
        const qint64 pot = m_pots.value(table.id);
        // The rules get the pot as it was before the antes: with 2500 held and antes of 1500, that
        // is 1000.
        const BaCayRules::ChickenDues dues = BaCayRules::chicken(hands, table.bet, m_settlement.heldIn(pot) - antes);
        // Each seat gets its ante back on paper, because it was paid at the deal: a due of -500
        // becomes 0. The antes taken off the pot's change below balance this, so the sum over
        // seats and pot stays the same.
        for (qsizetype i = 0; i < match.order.size(); ++i)
            results.append({match.order[i], dues.seats[i] + table.bet});
        held = MatchSettlement::Held{dues.pot - antes, pot, dues.taken};
        taken = dues.taken;
    } else {
        QList<BaCayRules::Seat> seats;
        // Without an owner among the players, the first seat in the order counts as banker.
        qsizetype banker = 0;
        for (qsizetype i = 0; i < match.order.size(); ++i) {
            const Places::Player* player = TablePlay::seatedAs(table, match.order[i]);
            if (player && player->owner)
                banker = i;
            seats.append({stakeOf(table, match.order[i]), player ? player->gold : 0, match.hands.value(match.order[i])});
        }
        const QList<qint64> dues = BaCayRules::againstBanker(seats, banker);
        for (qsizetype i = 0; i < match.order.size(); ++i)
            results.append({match.order[i], dues[i]});
    }
    std::optional<MatchSettlement::Outcome> settled = m_settlement.settle(table, results, held);
    if (!settled)
        qCWarning(lcBaCay) << "the match at table" << table.id << "could not be settled: nothing moved";
    else if (held) {
        // A pot taken is closed: the next ante opens another.
        if (taken)
            m_pots.remove(table.id);
        // The end tells each seat the whole match, his ante with it.
        for (MatchSettlement::Change& change : settled->changes)
            change.chipChange -= table.bet;
        // If the settlement added 0 to the pot after antes of 1500, the end tells of 1500, to
        // match the antes just taken off the seats' changes.
        settled->heldChange += antes;
    }
    QJsonObject body = TablePlay::endBody(table, settled, [&](qint32 id, QJsonObject& entry) {
        // Someone at the table who is not in this match has index -1: he is marked as no player
        // and gets no cards.
        const qsizetype index = match.order.indexOf(id);
        entry.insert(QStringLiteral("isPlayer"), index >= 0);
        entry.insert(QStringLiteral("order"), index >= 0 ? places[index] : -1);
        const bool owner = entry.value(QLatin1String("owner")).toBool();
        const qint64 bet = table.lobbyId == lobbyId && owner ? 0 : stakeOf(table, id);
        entry.insert(QStringLiteral("properties"), QJsonObject{{QStringLiteral("user_bet"), bet}});
        // Only a hand nobody has seen yet: no hand lies on the table twice.
        if (index >= 0 && !match.shown.contains(id))
            entry.insert(QStringLiteral("extra"), QJsonObject{{QStringLiteral("cards"), PortalCard::toJson(match.hands.value(id))}});
    });
    body.insert(QStringLiteral("specialty"), taken ? potTaken : 0);
    if (held) {
        // The object read out is a copy, so it must be put back after the change.
        QJsonObject room = body.value(QLatin1String("room")).toObject();
        room.insert(QStringLiteral("koinGA"), m_settlement.heldIn(m_pots.value(table.id)));
        body.insert(QStringLiteral("room"), room);
    }
    return body;
}

// Around the match

bool BaCayMatch::describe(qint32 tableId, qint32 accountId, QJsonObject& room) const
{
    const Places::Table* table = m_places.table(tableId);
    if (!table)
        return false;
    // Null between matches; then everyone counts as a player and no cards are shown.
    const Match* match = running(tableId) ? find(tableId) : nullptr;
    TablePlay::eachUser(room, [&](qint32 id, QJsonObject& entry) {
        const bool owner = entry.value(QLatin1String("owner")).toBool();
        const bool shown = match && match->shown.contains(id);
        entry.insert(QStringLiteral("isPlayer"), !match || match->order.contains(id));
        entry.insert(QStringLiteral("properties"),
                     QJsonObject{{QStringLiteral("user_bet"), table->lobbyId == lobbyId && owner ? 0 : stakeOf(*table, id)},
                                 {QStringLiteral("isShowCard"), shown},
                                 {QStringLiteral("showCards"), shown ? PortalCard::toJson(match->hands.value(id)) : QJsonArray{}}});
    });
    if (table->lobbyId == chickenLobbyId) {
        QJsonObject info = room.value(QLatin1String("room")).toObject();
        info.insert(QStringLiteral("koinGA"), m_settlement.heldIn(m_pots.value(tableId)));
        room.insert(QStringLiteral("room"), info);
    }
    // False means only that no match runs; the users and the pot have been filled in by now.
    if (!match)
        return false;
    // Only the asking account's hand goes in here. An account without one, such as the 0 that
    // deal() passes, gets an empty list.
    room.insert(QStringLiteral("cards"), PortalCard::toJson(match->hands.value(accountId)));
    return true;
}

bool BaCayMatch::finishNow(qint32 tableId)
{
    if (!running(tableId))
        return false;
    Match& match = matchOf(tableId);
    // If the end is already planned, it is left to its timer, and the answer is still true.
    if (!match.ending) {
        // The hands still hidden come with the end.
        match.ending = true;
        finish(tableId);
    }
    return true;
}

void BaCayMatch::abandon(qint32 tableId)
{
    const Places::Table* table = m_places.table(tableId);
    if (!table) {
        closed(tableId);
        return;
    }
    if (!running(tableId))
        return;
    Match& match = matchOf(tableId);
    // Whoever went is out of the match; his cards go with him.
    TablePlay::dropGone(match.order, table);
    // With fewer than two left the match ends at once, without the usual beat, unless its end is
    // already planned.
    if (match.order.size() < 2) {
        if (!match.ending) {
            match.ending = true;
            finish(tableId);
        }
        return;
    }
    // The player who left may have held the last hidden hand, in which case nobody else's move
    // would bring the end.
    considerEnd(tableId);
}

void BaCayMatch::closed(qint32 tableId)
{
    m_matches.erase(tableId);
    m_stakes.remove(tableId);
    // take() removes the entry as it reads it, so a second call finds 0 and pays nothing back
    // again.
    if (const qint64 pot = m_pots.take(tableId))
        m_settlement.payBack(pot);
}

void BaCayMatch::betweenMatches(qint32 tableId)
{
    const Places::Table* table = m_places.table(tableId);
    // This runs after a delay, in which the table may have closed or a new match begun.
    if (!table || table->started || table->lobbyId != lobbyId)
        return;
    for (const Places::Player& seated : table->players) {
        if (!seated.bot || seated.owner)
            continue;
        // Mostly small stakes, now and then a bold one; never beyond the bot's money.
        const qint64 units = 1 + PortalDice::dice().bounded(PortalDice::dice().bounded(4) == 0 ? 10 : 3);
        // The division rounds down to whole table bets: at a bet of 500, a bot with 1300 who wants
        // 3 units stakes 1000. The lower limit of 1 prevents a division by zero.
        const qint64 bet = std::min(units * table->bet, seated.gold / std::max<qint64>(table->bet, 1) * table->bet);
        // A bot who can't cover one table bet sets no new stake, and one stored earlier stays.
        if (bet < table->bet)
            continue;
        m_stakes[tableId].insert(seated.accountId, bet);
        tell(*table, Places::notice(betSet, {{QStringLiteral("userId"), seated.accountId}, {QStringLiteral("bet"), bet}}));
    }
}
