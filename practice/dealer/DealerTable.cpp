#include "DealerTable.h"

#include "BauCuaRules.h"
#include "PortalDice.h"
#include "TaiXiuRules.h"
#include "XocDiaRules.h"

#include <QLoggingCategory>
#include <algorithm>
#include <numeric>

namespace {
Q_LOGGING_CATEGORY(lcDealerTable, "practice.dealer.table")

using Places = PortalPlaces;
using namespace std::chrono_literals;
using Player = PortalPlaces::Player;

constexpr quint8 updatePeers = 28;
/// The dealer seat needs this many stakes.
constexpr qint64 dealerStakes = 100;
/// The chips a bot picks from, as multiples of the table's stake.
constexpr std::array<qint64, 4> chipSteps{1, 5, 10, 20};

QRandomGenerator& dice() { return PortalDice::dice(); }

ScriptedReply refused(qint32 type, quint8 result, const char* why)
{
    return Places::reply(updatePeers, result,
                         {{QStringLiteral("type"), type}, {QStringLiteral("desc"), QString::fromUtf8(why)}});
}

ScriptedReply answered() { return {.withhold = true}; }

qint64 sum(const std::array<qint64, DealerTable::pots>& bets) { return std::accumulate(bets.begin(), bets.end(), qint64{0}); }

std::chrono::milliseconds paced(std::chrono::milliseconds length, double pace)
{
    return std::chrono::milliseconds(static_cast<qint64>(static_cast<double>(length.count()) / pace));
}

// The old tables' states, from the deal.
constexpr qint32 oldDeal = 0, oldBet = 1, oldWait = 2, oldEnd = 3, oldSettle = 4;
}  // namespace

DealerTable::DealerTable(qint32 lobbyId, qint32 tableId, qint64 stake)
    : m_lobbyId(lobbyId), m_tableId(tableId), m_stake(stake)
{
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
        return lengths.value(state, 0ms);
    }
    // The dealer's Tài Xỉu takes its bets in its first state.
    if (m_game == Game::taiXiu && (state == oldDeal || state == oldBet))
        return state == oldDeal ? 20s : 3s;
    static const QHash<qint32, std::chrono::milliseconds> lengths{
        {oldDeal, 3s}, {oldBet, 20s}, {oldWait, 5s}, {oldEnd, 8s}, {oldSettle, 5s}};
    return lengths.value(state, 0ms);
}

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
            DealerTable rested(m_lobbyId, m_tableId, m_stake);
            rested.m_dealer = m_dealer;
            rested.m_history = m_history;
            rested.m_forcedThrow = m_forcedThrow;
            rested.m_settle = m_settle;
            rested.m_tellEach = m_tellEach;
            *this = std::move(rested);
        }
        return;
    }
    if (m_state == idle || m_due <= now)
        enter(table, after(m_state), now, pace, tell, balance);
    while (!m_botBets.isEmpty() && m_botBets.front() <= now) {
        m_botBets.removeFirst();
        botBet(table, tell, balance);
    }
}

void DealerTable::enter(PortalPlaces::Table& table, qint32 state, Clock::time_point now, double pace,
                        const Teller& tell, const Balance& balance)
{
    m_state = state;
    m_entered = now;
    m_stateLength = paced(length(state), pace);
    m_due = now + m_stateLength;
    const bool newer = isNewNumbering(m_lobbyId);
    if (state == (newer ? waiting : oldDeal)) {
        // A new match: last match's bets are gone, every pot is the house's again.
        m_bets.clear();
        m_sold.clear();
        m_buyers.clear();
        m_tookAll = false;
        m_lucky.reset();
        if (newer)
            botsBeforeTheMatch(table, tell, balance);
    }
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
    tell(Places::notice(roomState, {{QStringLiteral("room"), room(now)}}));
    if (state == dealState())
        deal(tell);
    if (state == buying)
        botsBuy(table, tell, balance);
    if (state == endState())
        endMatch(table, balance);
    if (state == settling && m_botDealer)
        botDealerLeaves(table, tell, balance);
}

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

bool DealerTable::fixThrow(const QList<qint32>& faces)
{
    if (!DealerRules::fits(rules(), faces))
        return false;
    m_forcedThrow = faces;
    return true;
}

