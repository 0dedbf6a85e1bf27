#include "PokerMatch.h"

#include "PortalDice.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace {
Q_LOGGING_CATEGORY(lcPoker, "practice.poker")

using Places = PortalPlaces;
namespace Rules = PokerRules;

/// A bot's thought over its move, in ms.
constexpr int shortestThought = 1500, longestThought = 4000;
/// The beat between the blinds and the first turn, and between rounds.
constexpr double beforeFirstTurn = 1;
/// The beat between the board's cards when nobody can bet any more.
constexpr double runOutBeat = 1;

using TablePlay::refused;

qint32 typeCode(const Rules::Hand& hand) { return static_cast<qint32>(hand.type); }
}  // namespace

struct PokerTableMatch {
    std::unique_ptr<QObject> clock = std::make_unique<QObject>();
    bool running = false;
    qint64 stake = 0;
    /// Account ids in seat order, of those who play.
    QList<qint32> order;
    qint32 dealer = 0, smallBlind = 0, bigBlind = 0;
    QHash<qint32, QList<PortalCard>> hands;
    QList<PortalCard> board;
    /// How many of the board's cards lie face up.
    int shown = 0;
    /// What each may put in this match.
    QHash<qint32, qint64> stacks;
    /// In the match, and in this round.
    QHash<qint32, qint64> bets, roundBets;
    QSet<qint32> folded;
    /// Who has acted since the last raise.
    QSet<qint32> acted;
    QSet<qint32> botsRaised;
    qint64 highest = 0;
    qint32 mover = 0;
    int turns = 0;

    qint64 bigBlindAmount() const { return stake * 2; }
    qint64 left(qint32 id) const { return stacks.value(id) - bets.value(id); }
    bool allIn(qint32 id) const { return left(id) <= 0; }
    bool live(qint32 id) const { return order.contains(id) && !folded.contains(id); }
    qint64 owes(qint32 id) const { return std::max<qint64>(0, std::min(highest - roundBets.value(id), left(id))); }
    /// What he holds after a call: the most he may raise.
    qint64 maxBet(qint32 id) const { return left(id) - owes(id); }
    qint64 pot() const
    {
        qint64 sum = 0;
        for (const qint64 bet : bets)
            sum += bet;
        return sum;
    }
    QList<qint32> livePlayers() const
    {
        QList<qint32> list;
        for (const qint32 id : order)
            if (!folded.contains(id))
                list.append(id);
        return list;
    }
    QList<qint32> acting() const
    {
        QList<qint32> list;
        for (const qint32 id : livePlayers())
            if (!allIn(id))
                list.append(id);
        return list;
    }
    /// The seats from the first after the dealer round to him.
    QList<qint32> fromDealer() const
    {
        const qsizetype at = std::max<qsizetype>(0, order.indexOf(dealer));
        QList<qint32> list;
        for (qsizetype step = 1; step <= order.size(); ++step)
            list.append(order[(at + step) % order.size()]);
        return list;
    }
    Rules::Hand handOf(qint32 id) const { return Rules::best(hands.value(id) + board.mid(0, shown)); }
    QJsonObject properties(qint32 id) const
    {
        return {{QStringLiteral("user_bet"), bets.value(id)}, {QStringLiteral("user_allin"), allIn(id)}};
    }
    QJsonObject betNotice(qint32 id) const
    {
        return {{QStringLiteral("userId"), id}, {QStringLiteral("total_chips"), bets.value(id)},
                {QStringLiteral("properties"), properties(id)}};
    }
    void put(qint32 id, qint64 amount)
    {
        bets[id] += amount;
        roundBets[id] += amount;
    }
};
template class TableMatches<PokerTableMatch>;

PokerMatch::PokerMatch(GameServer& server, PortalPlaces& places, MatchSettlement& settlement)
    : TableMatches(server, places, settlement)
{
}
PokerMatch::~PokerMatch() = default;

