#include "LiengMatch.h"

#include "PortalDice.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <QSet>
#include <algorithm>

namespace {
Q_LOGGING_CATEGORY(lcLieng, "practice.lieng")

using Places = PortalPlaces;
namespace Rules = LiengRules;

/// A bot's thought over its move, in ms.
constexpr int shortestThought = 1500, longestThought = 4000;
/// The beat between the ante and the first turn.
constexpr double beforeFirstTurn = 1;

using TablePlay::refused;

/// A bot raises a hand this strong, once a match, and folds one this weak against a raise.
bool strong(const Rules::Strength& s) { return s.kind != Rules::Kind::Point || s.point >= 8; }
bool weak(const Rules::Strength& s) { return s.kind == Rules::Kind::Point && s.point <= 3; }
}  // namespace

struct LiengTableMatch {
    std::unique_ptr<QObject> clock = std::make_unique<QObject>();
    bool running = false;
    qint64 stake = 0;
    /// Account ids in seat order.
    QList<qint32> order;
    QHash<qint32, QList<PortalCard>> hands;
    QHash<qint32, qint64> bets;
    QHash<qint32, qint64> balances;
    QSet<qint32> folded;
    /// Who has acted since the last raise.
    QSet<qint32> acted;
    QSet<qint32> botsRaised;
    qint64 highest = 0;
    qint32 mover = 0;
    int turns = 0;

    bool allIn(qint32 id) const { return bets.value(id) >= balances.value(id); }
    bool live(qint32 id) const { return order.contains(id) && !folded.contains(id); }
    qint64 owes(qint32 id) const { return std::max<qint64>(0, std::min(highest, balances.value(id)) - bets.value(id)); }
    QList<qint32> livePlayers() const
    {
        QList<qint32> list;
        for (const qint32 id : order)
            if (!folded.contains(id))
                list.append(id);
        return list;
    }
    QJsonObject properties(qint32 id) const
    {
        return {{QStringLiteral("user_bet"), bets.value(id)}, {QStringLiteral("user_allin"), allIn(id)}};
    }
    QJsonObject betNotice(qint32 id) const
    {
        return {{QStringLiteral("userId"), id}, {QStringLiteral("total_chips"), bets.value(id)},
                {QStringLiteral("properties"), properties(id)}};
    }
};
template class TableMatches<LiengTableMatch>;

LiengMatch::LiengMatch(GameServer& server, PortalPlaces& places, MatchSettlement& settlement)
    : TableMatches(server, places, settlement)
{
}
LiengMatch::~LiengMatch() = default;

// The deal and the ante

void LiengMatch::deal(PortalPlaces::Table& table, const QList<QList<PortalCard>>& fixed)
{
    Match& match = matchOf(table.id);
    match = Match{};
    match.stake = table.bet;
    const QList<const Places::Player*> seated = TablePlay::bySeat(table);
    const QList<QList<PortalCard>> hands = TablePlay::deal(PortalCard::deck(), seated, fixed, Rules::handSize);
    for (qsizetype i = 0; i < seated.size(); ++i) {
        const qint32 id = seated[i]->accountId;
        match.order.append(id);
        match.hands.insert(id, hands[i]);
        match.balances.insert(id, seated[i]->gold);
        match.bets.insert(id, std::min(table.bet, seated[i]->gold));
    }
    match.highest = table.bet;
    table.started = true;
    match.running = true;
    qCInfo(lcLieng) << "a match starts at table" << table.id << "seats" << match.order;
    const QJsonArray users = Places::users(table).value(QLatin1String("users")).toArray();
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
    const qint32 opener = match.order.value(at < 0 ? 0 : (at + 1) % match.order.size());
    m_openers.insert(table.id, opener);
    const qsizetype from = match.order.indexOf(opener);
    later(table.id, beforeFirstTurn, [this, id = table.id, from] {
        Match& now = matchOf(id);
        for (qsizetype step = 0; step < now.order.size(); ++step) {
            const qint32 who = now.order[(from + step) % now.order.size()];
            if (!now.allIn(who)) {
                giveTurn(id, who);
                return;
            }
        }
        finish(id);
    });
}

