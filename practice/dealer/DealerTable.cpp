/*
 * Runs one dealer table as a clock of states: advance() is called with the time, enter() starts
 * the next state and does its work, and after() and length() say what follows and for how long.
 * Lobbies use one of two state numberings, so betState(), dealState() and endState() hide which
 * one applies. A match gathers its bets in m_bets, and entering the first state of the next match
 * clears them. The functions at the end turn the table's state into the JSON that clients receive.
 */
#include "DealerTableParts.h"

#include "BauCuaRules.h"
#include "TaiXiuRules.h"
#include "XocDiaRules.h"

#include <algorithm>

Q_LOGGING_CATEGORY(lcDealerTable, "practice.dealer.table")

using namespace DealerTableParts;
using namespace std::chrono_literals;

DealerTable::DealerTable(qint32 lobbyId, qint32 tableId, qint64 stake)
    : m_lobbyId(lobbyId), m_tableId(tableId), m_stake(stake)
{
    // Lobbies 20 and 29 reach Bầu Cua through the default, and so would an id that is no dealer
    // lobby; isDealerLobby() is the test for that.
    switch (lobbyId) {
    case 19:
    case 28: m_game = Game::xocDia; break;
    case 33: m_game = Game::taiXiu; break;
    default: m_game = Game::bauCua; break;
    }
}

bool DealerTable::isDealerLobby(qint32 lobbyId)
{
    return lobbyId == 19 || lobbyId == 20 || lobbyId == 28 || lobbyId == 29 || lobbyId == 33;
}

std::chrono::milliseconds DealerTable::length(qint32 state) const
{
    if (isNewNumbering(m_lobbyId)) {
        static const QHash<qint32, std::chrono::milliseconds> lengths{
            {waiting, 3s}, {dealing, 2s}, {betting, 20s}, {selling, 5s}, {buying, 10s}, {ending, 8s}, {settling, 5s}};
        // A state without an entry, such as idle, lasts no time.
        return lengths.value(state, 0ms);
    }
    // The dealer's Tài Xỉu takes its bets in its first state.
    if (m_game == Game::taiXiu && (state == oldDeal || state == oldBet))
        return state == oldDeal ? 20s : 3s;
    static const QHash<qint32, std::chrono::milliseconds> lengths{
        {oldDeal, 3s}, {oldBet, 20s}, {oldWait, 5s}, {oldEnd, 8s}, {oldSettle, 5s}};
    return lengths.value(state, 0ms);
}

// The new numbering goes from betting straight to ending when nobody is dealer, since selling and
// buying are for a table with one. The remaining steps add 1, so the order of the state constants
// matters. The old numbering wraps to 0 after oldSettle.
qint32 DealerTable::after(qint32 state) const
{
    if (!isNewNumbering(m_lobbyId))
        return state == idle ? oldDeal : (state + 1) % (oldSettle + 1);
    switch (state) {
    case settling:
    case idle: return waiting;
    case betting: return m_dealer == 0 ? ending : selling;
    default: return state + 1;
    }
}

qint32 DealerTable::betState() const
{
    if (isNewNumbering(m_lobbyId))
        return betting;
    return m_game == Game::taiXiu ? oldDeal : oldBet;
}

qint32 DealerTable::dealState() const { return isNewNumbering(m_lobbyId) ? dealing : oldDeal; }

qint32 DealerTable::endState() const { return isNewNumbering(m_lobbyId) ? ending : oldEnd; }

// False from dealing to ending, so a caller that asks here first keeps m_dealer steady through a
// match; after() reads it when betting ends.
bool DealerTable::dealerSeatMoves() const
{
    return m_state == idle || m_state == waiting || m_state == settling;
}

// The clock

void DealerTable::advance(PortalPlaces::Table& table, Clock::time_point now, double pace, const Teller& tell,
                          const Balance& balance)
{
    m_stake = table.bet;
    if (!table.hasHuman()) {
        // Nobody to deal for: the table rests, and nobody hears it; it keeps its dealer, its results and its books.
        if (m_state != idle) {
            // Building a fresh table drops the bets, the lucky pot and the clock in one go. A new
            // field that must outlive an empty table has to be copied here too. The idle test
            // above makes this happen once, not on every tick.
            DealerTable rested(m_lobbyId, m_tableId, m_stake);
            rested.m_dealer = m_dealer;
            rested.m_history = m_history;
            rested.m_forcedThrow = m_forcedThrow;
            rested.m_orderedBets = m_orderedBets;
            rested.m_settle = m_settle;
            rested.m_tellEach = m_tellEach;
            *this = std::move(rested);
        }
        return;
    }
    // At most one state is entered per call, and its end is counted from `now`, so a late tick
    // delays the states after it but skips none.
    if (m_state == idle || m_due <= now)
        enter(table, after(m_state), now, pace, tell, balance);
    // Only the front is tested, so the times must stand earliest first. This comes after enter(),
    // which empties the list on leaving the betting state: a bot's bet that is late by then is
    // dropped.
    while (!m_botBets.isEmpty() && m_botBets.front() <= now) {
        m_botBets.removeFirst();
        botBet(table, tell, balance);
    }
}