void DealerTable::payThrough(Settle settle, TellEach tellEach)
{
    m_settle = std::move(settle);
    m_tellEach = std::move(tellEach);
}

qint32 DealerTable::counterparty(const PortalPlaces::Table& table, qint32 pot) const
{
    const auto present = [&table](qint32 accountId) {
        return std::any_of(table.players.begin(), table.players.end(),
                           [accountId](const Player& player) { return player.accountId == accountId; });
    };
    if (const qint32 buyer = m_buyers.value(pot, 0); buyer != 0 && present(buyer))
        return buyer;
    if (m_dealer != 0 && present(m_dealer))
        return m_dealer;
    return MatchSettlement::house;
}

void DealerTable::endMatch(PortalPlaces::Table& table, const Balance& balance)
{
    const DealerRules::Game& game = rules();
    const QList<qint32> faces = m_forcedThrow ? *std::exchange(m_forcedThrow, std::nullopt) : DealerRules::toss(game, dice());
    const QJsonObject vi = game.vi(faces);
    if (m_game != Game::taiXiu) {
        m_history.append(vi);
        while (m_history.size() > historyKept)
            m_history.removeFirst();
    }
    // Every stake against the other side of its pot; what each winning pot is paid, for the bowl's payment.
    const qint32 luckyPot = m_lucky ? m_lucky->pot + 1 : 0;
    const qint64 luckyRate = m_lucky ? m_lucky->rate : 1;
    QHash<qint32, qint64> dues, paid;
    QList<qint32> parties;
    const auto owe = [&dues, &parties](qint32 accountId, qint64 change) {
        if (!dues.contains(accountId))
            parties.append(accountId);
        dues[accountId] += change;
    };
    for (const Player& present : table.players) {
        // A player who left lost his place in the match, and his bets with it.
        const auto bets = m_bets.constFind(present.accountId);
        if (bets == m_bets.cend())
            continue;
        for (qint32 pot = 1; pot <= pots; ++pot) {
            const qint64 stake = (*bets)[static_cast<std::size_t>(pot - 1)];
            if (stake <= 0)
                continue;
            const qint64 change = DealerRules::due(game, faces, pot, stake, luckyPot, luckyRate);
            owe(present.accountId, change);
            owe(counterparty(table, pot), -change);
            if (change > 0)
                paid[pot] += change;
        }
    }
    QList<MatchSettlement::Result> results;
    for (const qint32 party : std::as_const(parties))
        results.append({party, dues.value(party)});
    MatchSettlement::Outcome outcome;
    if (!results.isEmpty()) {
        const std::optional<MatchSettlement::Outcome> settled = m_settle ? m_settle(table, results) : std::nullopt;
        if (settled)
            outcome = *settled;
        else
            qCWarning(lcDealerTable) << "the match at table" << m_tableId << "moved no money";
    }
    QJsonArray everyone;
    for (const Player& present : table.players) {
        QJsonObject record = user(present, balance);
        record.insert(QStringLiteral("chipChange"), outcome.changeOf(present.accountId));
        everyone.append(record);
    }
    if (m_tellEach)
        m_tellEach([&](const Player& human) {
            return Places::notice(matchEnded, endNotice(human, vi, faces, paid, everyone, outcome, balance));
        });
}

QJsonObject DealerTable::endNotice(const PortalPlaces::Player& human, const QJsonObject& vi, const QList<qint32>& faces,
                                   const QHash<qint32, qint64>& paid, const QJsonArray& users,
                                   const MatchSettlement::Outcome& outcome, const Balance& balance) const
{
    const qint64 change = outcome.changeOf(human.accountId);
    if (m_game == Game::taiXiu)
        return {{QStringLiteral("vi"), vi}, {QStringLiteral("chipChange"), change},
                {QStringLiteral("gold"), balance(human)}};
    QJsonObject own = user(human, balance);
    own.insert(QStringLiteral("chipChange"), change);
    QJsonObject notice{{QStringLiteral("vi"), vi}, {QStringLiteral("users"), users}, {QStringLiteral("user"), own}};
    if (m_game == Game::xocDia) {
        // What the dealer pays on the main and the side pot, 0 where he pays nothing.
        notice.insert(QStringLiteral("mainPot"), paid.value(vi.value(QLatin1String("mainPot")).toInt()));
        notice.insert(QStringLiteral("smallPot"), paid.value(vi.value(QLatin1String("smallPot")).toInt()));
        return notice;
    }
    // Bầu Cua: a pot for each face shown, with what the dealer pays on it.
    QJsonArray won;
    QList<qint32> seen;
    for (const qint32 face : faces) {
        if (seen.contains(face))
            continue;
        seen.append(face);
        won.append(QJsonObject{{QStringLiteral("pot"), face}, {QStringLiteral("bet"), paid.value(face)}});
    }
    notice.insert(QStringLiteral("pots"), won);
    return notice;
}