// Turns

void LiengMatch::giveTurn(qint32 tableId, qint32 accountId)
{
    Places::Table* table = m_places.table(tableId);
    Match& match = matchOf(tableId);
    if (!table || !match.running)
        return;
    match.mover = accountId;
    const int serial = ++match.turns;
    tell(*table, Places::notice(turn, {{QStringLiteral("userId"), accountId},
                                       {QStringLiteral("newTurn"), match.owes(accountId) == 0}}));
    if (portalMoves(*table, accountId)) {
        later(tableId, TablePlay::thought(shortestThought, longestThought), [this, tableId, accountId, serial] {
            if (running(tableId) && matchOf(tableId).turns == serial)
                botMove(tableId, accountId);
        });
        return;
    }
    later(tableId, turnSeconds, [this, tableId, accountId, serial] { idleMove(tableId, accountId, serial); }, false);
}

void LiengMatch::idleMove(qint32 tableId, qint32 accountId, int serial)
{
    const Match& match = matchOf(tableId);
    if (!match.running || match.turns != serial || match.mover != accountId)
        return;
    if (match.owes(accountId) > 0)
        doFold(tableId, accountId);
    else
        doCall(tableId, accountId);
}

void LiengMatch::botMove(qint32 tableId, qint32 accountId)
{
    Match& match = matchOf(tableId);
    const Rules::Strength hand = Rules::strength(match.hands.value(accountId));
    if (strong(hand) && !match.botsRaised.contains(accountId) && match.balances.value(accountId) > match.highest) {
        match.botsRaised.insert(accountId);
        doRaise(tableId, accountId, match.stake * PortalDice::dice().bounded(1, 4));
    } else if (weak(hand) && match.owes(accountId) > 0 && match.highest > match.stake) {
        doFold(tableId, accountId);
    } else {
        doCall(tableId, accountId);
    }
}

std::optional<ScriptedReply> LiengMatch::act(qint32 session, qint32 type, const QJsonObject& body)
{
    Places::Table* table = m_places.tableOf(session);
    if (!table || !running(table->id))
        return refused(type, "no match is running");
    Match& match = matchOf(table->id);
    const qint32 accountId = table->player(session)->accountId;
    if (!match.live(accountId) || match.mover != accountId)
        return refused(type, "not your turn");
    if (type == raise) {
        const qint64 amount = body.value(QLatin1String("bet")).toInteger();
        if (amount < fewestStakes * match.stake || amount > mostStakes * match.stake)
            return refused(type, "a raise is one to ten stakes");
        doRaise(table->id, accountId, amount);
    } else if (type == call) {
        doCall(table->id, accountId);
    } else {
        doFold(table->id, accountId);
    }
    return std::nullopt;
}

void LiengMatch::doCall(qint32 tableId, qint32 accountId)
{
    Match& match = matchOf(tableId);
    const qint64 added = match.owes(accountId);
    match.bets[accountId] += added;
    match.acted.insert(accountId);
    QJsonObject notice = match.betNotice(accountId);
    notice.insert(QStringLiteral("call_chips"), added);
    tell(*m_places.table(tableId), Places::notice(called, notice));
    advance(tableId);
}

void LiengMatch::doRaise(qint32 tableId, qint32 accountId, qint64 amount)
{
    Match& match = matchOf(tableId);
    const qint64 target = std::min(match.highest + amount, match.balances.value(accountId));
    match.bets[accountId] = std::max(match.bets.value(accountId), target);
    if (match.bets.value(accountId) > match.highest) {
        match.highest = match.bets.value(accountId);
        // A raise asks everyone again.
        match.acted.clear();
    }
    match.acted.insert(accountId);
    QJsonObject notice = match.betNotice(accountId);
    notice.insert(QStringLiteral("bet"), amount);
    tell(*m_places.table(tableId), Places::notice(raised, notice));
    advance(tableId);
}

