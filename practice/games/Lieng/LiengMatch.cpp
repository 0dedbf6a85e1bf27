/*
 * Runs a Liêng betting match at each table, from the ante to the split of the pots. deal resets
 * the table's state, takes the antes and times the first turn; botMove then plays the bots' turns.
 * closeRound, finishNow and a deal that leaves nobody able to bet lead to finish, which turns the
 * bets into pots and net results. The running flag lets a match finish once, and the gold is
 * settled there alone.
 */
#include "LiengMatch.h"

#include "PortalDice.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <QSet>
#include <algorithm>

namespace {
Q_LOGGING_CATEGORY(lcLieng, "practice.lieng")

using Places = PortalPlaces;

/// The beat between the ante and the first turn.
constexpr double anteToFirstTurn = 1;

using TablePlay::refused;

/// A bot raises a hand this strong, once a match, and folds one this weak against a raise.
bool strong(const LiengRules::Strength& s) { return s.kind != LiengRules::Kind::Point || s.point >= 8; }
// The kind has to be tested as well: stronger kinds leave the point at 0, which would otherwise
// pass for a weak hand.
bool weak(const LiengRules::Strength& s) { return s.kind == LiengRules::Kind::Point && s.point <= 3; }
}  // namespace

// The money side of one match. balances holds each seat's gold as it was at the deal and is not
// reduced by betting; bets counts against it, so 500 in gold with 200 bet leaves 300.
struct LiengTableMatch : BettingState<LiengTableMatch> {
    QHash<qint32, qint64> balances;

    qint64 left(qint32 id) const { return balances.value(id) - bets.value(id); }
    bool allIn(qint32 id) const { return left(id) <= 0; }
    // The debt stops at what the player has: with a highest bet of 500, a balance of 300 and 100
    // already in, he owes 200, and paying it puts him all in.
    qint64 owes(qint32 id) const { return std::max<qint64>(0, std::min(highest, balances.value(id)) - bets.value(id)); }
    qint64 roundBet(qint32 id) const { return bets.value(id); }
    void put(qint32 id, qint64 amount) { bets[id] += amount; }
    void leave(qint32 id) { bets.remove(id); }
};
// The header declares these templates extern, so they are instantiated here, where LiengTableMatch
// is a complete type.
template class TableMatches<LiengTableMatch>;
template class BettingMatches<LiengTableMatch>;

LiengMatch::LiengMatch(GameServer& server, PortalPlaces& places, MatchSettlement& settlement)
    : BettingMatches(server, places, settlement)
{
}
LiengMatch::~LiengMatch() = default;

// The deal and the ante