void DealerTable::returnPots(PortalPlaces::Table& table, const Teller& tell, const Balance& balance)
{
    if (m_dealer == 0)
        return;
    const Player* dealer = nullptr;
    for (const Player& present : table.players)
        if (present.accountId == m_dealer)
            dealer = &present;
    qint64 cover = dealer ? balance(*dealer) : 0;
    const std::array<qint64, pots> totals = potTotals();
    QJsonArray back;
    for (qint32 pot = 1; pot <= pots; ++pot) {
        const qint64 total = totals[static_cast<std::size_t>(pot - 1)];
        // A sold pot nobody bought, or one the dealer's money does not reach, goes back to its bettors.
        const bool unbought = m_sold.contains(pot);
        if (m_buyers.contains(pot) || (!unbought && total == 0))
            continue;
        if (!unbought && total <= cover) {
            cover -= total;
            continue;
        }
        for (auto& bets : m_bets)
            bets[static_cast<std::size_t>(pot - 1)] = 0;
        back.append(QJsonObject{{QStringLiteral("pot"), pot}});
    }
    if (!back.isEmpty())
        tell(Places::notice(returnedPots, {{QStringLiteral("pots"), back}}));
}

void DealerTable::planBotBets(const PortalPlaces::Table& table, Clock::time_point now, double pace)
{
    m_botBets.clear();
    qint32 bots = 0;
    for (const Player& present : table.players)
        if (present.bot && present.seat >= 0)
            ++bots;
    // Each bot 1 to 4 times a match, 1 to 3 s apart; one bet of the table at a time.
    Clock::time_point at = now;
    const qint32 count = bots == 0 ? 0 : bots * (1 + static_cast<qint32>(dice().bounded(4)));
    for (qint32 i = 0; i < count; ++i) {
        at += paced(std::chrono::milliseconds(1000 + dice().bounded(2000)), pace * std::max(1, bots));
        if (at >= m_due)
            break;
        m_botBets.append(at);
    }
}

// Requests

ScriptedReply DealerTable::act(PortalPlaces::Table& table, PortalPlaces::Player& player, const QJsonObject& body,
                               const Teller& tell, const Balance& balance)
{
    m_stake = table.bet;
    const qint32 type = body.value(QLatin1String("type")).toInt();
    const qint32 pot = body.value(QLatin1String("pot")).toInt();
    const bool newer = isNewNumbering(m_lobbyId);
    switch (type) {
    case bet: return placeBet(table, player, body, tell, balance);
    case cancelBet: return cancel(table, player, tell, balance);
    case players:
        return Places::reply(updatePeers, Places::success,
                             {{QStringLiteral("type"), players}, {QStringLiteral("users"), users(table, balance)}});
    default: break;
    }
    if (!newer)
        return refused(type, Places::badRequest, "not offered at this table");
    switch (type) {
    case sitDown: return seat(table, player, true, tell, balance);
    case standUp: return seat(table, player, false, tell, balance);
    case takeDealer: return takeSeat(table, player, tell, balance);
    case giveUpDealer: return leaveSeat(table, player, tell, balance);
    case sellPot: return sell(player, pot, tell);
    case buyPot: return buy(player, pot, tell, balance);
    case takeAll: return all(player, tell);
    default: return refused(type, Places::badRequest, "not offered at this table");
    }
}