int PokerMatch::countdownLength() const
{
    return std::max(1, static_cast<int>(std::ceil(countdownSeconds / std::max(m_pace, 0.01))));
}

ScriptedReply PokerMatch::countdown(const PortalPlaces::Table& table) const
{
    QJsonObject room = Places::roomInfo(table);
    room.insert(QStringLiteral("roomState"), 0);
    room.insert(QStringLiteral("startCountDown"), countdownLength());
    return Places::notice(roomChanged, {{QStringLiteral("room"), room}});
}

// The deal and the blinds

bool PokerMatch::deal(PortalPlaces::Table& table, const QList<QList<PortalCard>>& fixed)
{
    Match& match = matchOf(table.id);
    match = Match{};
    match.stake = table.bet;
    QList<const Places::Player*> seated = TablePlay::bySeat(table);
    seated.removeIf([&](const Places::Player* player) { return player->gold < match.bigBlindAmount(); });
    if (seated.size() < 2) {
        qCInfo(lcPoker) << "too few can cover the big blind at table" << table.id;
        return false;
    }
    for (const Places::Player* player : std::as_const(seated)) {
        match.order.append(player->accountId);
        match.stacks.insert(player->accountId, std::min(player->gold, deepestStack * match.bigBlindAmount()));
    }
    // The mark moves one seat on from the last dealer; at a table's first match it starts at the first seat.
    const qint32 previous = m_dealers.value(table.id, 0);
    const qsizetype at = match.order.indexOf(previous);
    match.dealer = previous == 0 ? match.order[0] : match.order[(at < 0 ? 0 : at + 1) % match.order.size()];
    m_dealers.insert(table.id, match.dealer);
    const QList<qint32> fromDealer = match.fromDealer();
    // Heads-up the dealer posts the small blind.
    match.smallBlind = match.order.size() == 2 ? match.dealer : fromDealer[0];
    match.bigBlind = match.order.size() == 2 ? fromDealer[0] : fromDealer[1];

    // The fixed hands from the small blind on, and the board; the rest from the deck.
    QList<PortalCard> rest = PortalCard::deck();
    std::shuffle(rest.begin(), rest.end(), PortalDice::dice());
    QList<QList<PortalCard>> holes;
    for (const QList<PortalCard>& cards : fixed) {
        for (const PortalCard& card : cards)
            rest.removeOne(card);
        if (cards.size() == Rules::boardSize)
            match.board = cards;
        else
            holes.append(cards);
    }
    const qsizetype first = match.order.indexOf(match.smallBlind);
    for (qsizetype step = 0; step < match.order.size(); ++step) {
        const qint32 id = match.order[(first + step) % match.order.size()];
        QList<PortalCard> hand = holes.value(step);
        if (hand.size() != Rules::holeSize) {
            hand = rest.mid(0, Rules::holeSize);
            rest.remove(0, hand.size());
        }
        match.hands.insert(id, hand);
    }
    if (match.board.size() != Rules::boardSize)
        match.board = rest.mid(0, Rules::boardSize);

    match.put(match.smallBlind, match.stake);
    match.put(match.bigBlind, match.bigBlindAmount());
    match.highest = match.bigBlindAmount();
    table.started = true;
    match.running = true;
    qCInfo(lcPoker) << "a match starts at table" << table.id << "seats" << match.order << "dealer" << match.dealer;
    const QJsonArray users = Places::users(table).value(QLatin1String("users")).toArray();
    for (const Places::Player& player : table.players) {
        if (player.bot)
            continue;
        const QList<PortalCard> hand = match.hands.value(player.accountId);
        m_server.pushTo(player.session,
                        Places::notice(started, {{QStringLiteral("cards"), PortalCard::toJson(hand)},
                                                 {QStringLiteral("userId"), player.accountId},
                                                 {QStringLiteral("handType"), hand.isEmpty() ? 0 : typeCode(Rules::best(hand))},
                                                 {QStringLiteral("users"), users}}));
    }
    tell(table, Places::notice(blinds, {{QStringLiteral("smallBlind"), match.smallBlind},
                                        {QStringLiteral("bigBlind"), match.bigBlind},
                                        {QStringLiteral("dealer"), match.dealer},
                                        {QStringLiteral("room"), Places::roomInfo(table)}}));
    later(table.id, beforeFirstTurn, [this, id = table.id, bigBlind = match.bigBlind] { openRound(id, bigBlind); });
    return true;
}