void LiengMatch::deal(PortalPlaces::Table& table, const QList<QList<PortalCard>>& fixed)
{
    Match& match = matchOf(table.id);
    // Starting from a fresh Match clears the folds, bets and bot raises of the table's last match.
    match = Match{};
    match.stake = table.bet;
    const QList<const Places::Player*> seated = TablePlay::bySeat(table);
    const QList<QList<PortalCard>> hands = TablePlay::deal(PortalCard::deck(), seated, fixed, LiengRules::handSize);
    for (qsizetype i = 0; i < seated.size(); ++i) {
        const qint32 id = seated[i]->accountId;
        match.order.append(id);
        match.hands.insert(id, hands[i]);
        match.balances.insert(id, seated[i]->gold);
        // A player short of the stake antes what he has: 60 in gold at a stake of 100 bets 60,
        // leaves 0 and counts as all in before the first turn.
        match.bets.insert(id, std::min(table.bet, seated[i]->gold));
    }
    match.highest = table.bet;
    table.started = true;
    match.running = true;
    qCInfo(lcLieng) << "a match starts at table" << table.id << "seats" << match.order;
    const QJsonArray users = Places::users(table).value(QLatin1String("users")).toArray();
    // Each player gets a push of his own because it carries his cards; the antes below are the
    // same for the whole table.
    for (const Places::Player* player : std::as_const(seated))
        if (!player->bot)
            m_server.pushTo(player->session,
                            Places::notice(started, {{QStringLiteral("cards"), PortalCard::toJson(match.hands.value(player->accountId))},
                                                     {QStringLiteral("userId"), player->accountId},
                                                     {QStringLiteral("users"), users}}));
    QJsonArray antes;
    for (const qint32 id : std::as_const(match.order))
        antes.append(QJsonObject{{QStringLiteral("id"), id},
                                 {QStringLiteral("isPlayer"), true},
                                 {QStringLiteral("total_chips"), match.bets.value(id)},
                                 {QStringLiteral("properties"), match.properties(id)}});
    tell(table, Places::notice(ante, {{QStringLiteral("users"), antes}, {QStringLiteral("room"), Places::roomInfo(table)}}));
    // The round opens one seat after the last opener; at a table's first match, after its owner.
    const Places::Player* owner = table.owner();
    const qint32 previous = m_openers.value(table.id, owner ? owner->accountId : match.order.value(0));
    const qsizetype at = match.order.indexOf(previous);
    // With seats 7, 9 and 12, and 12 the last opener, (2 + 1) % 3 wraps round to 7. If the last
    // opener is no longer seated, indexOf gives -1 and the first seat opens.
    const qint32 opener = match.order.value(at < 0 ? 0 : (at + 1) % match.order.size());
    // Kept outside Match, so it survives the reset at the next deal. The seat chosen by rotation
    // is stored, even if it is all in and the turn goes to a later one.
    m_openers.insert(table.id, opener);
    const qsizetype from = match.order.indexOf(opener);
    // The step carries the table's id and looks the match up again when it runs, instead of
    // holding the local reference.
    later(table.id, anteToFirstTurn, [this, id = table.id, from] {
        Match& now = matchOf(id);
        for (qsizetype step = 0; step < now.order.size(); ++step) {
            const qint32 who = now.order[(from + step) % now.order.size()];
            if (!now.allIn(who)) {
                giveTurn(id, who);
                return;
            }
        }
        // The ante put every seat all in, so nobody can bet and the hands are compared at once.
        finish(id);
    });
}

// Turns

void LiengMatch::botMove(qint32 tableId, qint32 accountId)
{
    Match& match = matchOf(tableId);
    const LiengRules::Strength hand = LiengRules::strength(match.hands.value(accountId));
    if (strong(hand) && !match.botsRaised.contains(accountId) && match.balances.value(accountId) > match.highest) {
        // Without this mark two strong bots could go on raising each other.
        match.botsRaised.insert(accountId);
        const Chips raise = Chips(match.stake) * PortalDice::dice().bounded(1, 4);
        // If the product yields no value, the raise falls back to one stake.
        doRaise(tableId, accountId, raise.value().value_or(match.stake));
    } else if (weak(hand) && match.owes(accountId) > 0 && match.highest > match.stake) {
        // The ante alone drives no bot out: it folds only when it owes something and the highest
        // bet has gone past one stake.
        doFold(tableId, accountId);
    } else {
        // A strong bot that has raised already, or whose balance is not above the highest bet,
        // comes here too.
        doCall(tableId, accountId);
    }
}

std::optional<ScriptedReply> LiengMatch::refuseRaise(const Match& match, qint32, qint64 amount) const
{
    const Chips least = Chips(match.stake) * fewestStakes, most = Chips(match.stake) * mostStakes;
    // Validity is tested before the bounds are dereferenced, so a stake whose multiples are not
    // valid refuses the raise. A stake of 100 gives the bounds 100 and 1000.
    if (!least.valid() || !most.valid() || !Chips::within(amount, *least, *most))
        return refused(raise, "a raise is one to ten stakes");
    return std::nullopt;
}

// The end

void LiengMatch::closeRound(qint32 tableId, bool)
{
    finish(tableId);
}