ScriptedReply DealerTable::placeBet(PortalPlaces::Table& table, PortalPlaces::Player& player, const QJsonObject& body,
                                    const Teller& tell, const Balance& balance)
{
    // The dealer's Tài Xỉu counts its pots from 0.
    const qint32 first = m_game == Game::taiXiu ? 0 : 1;
    const qint32 potCount = m_game == Game::taiXiu ? 2 : pots;
    const qint32 pot = body.value(QLatin1String("pot")).toInt(-1) - first + 1;
    const qint64 amount = body.value(QLatin1String("bet")).toInteger();
    if (pot < 1 || pot > potCount || amount <= 0)
        return refused(bet, Places::badRequest, "no such pot or bet");
    if (player.accountId == m_dealer)
        return refused(bet, Places::badRequest, "the dealer takes the bets");
    if (m_state != betState())
        return refused(bet, Places::roomStarted, "bets are closed");
    if (betOf(player.accountId) + amount > balance(player))
        return refused(bet, Places::invalidChip, "beyond the balance");
    Q_UNUSED(table);
    accept(player, pot, amount, tell, balance);
    if (m_game != Game::taiXiu)
        return answered();
    // At the dealer's Tài Xỉu the bettor alone hears his bet.
    return Places::reply(updatePeers, Places::success,
                         {{QStringLiteral("type"), bet},
                          {QStringLiteral("user"), user(player, balance)},
                          {QStringLiteral("pot"), pot - 1},
                          {QStringLiteral("bet"), amount},
                          {QStringLiteral("total"), betOf(player.accountId)}});
}

void DealerTable::accept(const PortalPlaces::Player& player, qint32 pot, qint64 amount, const Teller& tell,
                         const Balance& balance)
{
    m_bets[player.accountId][static_cast<std::size_t>(pot - 1)] += amount;
    if (m_game == Game::taiXiu)
        return;
    tell(Places::notice(betPlaced, {{QStringLiteral("user"), user(player, balance)},
                                    {QStringLiteral("pot"), pot},
                                    {QStringLiteral("bet"), amount},
                                    {QStringLiteral("room"), QJsonObject{{QStringLiteral("slots"), potSlots()}}}}));
}

ScriptedReply DealerTable::cancel(PortalPlaces::Table&, const PortalPlaces::Player& player, const Teller& tell,
                                  const Balance& balance)
{
    if (m_state != betState())
        return refused(cancelBet, Places::roomStarted, "bets are closed");
    if (!m_bets.remove(player.accountId))
        return refused(cancelBet, Places::badRequest, "no bet to cancel");
    if (m_game == Game::taiXiu)
        return Places::reply(updatePeers, Places::success, {{QStringLiteral("type"), cancelBet}});
    tell(Places::notice(betCancelled, {{QStringLiteral("user"), user(player, balance)},
                                       {QStringLiteral("room"), QJsonObject{{QStringLiteral("slots"), potSlots()}}}}));
    return answered();
}

ScriptedReply DealerTable::seat(PortalPlaces::Table& table, PortalPlaces::Player& player, bool down,
                                const Teller& tell, const Balance& balance)
{
    const qint32 type = down ? sitDown : standUp;
    if (player.accountId == m_dealer)
        return refused(type, Places::badRequest, "the dealer keeps his seat until he gives it up");
    if (down == (player.seat != standing))
        return refused(type, Places::badRequest, down ? "already seated" : "not seated");
    if (down) {
        const qint32 free = table.freeSeat();
        if (free < 0)
            return refused(type, Places::invalidMaxPlayer, "no seat is free");
        player.seat = free;
        tell(Places::notice(seated, {{QStringLiteral("users"), users(table, balance)}}));
    } else {
        player.seat = standing;
        tell(Places::notice(stood, {{QStringLiteral("userId"), player.accountId},
                                    {QStringLiteral("users"), users(table, balance)}}));
    }
    return answered();
}

void DealerTable::seatDealer(PortalPlaces::Table& table, PortalPlaces::Player* holder)
{
    for (Player& present : table.players)
        if (present.seat == houseSeat) {
            // The last dealer goes back to a seat of the felt, or stands when none is free.
            present.seat = standing;
            present.seat = table.freeSeat();
            present.owner = false;
        }
    m_dealer = holder ? holder->accountId : 0;
    m_botDealer = holder && holder->bot;
    if (holder) {
        holder->seat = houseSeat;
        holder->owner = true;
    }
}