bool DealerTable::endDealNow()
{
    // Here the old deal state is the one that takes the bets, so cutting it short would cut the
    // betting.
    if (m_game == Game::taiXiu && !isNewNumbering(m_lobbyId))
        return false;
    // With the bets already open nothing is hurried, and the answer is still true.
    if (m_state == idle || beforeBets(m_state)) {
        m_dealEnds = true;
        endStateNow();
    }
    return true;
}

bool DealerTable::beforeBets(qint32 state) const
{
    if (isNewNumbering(m_lobbyId))
        return state == settling || state == waiting || state == dealing;
    return state == oldSettle || state == oldDeal;
}

void DealerTable::enter(PortalPlaces::Table& table, qint32 state, Clock::time_point now, double pace,
                        const Teller& tell, const Balance& balance)
{
    // These come first because room() and deal() read the state and its times further down.
    m_state = state;
    m_entered = now;
    m_stateLength = paced(length(state), pace);
    m_due = now + m_stateLength;
    // While endDealNow() is in force, each state before the bets is due at once, so the next calls
    // of advance() step through them; the first state past them clears the flag.
    if (m_dealEnds && beforeBets(state))
        m_due = now;
    else
        m_dealEnds = false;
    const bool newer = isNewNumbering(m_lobbyId);
    if (state == (newer ? waiting : oldDeal)) {
        // A new match: last match's bets are gone, every pot is the house's again.
        m_bets.clear();
        m_sold.clear();
        m_buyers.clear();
        m_tookAll = false;
        m_lucky.reset();
        m_ordered.clear();
        if (newer)
            botsBeforeTheMatch(table, tell, balance);
    }
    // In the old numbering this is the same state that has just reset the match, so the lucky pot
    // must be drawn after that reset or it would be lost. A forced one is used for a single match;
    // otherwise one match in three gets one, at a rate of 2 or 3.
    if (state == dealState()) {
        if (!newer && m_game != Game::taiXiu) {
            if (m_forcedLucky)
                m_lucky = std::exchange(m_forcedLucky, std::nullopt);
            else if (dice().bounded(3) == 0)
                m_lucky = Lucky{static_cast<qint32>(dice().bounded(pots)), 2 + static_cast<qint32>(dice().bounded(2))};
        }
    }
    if (state == betState())
        planBotBets(table, now, pace);
    else
        m_botBets.clear();
    if (state == selling && m_botDealer)
        botDealerSells(table, tell);
    if (state == endState() && newer)
        returnPots(table, tell, balance);
    // The notice is built after the steps above, so a new match shows empty pots and its lucky
    // pot. Ordered bets, the deal and the end of the match come after it, so clients hear of the
    // state before what happens in it.
    tell(Places::notice(roomState, {{QStringLiteral("room"), room(now)}}));
    if (state == betState())
        placeOrderedBets(table, tell, balance);
    if (state == dealState())
        deal(tell);
    if (state == buying)
        botsBuy(table, tell, balance);
    if (state == endState())
        endMatch(table, balance);
    if (state == settling && m_botDealer)
        botDealerLeaves(table, tell, balance);
}

// enter() has just set m_entered, so the countdown sent is the state's full length, or 0 while
// endDealNow() hurries the deal.
void DealerTable::deal(const Teller& tell)
{
    tell(Places::notice(matchStarted, {{QStringLiteral("room"), room(m_entered)}}));
}

const DealerRules::Game& DealerTable::rules() const
{
    switch (m_game) {
    case Game::xocDia: return XocDiaRules::game;
    case Game::taiXiu: return TaiXiuRules::game;
    default: return BauCuaRules::game;
    }
}

// A throw that does not fit is refused and leaves an earlier fixed one in place. For Bầu Cua, 1,
// 6, 6 is taken; 1, 6, 7 or only two dice are not.
bool DealerTable::fixThrow(const QList<qint32>& faces)
{
    if (!DealerRules::fits(rules(), faces))
        return false;
    m_forcedThrow = faces;
    return true;
}

// Both callbacks are kept when advance() rests an empty table, so they need not be set again when
// players return.
void DealerTable::payThrough(Settle settle, TellEach tellEach)
{
    m_settle = std::move(settle);
    m_tellEach = std::move(tellEach);
}

// What the table tells

