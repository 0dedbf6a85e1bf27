/*
 * Runs a hold'em match from the deal to the settlement. The deal builds a fresh match, posts the
 * blinds and, after a beat, openRound finds the first player able to act; raises, calls and folds
 * run in the shared betting base, which comes back through closeRound. From there nextRound turns
 * up board cards and opens the next betting, or finish splits the pots and settles. Steps
 * scheduled for later carry ids and look the match up again, and `running` tells them whether it
 * still goes on.
 */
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

/// The beat between the blinds and the first turn, and between rounds.
constexpr double roundBeat = 1;
/// The beat between the board's cards when nobody can bet any more.
constexpr double runOutBeat = 1;

using TablePlay::refused;

qint32 typeCode(const PokerRules::Hand& hand) { return static_cast<qint32>(hand.type); }
}  // namespace

// `bets` covers the whole match and `roundBets` the current round; what a player has left comes
// from the first, what he owes from the second, so both must move together.
struct PokerTableMatch : BettingState<PokerTableMatch> {
    qint32 dealer = 0, smallBlind = 0, bigBlind = 0;
    QList<PortalCard> board;
    /// How many of the board's cards lie face up.
    int shown = 0;
    /// What each may put in this match.
    QHash<qint32, qint64> stacks;
    /// What each has put in this round.
    QHash<qint32, qint64> roundBets;

    // If the doubled stake has no value, the largest qint64 stands in, and the deal then drops
    // every player whose gold is below that.
    qint64 bigBlindAmount() const { return (Chips(stake) * 2).value().value_or(std::numeric_limits<qint64>::max()); }
    // Counts the bets of all rounds, since the stack is set once at the deal and never reduced.
    qint64 left(qint32 id) const { return stacks.value(id) - bets.value(id); }
    bool allIn(qint32 id) const { return left(id) <= 0; }
    // Capped by what he has left, so a short call is an all-in. With 400 the highest, 100 of his
    // in this round and 200 left, he owes min(300, 200) = 200 and maxBet is 0.
    qint64 owes(qint32 id) const { return std::max<qint64>(0, std::min(highest - roundBets.value(id), left(id))); }
    /// What he holds after a call: the most he may raise.
    qint64 maxBet(qint32 id) const { return left(id) - owes(id); }
    qint64 pot() const
    {
        // Each bet is within its bettor's stack.
        return Chips::sum(bets).value().value_or(std::numeric_limits<qint64>::max());
    }
    /// The seats from the first after the dealer round to him.
    QList<qint32> fromDealer() const
    {
        // A dealer no longer in `order` counts as its first seat. With seats 7, 8, 9 and dealer 8
        // the list is 9, 7, 8: the dealer himself comes last.
        const qsizetype at = std::max<qsizetype>(0, order.indexOf(dealer));
        QList<qint32> list;
        for (qsizetype step = 1; step <= order.size(); ++step)
            list.append(order[(at + step) % order.size()]);
        return list;
    }
    // All five board cards are known from the deal, so the cut at `shown` is what keeps face-down
    // cards out of a hand's value.
    PokerRules::Hand handOf(qint32 id) const { return PokerRules::best(hands.value(id) + board.mid(0, shown)); }
    qint64 roundBet(qint32 id) const { return roundBets.value(id); }
    // Neither checks the amount against the stack nor raises `highest`; the caller sees to both.
    void put(qint32 id, qint64 amount)
    {
        bets[id] += amount;
        roundBets[id] += amount;
    }
    // Once his bets are gone, pot() no longer counts them. The mark falls to the first of `order`,
    // or to 0 when that is empty; the table's entry in m_dealers is not touched.
    void leave(qint32 id)
    {
        bets.remove(id);
        roundBets.remove(id);
        if (dealer == id)
            dealer = order.value(0);
    }
};
// The header only declares the match type and marks these templates extern; they are instantiated
// here, where the type is complete.
template class TableMatches<PokerTableMatch>;
template class BettingMatches<PokerTableMatch>;

PokerMatch::PokerMatch(GameServer& server, PortalPlaces& places, MatchSettlement& settlement)
    : BettingMatches(server, places, settlement)
{
}
// Defaulted here rather than in the header because destroying the matches needs their full type.
PokerMatch::~PokerMatch() = default;