ScriptedReply DealerTable::takeSeat(PortalPlaces::Table& table, PortalPlaces::Player& player, const Teller& tell,
                                    const Balance& balance)
{
    if (m_dealer != 0)
        return refused(takeDealer, Places::badRequest, "the dealer seat is taken");
    if (!dealerSeatMoves())
        return refused(takeDealer, Places::roomStarted, "the dealer seat changes between matches");
    if (balance(player) < dealerStakes * table.bet)
        return refused(takeDealer, Places::invalidChip, "the dealer seat needs a hundred stakes");
    seatDealer(table, &player);
    qCInfo(lcDealerTable) << "a player deals at table" << table.id;
    tell(Places::notice(tookDealer, {{QStringLiteral("userId"), player.accountId},
                                     {QStringLiteral("users"), users(table, balance)}}));
    return answered();
}

ScriptedReply DealerTable::leaveSeat(PortalPlaces::Table& table, PortalPlaces::Player& player, const Teller& tell,
                                     const Balance& balance)
{
    if (player.accountId != m_dealer)
        return refused(giveUpDealer, Places::badRequest, "not the dealer");
    if (!dealerSeatMoves())
        return refused(giveUpDealer, Places::roomStarted, "the dealer seat changes between matches");
    seatDealer(table, nullptr);
    tell(Places::notice(gaveUpDealer, {{QStringLiteral("userId"), player.accountId},
                                       {QStringLiteral("users"), users(table, balance)}}));
    return answered();
}

ScriptedReply DealerTable::sell(const PortalPlaces::Player& player, qint32 pot, const Teller& tell)
{
    if (player.accountId != m_dealer)
        return refused(sellPot, Places::badRequest, "only the dealer sells");
    if (m_state != selling)
        return refused(sellPot, Places::badRequest, "pots are sold after the bets");
    const bool sellable = m_game == Game::xocDia ? (pot == 1 || pot == 2) : (pot >= 1 && pot <= pots);
    if (!sellable || m_sold.contains(pot) || m_tookAll)
        return refused(sellPot, Places::badRequest, "that pot is not for sale");
    if (m_sold.size() >= maxSold())
        return refused(sellPot, Places::badRequest, "no more pots are for sale");
    m_sold.append(pot);
    tell(Places::notice(soldPot, {{QStringLiteral("pot"), pot}, {QStringLiteral("userId"), player.accountId}}));
    return answered();
}

ScriptedReply DealerTable::buy(const PortalPlaces::Player& player, qint32 pot, const Teller& tell,
                               const Balance& balance)
{
    if (m_state != buying)
        return refused(buyPot, Places::badRequest, "pots are bought after the sale");
    if (!m_sold.contains(pot) || m_buyers.contains(pot) || player.accountId == m_dealer)
        return refused(buyPot, Places::badRequest, "that pot is not for sale");
    if (balance(player) < potTotals()[static_cast<std::size_t>(pot - 1)])
        return refused(buyPot, Places::invalidChip, "beyond the balance");
    m_buyers.insert(pot, player.accountId);
    tell(Places::notice(boughtPot, {{QStringLiteral("pot"), pot}, {QStringLiteral("userId"), player.accountId}}));
    return answered();
}

ScriptedReply DealerTable::all(const PortalPlaces::Player& player, const Teller& tell)
{
    if (player.accountId != m_dealer || m_state != selling || !m_sold.isEmpty())
        return refused(takeAll, Places::badRequest, "only the dealer takes every pot, before he sells one");
    m_tookAll = true;
    tell(Places::notice(tookAll, {{QStringLiteral("userId"), player.accountId}}));
    return answered();
}

// The bots

bool DealerTable::botBet(PortalPlaces::Table& table, const Teller& tell, const Balance& balance)
{
    if (m_state != betState())
        return false;
    QList<Player*> bots;
    for (Player& present : table.players)
        if (present.bot && present.seat >= 0)
            bots << &present;
    if (bots.isEmpty())
        return false;
    const Player& bot = *bots[dice().bounded(static_cast<int>(bots.size()))];
    const qint64 amount = table.bet * chipSteps[dice().bounded(static_cast<int>(chipSteps.size()))];
    if (betOf(bot.accountId) + amount > balance(bot))
        return false;
    accept(bot, 1 + static_cast<qint32>(dice().bounded(m_game == Game::taiXiu ? 2 : pots)), amount, tell, balance);
    return true;
}