std::array<qint64, DealerTable::pots> DealerTable::potTotals() const
{
    // Each bettor's stakes are within his balance; a pot that still could not be totalled is beyond any cover.
    std::array<Chips, pots> sums{};
    for (const auto& bets : m_bets)
        for (std::size_t pot = 0; pot < sums.size(); ++pot)
            sums[pot] += bets[pot];
    std::array<qint64, pots> totals{};
    for (std::size_t pot = 0; pot < sums.size(); ++pot)
        totals[pot] = sums[pot].value().value_or(std::numeric_limits<qint64>::max());
    return totals;
}

// 0 for an account without bets; a sum too large for the type reads as the largest qint64.
qint64 DealerTable::betOf(qint32 accountId) const
{
    const auto bets = m_bets.constFind(accountId);
    return bets == m_bets.cend() ? 0 : sum(*bets).value().value_or(std::numeric_limits<qint64>::max());
}

QJsonArray DealerTable::potSlots() const
{
    QJsonArray list;
    const std::array<qint64, pots> sums = potTotals();
    for (std::size_t pot = 0; pot < sums.size(); ++pot)
        list.append(QJsonObject{{QStringLiteral("pot"), static_cast<qint32>(pot + 1)}, {QStringLiteral("bet"), sums[pot]}});
    return list;
}

QJsonObject DealerTable::user(const PortalPlaces::Player& player, const Balance& balance) const
{
    const std::array<qint64, pots> none{};
    // value() returns a copy, which the const reference keeps alive to the end of the function; a
    // player without bets gets zeros.
    const std::array<qint64, pots>& bets = m_bets.value(player.accountId, none);
    QJsonObject properties;
    for (qint32 pot = 1; pot <= pots; ++pot)
        properties.insert(QStringLiteral("pot_bet_%1").arg(pot), bets[static_cast<std::size_t>(pot - 1)]);
    // A dealer of 0 means that there is none, so the owner test also asks for a nonzero m_dealer.
    QJsonObject body{{QStringLiteral("id"), player.accountId},
                     {QStringLiteral("username"), player.username},
                     {QStringLiteral("displayName"), player.displayName},
                     {QStringLiteral("gold"), balance(player)},
                     {QStringLiteral("seatOrder"), player.seat},
                     {QStringLiteral("owner"), player.accountId == m_dealer && m_dealer != 0},
                     {QStringLiteral("isPlayer"), player.seat != standing},
                     {QStringLiteral("properties"), properties}};
    if (player.avatar > 0)
        body.insert(QStringLiteral("avatar"), QString::number(player.avatar));
    return body;
}

QJsonArray DealerTable::users(const PortalPlaces::Table& table, const Balance& balance) const
{
    QJsonArray list;
    for (const Player& present : table.players)
        list.append(user(present, balance));
    return list;
}

QJsonObject DealerTable::room(Clock::time_point now) const
{
    // The countdown is what is left of the state, in whole seconds as the client counts.
    const auto left = std::max(Clock::duration::zero(), m_due - now);
    // Adding 999 rounds up: 2001 ms left shows 3, 2000 shows 2, and 1 still shows 1. A state past
    // its end shows 0, not a negative number.
    const qint32 seconds =
        m_state == idle ? 0 : static_cast<qint32>((std::chrono::duration_cast<std::chrono::milliseconds>(left).count() + 999) / 1000);
    const bool newer = isNewNumbering(m_lobbyId);
    // `started` compares state numbers, so it relies on every state from the deal to the end lying
    // between those two.
    QJsonObject record{{QStringLiteral("id"), m_tableId},
                       {QStringLiteral("bet"), m_stake},
                       {QStringLiteral("state"), m_state},
                       {QStringLiteral("timeCountDown"), seconds},
                       {QStringLiteral("started"), m_state >= dealState() && m_state <= endState()},
                       {QStringLiteral("slots"), potSlots()},
                       {QStringLiteral("lucky"), m_lucky.has_value()}};
    // Lobbies of the new numbering get the state and countdown under both pairs of names, with the
    // same values.
    if (newer) {
        record.insert(QStringLiteral("stateNew"), m_state);
        record.insert(QStringLiteral("timeCountDownNew"), seconds);
    }
    if (m_lucky)
        record.insert(QStringLiteral("luckySlot"),
                      QJsonObject{{QStringLiteral("pot"), m_lucky->pot}, {QStringLiteral("rate"), m_lucky->rate}});
    return record;
}

QJsonObject DealerTable::turnData(const PortalPlaces::Table& table, const Balance& balance, Clock::time_point now) const
{
    QJsonObject data{{QStringLiteral("users"), users(table, balance)}, {QStringLiteral("room"), room(now)}};
    // The key is left out, not sent empty, until there is a result to show.
    if (!m_history.isEmpty())
        data.insert(QStringLiteral("history"), m_history);
    return data;
}