int PokerMatch::countdownLength() const
{
    // Rounded up, and at least one second: at a pace of 2.5, 8 / 2.5 = 3.2 gives 4.
    return std::max(1, static_cast<int>(std::ceil(countdownSeconds / paceAt(lobbyId))));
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
    // Clears the bets, folds and board of the match before. The dealer's mark lives in m_dealers
    // so that it outlasts this.
    match = Match{};
    // Must come before the filter below, as bigBlindAmount() reads the stake.
    match.stake = table.bet;
    QList<const Places::Player*> seated = TablePlay::bySeat(table);
    seated.removeIf([&](const Places::Player* player) { return player->gold < match.bigBlindAmount(); });
    if (seated.size() < 2) {
        qCInfo(lcPoker) << "too few can cover the big blind at table" << table.id;
        return false;
    }
    for (const Places::Player* player : std::as_const(seated)) {
        match.order.append(player->accountId);
        // At a bet of 100 the big blind is 200 and the cap 40000, so a player with 55000 plays
        // 40000 of it. If the cap has no value, his whole gold is the stack.
        const Chips deepest = Chips(deepestStack) * match.bigBlindAmount();
        match.stacks.insert(player->accountId, std::min(player->gold, deepest.value().value_or(player->gold)));
    }
    // The mark moves one seat on from the last dealer; at a table's first match it starts at the first seat.
    const qint32 previous = m_dealers.value(table.id, 0);
    // Looked up among those dealt in, so seats that can't cover the blind are passed over. From
    // the last of three seats (2 + 1) % 3 wraps to the first; a former dealer who isn't in this
    // match gives -1, and the mark restarts at the first seat.
    const qsizetype at = match.order.indexOf(previous);
    match.dealer = previous == 0 ? match.order[0] : match.order[(at < 0 ? 0 : at + 1) % match.order.size()];
    m_dealers.insert(table.id, match.dealer);
    // Needs both `order` and `dealer` already set.
    const QList<qint32> fromDealer = match.fromDealer();
    // Heads-up the dealer posts the small blind.
    match.smallBlind = match.order.size() == 2 ? match.dealer : fromDealer[0];
    // With seats 7, 8, 9 and dealer 7, the small blind is 8 and the big blind 9.
    match.bigBlind = match.order.size() == 2 ? fromDealer[0] : fromDealer[1];

    // The fixed hands from the small blind on, and the board; the rest from the deck.
    QList<PortalCard> rest = PortalCard::deck();
    std::shuffle(rest.begin(), rest.end(), PortalDice::dice());
    QList<QList<PortalCard>> holes;
    // Fixed cards leave the deck before anything is drawn, so no card is dealt twice.
    for (const QList<PortalCard>& cards : fixed) {
        for (const PortalCard& card : cards)
            rest.removeOne(card);
        if (cards.size() == PokerRules::boardSize)
            match.board = cards;
        else
            holes.append(cards);
    }
    // Hands are given out from the small blind on, which is how a fixed hand's place in the list
    // picks its seat.
    const qsizetype first = match.order.indexOf(match.smallBlind);
    for (qsizetype step = 0; step < match.order.size(); ++step) {
        const qint32 id = match.order[(first + step) % match.order.size()];
        // Past the end of the list value() gives an empty hand, so that seat draws from the deck,
        // as does one whose fixed list isn't two cards long.
        QList<PortalCard> hand = holes.value(step);
        if (hand.size() != PokerRules::holeSize) {
            hand = rest.mid(0, PokerRules::holeSize);
            rest.remove(0, hand.size());
        }
        match.hands.insert(id, hand);
    }
    // Drawn after the hands, from what they left. All five cards are set now, while `shown` stays
    // 0 until the first betting is over.
    if (match.board.size() != PokerRules::boardSize)
        match.board = rest.mid(0, PokerRules::boardSize);

    // Both fit their stacks, since players below a big blind were dropped. One who holds exactly
    // that much is all in from the start, and openRound passes him over.
    match.put(match.smallBlind, match.stake);
    match.put(match.bigBlind, match.bigBlindAmount());
    // Set by hand because put() leaves it alone.
    match.highest = match.bigBlindAmount();
    table.started = true;
    match.running = true;
    qCInfo(lcPoker) << "a match starts at table" << table.id << "seats" << match.order << "dealer" << match.dealer;
    const QJsonArray users = Places::users(table).value(QLatin1String("users")).toArray();
    for (const Places::Player& player : table.players) {
        if (player.bot)
            continue;
        // Sent one by one, as each message carries its receiver's own cards. Someone at the table
        // who wasn't dealt in gets an empty hand and type 0, where ranking no cards would give
        // type 1.
        const QList<PortalCard> hand = match.hands.value(player.accountId);
        m_server.pushTo(player.session,
                        Places::notice(started, {{QStringLiteral("cards"), PortalCard::toJson(hand)},
                                                 {QStringLiteral("userId"), player.accountId},
                                                 {QStringLiteral("handType"), hand.isEmpty() ? 0 : typeCode(PokerRules::best(hand))},
                                                 {QStringLiteral("users"), users}}));
    }
    tell(table, Places::notice(blinds, {{QStringLiteral("smallBlind"), match.smallBlind},
                                        {QStringLiteral("bigBlind"), match.bigBlind},
                                        {QStringLiteral("dealer"), match.dealer},
                                        {QStringLiteral("room"), Places::roomInfo(table)}}));
    // The first betting starts after the big blind, later rounds after the dealer. Ids are
    // captured instead of `match`, whose reference need not outlive the wait.
    later(table.id, roundBeat, [this, id = table.id, bigBlind = match.bigBlind] { openRound(id, bigBlind); });
    return true;
}