void DealerTable::botsBeforeTheMatch(PortalPlaces::Table& table, const Teller& tell, const Balance& balance)
{
    // One match in four a seated bot takes a free dealer seat, when another stays to bet.
    const auto seatedBots = std::count_if(table.players.cbegin(), table.players.cend(),
                                          [](const Player& present) { return present.bot && present.seat >= 0; });
    if (m_dealer != 0 || seatedBots < 2 || dice().bounded(4) != 0)
        return;
    for (Player& present : table.players)
        if (present.bot && present.seat >= 0 && balance(present) >= dealerStakes * table.bet) {
            seatDealer(table, &present);
            tell(Places::notice(tookDealer, {{QStringLiteral("userId"), present.accountId},
                                             {QStringLiteral("users"), users(table, balance)}}));
            return;
        }
}

void DealerTable::botDealerSells(PortalPlaces::Table&, const Teller& tell)
{
    // The bot sells a pot or a few with money on them, or takes every pot.
    if (dice().bounded(3) == 0) {
        m_tookAll = true;
        tell(Places::notice(tookAll, {{QStringLiteral("userId"), m_dealer}}));
        return;
    }
    const std::array<qint64, pots> totals = potTotals();
    const qint32 wanted = 1 + static_cast<qint32>(dice().bounded(maxSold()));
    for (qint32 pot = 1; pot <= pots && m_sold.size() < wanted; ++pot) {
        const bool sellable = m_game != Game::xocDia || pot <= 2;
        if (sellable && totals[static_cast<std::size_t>(pot - 1)] > 0) {
            m_sold.append(pot);
            tell(Places::notice(soldPot, {{QStringLiteral("pot"), pot}, {QStringLiteral("userId"), m_dealer}}));
        }
    }
}

void DealerTable::botsBuy(PortalPlaces::Table& table, const Teller& tell, const Balance& balance)
{
    // The bots buy the first pot sold, when one of them covers it; the rest is the players' to buy.
    if (m_sold.isEmpty() || m_buyers.contains(m_sold.front()))
        return;
    const qint32 pot = m_sold.front();
    const qint64 total = potTotals()[static_cast<std::size_t>(pot - 1)];
    for (const Player& present : table.players)
        if (present.bot && present.seat >= 0 && present.accountId != m_dealer && balance(present) >= total) {
            m_buyers.insert(pot, present.accountId);
            tell(Places::notice(boughtPot, {{QStringLiteral("pot"), pot}, {QStringLiteral("userId"), present.accountId}}));
            return;
        }
}

void DealerTable::botDealerLeaves(PortalPlaces::Table& table, const Teller& tell, const Balance& balance)
{
    const qint32 leaving = m_dealer;
    seatDealer(table, nullptr);
    tell(Places::notice(gaveUpDealer, {{QStringLiteral("userId"), leaving}, {QStringLiteral("users"), users(table, balance)}}));
}

// What the table tells

std::array<qint64, DealerTable::pots> DealerTable::potTotals() const
{
    std::array<qint64, pots> sums{};
    for (const auto& bets : m_bets)
        for (std::size_t pot = 0; pot < sums.size(); ++pot)
            sums[pot] += bets[pot];
    return sums;
}

qint64 DealerTable::betOf(qint32 accountId) const
{
    const auto bets = m_bets.constFind(accountId);
    return bets == m_bets.cend() ? 0 : sum(*bets);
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
    const std::array<qint64, pots>& bets = m_bets.value(player.accountId, none);
    QJsonObject properties;
    for (qint32 pot = 1; pot <= pots; ++pot)
        properties.insert(QStringLiteral("pot_bet_%1").arg(pot), bets[static_cast<std::size_t>(pot - 1)]);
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
    const qint32 seconds =
        m_state == idle ? 0 : static_cast<qint32>((std::chrono::duration_cast<std::chrono::milliseconds>(left).count() + 999) / 1000);
    const bool newer = isNewNumbering(m_lobbyId);
    QJsonObject record{{QStringLiteral("id"), m_tableId},
                       {QStringLiteral("bet"), m_stake},
                       {QStringLiteral("state"), m_state},
                       {QStringLiteral("timeCountDown"), seconds},
                       {QStringLiteral("started"), m_state >= dealState() && m_state <= endState()},
                       {QStringLiteral("slots"), potSlots()},
                       {QStringLiteral("lucky"), m_lucky.has_value()}};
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
    if (!m_history.isEmpty())
        data.insert(QStringLiteral("history"), m_history);
    return data;
}