// Turns

void PokerMatch::openRound(qint32 tableId, qint32 from)
{
    Match& match = matchOf(tableId);
    if (!match.running)
        return;
    const std::optional<qint32> first =
        TablePlay::nextAfter(match.order, from, [&](qint32 who) { return match.live(who) && !match.allIn(who); });
    if (first)
        giveTurn(tableId, *first);
    else
        advance(tableId);
}

void PokerMatch::giveTurn(qint32 tableId, qint32 accountId)
{
    Places::Table* table = m_places.table(tableId);
    Match& match = matchOf(tableId);
    if (!table || !match.running)
        return;
    match.mover = accountId;
    const int serial = ++match.turns;
    tell(*table, Places::notice(turn, {{QStringLiteral("userId"), accountId},
                                       {QStringLiteral("newTurn"), match.owes(accountId) == 0},
                                       {QStringLiteral("maxBet"), match.maxBet(accountId)}}));
    if (portalMoves(*table, accountId)) {
        later(tableId, TablePlay::thought(shortestThought, longestThought), [this, tableId, accountId, serial] {
            if (running(tableId) && matchOf(tableId).turns == serial)
                botMove(tableId, accountId);
        });
        return;
    }
    later(tableId, turnSeconds, [this, tableId, accountId, serial] { idleMove(tableId, accountId, serial); }, false);
}

void PokerMatch::idleMove(qint32 tableId, qint32 accountId, int serial)
{
    const Match& match = matchOf(tableId);
    if (!match.running || match.turns != serial || match.mover != accountId)
        return;
    if (match.owes(accountId) > 0)
        doFold(tableId, accountId);
    else
        doCall(tableId, accountId);
}

void PokerMatch::botMove(qint32 tableId, qint32 accountId)
{
    Match& match = matchOf(tableId);
    const Rules::Hand hand = match.handOf(accountId);
    const QList<PortalCard>& hole = match.hands.value(accountId);
    // An ace or a card from the ten up is worth playing on; a pair made before the flop is worth a raise.
    const bool highHole = std::any_of(hole.begin(), hole.end(), [](const PortalCard& c) { return c.rank == 1 || c.rank >= 10; });
    const bool strong = hand.category >= Rules::Category::TwoPair || (match.shown == 0 && hand.category == Rules::Category::Pair);
    const bool playable = hand.category >= Rules::Category::Pair || highHole;
    const qint64 owes = match.owes(accountId);
    // What the call costs against what it can win.
    const double odds = owes == 0 ? 0 : double(owes) / double(match.pot() + owes);
    if (strong && !match.botsRaised.contains(accountId) && match.maxBet(accountId) > 0) {
        match.botsRaised.insert(accountId);
        const qint64 amount = match.bigBlindAmount() * PortalDice::dice().bounded(1, 4);
        doRaise(tableId, accountId, std::min(amount, match.maxBet(accountId)));
    } else if (!playable && owes > 0 && odds > 0.25) {
        doFold(tableId, accountId);
    } else {
        doCall(tableId, accountId);
    }
}

std::optional<ScriptedReply> PokerMatch::act(qint32 session, qint32 type, const QJsonObject& body)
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
        const qint64 most = match.maxBet(accountId);
        if (amount > most)
            return refused(type, "a raise beyond the stack", beyondMaxBet);
        if (amount <= 0 || (amount < match.bigBlindAmount() && amount != most))
            return refused(type, "a raise is at least a big blind, unless it is all in");
        doRaise(table->id, accountId, amount);
    } else if (type == call) {
        doCall(table->id, accountId);
    } else {
        doFold(table->id, accountId);
    }
    return std::nullopt;
}