// Turns

void PokerMatch::openRound(qint32 tableId, qint32 from)
{
    Match& match = matchOf(tableId);
    if (!match.running)
        return;
    // Folded and all-in players can't act. If nobody is found, advance() takes over so the match
    // doesn't wait for a turn that can't come.
    const std::optional<qint32> first =
        TablePlay::nextAfter(match.order, from, [&](qint32 who) { return match.live(who) && !match.allIn(who); });
    if (first)
        giveTurn(tableId, *first);
    else
        advance(tableId);
}

void PokerMatch::botMove(qint32 tableId, qint32 accountId)
{
    Match& match = matchOf(tableId);
    const PokerRules::Hand hand = match.handOf(accountId);
    const QList<PortalCard>& hole = match.hands.value(accountId);
    // An ace or a card from the ten up is worth playing on; a pair made before the flop is worth a raise.
    const bool highHole = std::any_of(hole.begin(), hole.end(), [](const PortalCard& c) { return c.rank == 1 || c.rank >= 10; });
    // The hand includes the face-up board, so a pair lying there counts for every bot; that is why
    // a lone pair is strong only before the flop.
    const bool strong = hand.category >= PokerRules::Category::TwoPair || (match.shown == 0 && hand.category == PokerRules::Category::Pair);
    const bool playable = hand.category >= PokerRules::Category::Pair || highHole;
    const qint64 owes = match.owes(accountId);
    // What the call costs against what it can win.
    const double odds = owes == 0 ? 0 : double(owes) / double(match.pot() + owes);
    // One raise a bot in each round: nextRound clears the set, and without it strong bots could
    // keep raising each other.
    if (strong && !match.botsRaised.contains(accountId) && match.maxBet(accountId) > 0) {
        match.botsRaised.insert(accountId);
        // The upper bound is excluded, so this is one to three big blinds. After the cap below,
        // the amount is either at least a big blind or all he has, which refuseRaise accepts.
        const qint64 amount = match.bigBlindAmount() * PortalDice::dice().bounded(1, 4);
        doRaise(tableId, accountId, std::min(amount, match.maxBet(accountId)));
    } else if (!playable && owes > 0 && odds > 0.25) {
        doFold(tableId, accountId);
    } else {
        doCall(tableId, accountId);
    }
}

// The amount comes on top of the call. With a big blind of 200 and a maxBet of 300, raises from
// 200 to 300 pass, 150 is too small and 301 is beyond the stack; with a maxBet of 150, exactly 150
// passes as all in.
std::optional<ScriptedReply> PokerMatch::refuseRaise(const Match& match, qint32 accountId, qint64 amount) const
{
    const qint64 most = match.maxBet(accountId);
    if (amount > most)
        return refused(raise, "a raise beyond the stack", beyondMaxBet);
    // The test for zero stands apart because with a maxBet of 0 a raise of 0 would otherwise pass
    // as all in.
    if (amount <= 0 || (amount < match.bigBlindAmount() && amount != most))
        return refused(raise, "a raise is at least a big blind, unless it is all in");
    return std::nullopt;
}

void PokerMatch::closeRound(qint32 tableId, bool oneLeft)
{
    if (oneLeft)
        finish(tableId);
    else
        nextRound(tableId);
}