void LiengMatch::finish(qint32 tableId, bool settles)
{
    Places::Table* table = m_places.table(tableId);
    Match& match = matchOf(tableId);
    if (!match.running)
        return;
    match.running = false;
    match.clock = std::make_unique<QObject>();
    // Without a table the match is still closed, but nothing is settled or told and onEnded is not
    // called.
    if (!table)
        return;
    table->started = false;
    QList<LiengRules::Stack> stacks;
    // Folded seats stay in with their bets, since their chips belong to the pots. Seat order
    // matters: among equal hands the pot goes to the first.
    for (const qint32 id : std::as_const(match.order))
        stacks.append({id, match.bets.value(id), match.folded.contains(id), LiengRules::strength(match.hands.value(id))});
    const QList<LiengRules::Pot> pots = LiengRules::pots(stacks);
    const QHash<qint32, Chips> taken = TablePlay::takings(pots);
    QList<MatchSettlement::Result> results;
    // The result is net of the player's own bet: with three bets of 100 the winner takes 300 and
    // gains 200, and the others lose 100 each.
    for (const qint32 id : std::as_const(match.order))
        results.append({id, taken.value(id, Chips()) - match.bets.value(id)});
    const std::optional<MatchSettlement::Outcome> settledMoney =
        settles ? m_settlement.settle(*table, results) : std::nullopt;
    // Both cases leave the outcome empty; only a settlement that was asked for and failed is worth
    // a warning.
    if (settles && !settledMoney)
        qCWarning(lcLieng) << "the match at table" << tableId << "could not be settled: nothing moved";
    // With one hand left nobody shows his cards.
    const bool shown = match.livePlayers().size() > 1;
    const QJsonObject body = TablePlay::endBody(*table, settledMoney, [&](qint32 id, QJsonObject& entry) {
        const bool played = match.order.contains(id);
        entry.insert(QStringLiteral("isPlayer"), played);
        if (played && shown) {
            const QList<PortalCard>& hand = match.hands.value(id);
            // A folded hand keeps its number of cards but shows their backs, even when the live
            // hands are laid open.
            entry.insert(QStringLiteral("extra"),
                         QJsonObject{{QStringLiteral("cards"),
                                      match.folded.contains(id) ? TablePlay::backs(hand.size()) : PortalCard::toJson(hand)}});
        }
    });
    tell(*table, Places::notice(ended, body));
    if (!settles) {
        qCInfo(lcLieng) << "the match at table" << tableId << "ends with no money moved";
        if (onEnded)
            onEnded(tableId);
        return;
    }
    tell(*table, Places::notice(potSplit, {{QStringLiteral("pots"), TablePlay::potList(pots)}}));
    qCInfo(lcLieng) << "the match at table" << tableId << "is settled in" << pots.size() << "pots";
    if (onEnded)
        onEnded(tableId);
}

// Around the match

bool LiengMatch::describe(qint32 tableId, qint32 accountId, QJsonObject& room) const
{
    if (!running(tableId))
        return false;
    const Match& match = *m_matches.at(tableId);
    TablePlay::eachUser(room, [&](qint32 id, QJsonObject& entry) {
        entry.insert(QStringLiteral("isPlayer"), match.order.contains(id));
        entry.insert(QStringLiteral("properties"), match.properties(id));
    });
    room.insert(QStringLiteral("cards"), PortalCard::toJson(match.hands.value(accountId)));
    room.insert(QStringLiteral("currTurnUser"), match.mover);
    // True when the player to move may check. A mover of 0 means it is nobody's turn, which must
    // not read as a turn with nothing owed.
    room.insert(QStringLiteral("isNewTurn"), match.mover != 0 && match.owes(match.mover) == 0);
    return true;
}

bool LiengMatch::finishNow(qint32 tableId)
{
    if (!running(tableId))
        return false;
    // Bets were only counted in the match and never taken from the gold, so skipping the
    // settlement leaves nothing to pay back.
    finish(tableId, false);
    return true;
}