void PokerMatch::doCall(qint32 tableId, qint32 accountId)
{
    Match& match = matchOf(tableId);
    const qint64 added = match.owes(accountId);
    match.put(accountId, added);
    match.acted.insert(accountId);
    QJsonObject notice = match.betNotice(accountId);
    notice.insert(QStringLiteral("call_chips"), added);
    tell(*m_places.table(tableId), Places::notice(called, notice));
    advance(tableId);
}

void PokerMatch::doRaise(qint32 tableId, qint32 accountId, qint64 amount)
{
    Match& match = matchOf(tableId);
    match.put(accountId, std::min(match.owes(accountId) + amount, match.left(accountId)));
    if (match.roundBets.value(accountId) > match.highest) {
        match.highest = match.roundBets.value(accountId);
        // A raise asks everyone again.
        match.acted.clear();
    }
    match.acted.insert(accountId);
    QJsonObject notice = match.betNotice(accountId);
    notice.insert(QStringLiteral("bet"), amount);
    tell(*m_places.table(tableId), Places::notice(raised, notice));
    advance(tableId);
}

void PokerMatch::doFold(qint32 tableId, qint32 accountId)
{
    Match& match = matchOf(tableId);
    match.folded.insert(accountId);
    tell(*m_places.table(tableId), Places::notice(folded, {{QStringLiteral("userId"), accountId}}));
    advance(tableId);
}

void PokerMatch::advance(qint32 tableId)
{
    Match& match = matchOf(tableId);
    const QList<qint32> live = match.livePlayers();
    const QList<qint32> acting = match.acting();
    const bool settled = std::all_of(acting.begin(), acting.end(), [&](qint32 id) {
        // One left to act who owes nothing has nobody to answer.
        return match.owes(id) == 0 && (match.acted.contains(id) || acting.size() == 1);
    });
    if (live.size() <= 1) {
        match.mover = 0;
        later(tableId, beforeFirstTurn, [this, tableId] { finish(tableId); });
        return;
    }
    if (settled) {
        match.mover = 0;
        later(tableId, beforeFirstTurn, [this, tableId] { nextRound(tableId); });
        return;
    }
    const std::optional<qint32> next = TablePlay::nextAfter(match.order, match.mover, [&](qint32 who) {
        return acting.contains(who) && (match.owes(who) > 0 || !match.acted.contains(who));
    });
    if (next)
        giveTurn(tableId, *next);
}

void PokerMatch::nextRound(qint32 tableId)
{
    Places::Table* table = m_places.table(tableId);
    Match& match = matchOf(tableId);
    if (!table || !match.running)
        return;
    if (match.shown >= Rules::boardSize) {
        finish(tableId);
        return;
    }
    match.shown = match.shown == 0 ? 3 : match.shown + 1;
    match.roundBets.clear();
    match.acted.clear();
    match.botsRaised.clear();
    match.highest = 0;
    const QJsonArray board = PortalCard::toJson(match.board.mid(0, match.shown));
    for (const Places::Player& player : table->players) {
        if (player.bot)
            continue;
        const bool plays = match.order.contains(player.accountId);
        m_server.pushTo(player.session,
                        Places::notice(round, {{QStringLiteral("common_cards"), board},
                                               {QStringLiteral("pot"), match.pot()},
                                               {QStringLiteral("handType"), plays ? typeCode(match.handOf(player.accountId)) : 0}}));
    }
    // With fewer than two who can bet, the rest of the board comes a beat apart.
    if (match.acting().size() < 2)
        later(tableId, runOutBeat, [this, tableId] { nextRound(tableId); });
    else
        later(tableId, beforeFirstTurn, [this, tableId, dealer = match.dealer] { openRound(tableId, dealer); });
}