void LiengMatch::doFold(qint32 tableId, qint32 accountId)
{
    Match& match = matchOf(tableId);
    match.folded.insert(accountId);
    tell(*m_places.table(tableId), Places::notice(folded, {{QStringLiteral("userId"), accountId}}));
    advance(tableId);
}

void LiengMatch::advance(qint32 tableId)
{
    Match& match = matchOf(tableId);
    const QList<qint32> live = match.livePlayers();
    QList<qint32> acting;
    for (const qint32 id : live)
        if (!match.allIn(id))
            acting.append(id);
    const bool settled = std::all_of(acting.begin(), acting.end(), [&](qint32 id) {
        // One left to act who owes nothing has nobody to answer.
        return match.owes(id) == 0 && (match.acted.contains(id) || acting.size() == 1);
    });
    if (live.size() <= 1 || settled) {
        later(tableId, beforeFirstTurn, [this, tableId] { finish(tableId); });
        match.mover = 0;
        return;
    }
    const std::optional<qint32> next = TablePlay::nextAfter(match.order, match.mover, [&](qint32 who) {
        return acting.contains(who) && (match.owes(who) > 0 || !match.acted.contains(who));
    });
    if (next)
        giveTurn(tableId, *next);
}

// The end

void LiengMatch::finish(qint32 tableId, bool settles)
{
    Places::Table* table = m_places.table(tableId);
    Match& match = matchOf(tableId);
    if (!match.running)
        return;
    match.running = false;
    match.clock = std::make_unique<QObject>();
    if (!table)
        return;
    table->started = false;
    QList<Rules::Stack> stacks;
    for (const qint32 id : std::as_const(match.order))
        stacks.append({id, match.bets.value(id), match.folded.contains(id), Rules::strength(match.hands.value(id))});
    const QList<Rules::Pot> pots = Rules::pots(stacks);
    const QHash<qint32, qint64> taken = TablePlay::takings(pots);
    QList<MatchSettlement::Result> results;
    for (const qint32 id : std::as_const(match.order))
        results.append({id, taken.value(id) - match.bets.value(id)});
    const std::optional<MatchSettlement::Outcome> settledMoney =
        settles ? m_settlement.settle(*table, results) : std::nullopt;
    if (settles && !settledMoney)
        qCWarning(lcLieng) << "the match at table" << tableId << "could not be settled: nothing moved";
    // With one hand left nobody shows his cards.
    const bool shown = match.livePlayers().size() > 1;
    const QJsonObject body = TablePlay::endBody(*table, settledMoney, [&](qint32 id, QJsonObject& entry) {
        const bool played = match.order.contains(id);
        entry.insert(QStringLiteral("isPlayer"), played);
        if (played && shown) {
            const QList<PortalCard>& hand = match.hands.value(id);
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
    room.insert(QStringLiteral("isNewTurn"), match.mover != 0 && match.owes(match.mover) == 0);
    return true;
}

bool LiengMatch::finishNow(qint32 tableId)
{
    if (!running(tableId))
        return false;
    finish(tableId, false);
    return true;
}

void LiengMatch::abandon(qint32 tableId)
{
    if (!running(tableId))
        return;
    Match& match = matchOf(tableId);
    const Places::Table* table = m_places.table(tableId);
    const qint32 mover = match.mover;
    const QList<qint32> before = match.order;
    TablePlay::dropGone(match.order, table);
    for (const qint32 id : before)
        if (!match.order.contains(id))
            match.bets.remove(id);
    if (match.livePlayers().size() < 2) {
        finish(tableId);
        return;
    }
    if (mover == 0 || match.order.contains(mover))
        return;
    // The mover went: the turn goes on from the seat before his.
    if (const std::optional<qint32> who = TablePlay::seatBefore(before, mover, match.order))
        match.mover = *who;
    advance(tableId);
}