// Also its own timer's target: once fewer than two can bet, it calls itself again beat by beat
// until the board is full, then finishes.
void PokerMatch::nextRound(qint32 tableId)
{
    Places::Table* table = m_places.table(tableId);
    Match& match = matchOf(tableId);
    // The table may be gone or the match finished by the time a scheduled call arrives.
    if (!table || !match.running)
        return;
    if (match.shown >= PokerRules::boardSize) {
        finish(tableId);
        return;
    }
    // Goes 0, 3, 4, 5.
    match.shown = match.shown == 0 ? 3 : match.shown + 1;
    // The round's bets and `highest` are cleared together, or owes() would ask for last round's
    // money again. `bets` stays, as the pot and the stacks depend on it.
    match.roundBets.clear();
    match.acted.clear();
    match.botsRaised.clear();
    match.highest = 0;
    const QJsonArray board = PortalCard::toJson(match.board.mid(0, match.shown));
    for (const Places::Player& player : table->players) {
        if (player.bot)
            continue;
        // Those who folded are still in `order` and hear their hand's type; onlookers get 0.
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
        later(tableId, roundBeat, [this, tableId, dealer = match.dealer] { openRound(tableId, dealer); });
}

// The end

void PokerMatch::finish(qint32 tableId)
{
    Places::Table* table = m_places.table(tableId);
    Match& match = matchOf(tableId);
    if (!match.running)
        return;
    // Cleared before anything else, so that a second call, or a step still scheduled, returns at
    // once.
    match.running = false;
    match.clock = std::make_unique<QObject>();
    if (!table)
        return;
    table->started = false;
    // With one hand left nobody shows his cards, and the board stays as it lay.
    const bool showdown = match.livePlayers().size() > 1;
    // Comes before any hand is ranked, because handOf() reads only the shown cards; a match ended
    // early is thus judged on the full board.
    if (showdown)
        match.shown = PokerRules::boardSize;
    // Listed from the dealer's left because PokerRules::pots gives odd chips to the first takers
    // in this order.
    QList<PokerRules::Stack> stacks;
    for (const qint32 id : match.fromDealer())
        stacks.append({id, match.bets.value(id), match.folded.contains(id), match.handOf(id)});
    const QList<PokerRules::Pot> pots = PokerRules::pots(stacks);
    const QHash<qint32, Chips> taken = TablePlay::takings(pots);
    QList<MatchSettlement::Result> results;
    // Net of his own bets: if three put in 400 each and one takes all 1200, the results are +800,
    // -400 and -400.
    for (const qint32 id : std::as_const(match.order))
        results.append({id, taken.value(id, Chips()) - match.bets.value(id)});
    const std::optional<MatchSettlement::Outcome> settledMoney = m_settlement.settle(*table, results);
    // The match is over all the same: the notices still go out and onEnded is still called.
    if (!settledMoney)
        qCWarning(lcPoker) << "the match at table" << tableId << "could not be settled: nothing moved";
    const QJsonObject body = TablePlay::endBody(*table, settledMoney, [&](qint32 id, QJsonObject& entry) {
        const bool played = match.order.contains(id);
        entry.insert(QStringLiteral("isPlayer"), played);
        if (played && showdown) {
            QJsonObject extra;
            // A folded hand stays hidden at the showdown; the others get backs in its place.
            if (match.folded.contains(id)) {
                extra.insert(QStringLiteral("cards"), TablePlay::backs(PokerRules::holeSize));
            } else {
                const PokerRules::Hand hand = match.handOf(id);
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
    // Comes last, when the match is closed and both notices are sent.
    if (onEnded)
        onEnded(tableId);
}

// Around the match

bool PokerMatch::describe(qint32 tableId, qint32 accountId, QJsonObject& room) const
{
    // Tested before at(), which needs an entry for the table; on false `room` is left as it was.
    if (!running(tableId))
        return false;
    const Match& match = *m_matches.at(tableId);
    TablePlay::eachUser(room, [&](qint32 id, QJsonObject& entry) {
        entry.insert(QStringLiteral("isPlayer"), match.order.contains(id));
        entry.insert(QStringLiteral("total_chips"), match.bets.value(id));
        entry.insert(QStringLiteral("properties"), match.properties(id));
    });
    room.insert(QStringLiteral("cards"), PortalCard::toJson(match.hands.value(accountId)));
    // Cut at `shown`, so a returning player learns nothing of the cards to come.
    room.insert(QStringLiteral("common_cards"), PortalCard::toJson(match.board.mid(0, match.shown)));
    room.insert(QStringLiteral("currTurnUser"), match.mover);
    // True when the player to move could check; false when nobody is to move.
    room.insert(QStringLiteral("isNewTurn"), match.mover != 0 && match.owes(match.mover) == 0);
    return true;
}

bool PokerMatch::finishNow(qint32 tableId)
{
    if (!running(tableId))
        return false;
    // Skips the beats between cards, since finish() turns up the whole board itself when more than
    // one hand is live.
    finish(tableId);
    return true;
}