// The end

void PokerMatch::finish(qint32 tableId)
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
    // With one hand left nobody shows his cards, and the board stays as it lay.
    const bool showdown = match.livePlayers().size() > 1;
    if (showdown)
        match.shown = Rules::boardSize;
    QList<Rules::Stack> stacks;
    for (const qint32 id : match.fromDealer())
        stacks.append({id, match.bets.value(id), match.folded.contains(id), match.handOf(id)});
    const QList<Rules::Pot> pots = Rules::pots(stacks);
    const QHash<qint32, qint64> taken = TablePlay::takings(pots);
    QList<MatchSettlement::Result> results;
    for (const qint32 id : std::as_const(match.order))
        results.append({id, taken.value(id) - match.bets.value(id)});
    const std::optional<MatchSettlement::Outcome> settledMoney = m_settlement.settle(*table, results);
    if (!settledMoney)
        qCWarning(lcPoker) << "the match at table" << tableId << "could not be settled: nothing moved";
    const QJsonObject body = TablePlay::endBody(*table, settledMoney, [&](qint32 id, QJsonObject& entry) {
        const bool played = match.order.contains(id);
        entry.insert(QStringLiteral("isPlayer"), played);
        if (played && showdown) {
            QJsonObject extra;
            if (match.folded.contains(id)) {
                extra.insert(QStringLiteral("cards"), TablePlay::backs(Rules::holeSize));
            } else {
                const Rules::Hand hand = match.handOf(id);
                extra.insert(QStringLiteral("cards"), PortalCard::toJson(match.hands.value(id)));
                extra.insert(QStringLiteral("handType"), typeCode(hand));
                extra.insert(QStringLiteral("bestHand"), PortalCard::toJson(hand.best));
            }
            entry.insert(QStringLiteral("extra"), extra);
        }
    });
    tell(*table, Places::notice(ended, body));
    tell(*table, Places::notice(potSplit, {{QStringLiteral("pots"), TablePlay::potList(pots)}}));
    qCInfo(lcPoker) << "the match at table" << tableId << "is settled in" << pots.size() << "pots";
    if (onEnded)
        onEnded(tableId);
}

// Around the match

bool PokerMatch::describe(qint32 tableId, qint32 accountId, QJsonObject& room) const
{
    if (!running(tableId))
        return false;
    const Match& match = *m_matches.at(tableId);
    TablePlay::eachUser(room, [&](qint32 id, QJsonObject& entry) {
        entry.insert(QStringLiteral("isPlayer"), match.order.contains(id));
        entry.insert(QStringLiteral("total_chips"), match.bets.value(id));
        entry.insert(QStringLiteral("properties"), match.properties(id));
    });
    room.insert(QStringLiteral("cards"), PortalCard::toJson(match.hands.value(accountId)));
    room.insert(QStringLiteral("common_cards"), PortalCard::toJson(match.board.mid(0, match.shown)));
    room.insert(QStringLiteral("currTurnUser"), match.mover);
    room.insert(QStringLiteral("isNewTurn"), match.mover != 0 && match.owes(match.mover) == 0);
    return true;
}

bool PokerMatch::finishNow(qint32 tableId)
{
    if (!running(tableId))
        return false;
    finish(tableId);
    return true;
}

void PokerMatch::abandon(qint32 tableId)
{
    if (!running(tableId))
        return;
    Match& match = matchOf(tableId);
    const Places::Table* table = m_places.table(tableId);
    const qint32 mover = match.mover;
    const QList<qint32> before = match.order;
    TablePlay::dropGone(match.order, table);
    for (const qint32 id : before)
        if (!match.order.contains(id)) {
            match.bets.remove(id);
            match.roundBets.remove(id);
        }
    if (!match.order.contains(match.dealer))
        match.dealer = match.order.value(0);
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
