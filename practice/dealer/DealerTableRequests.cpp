// A dealer table's requests: bets and their cancelling, the seats, the
// dealer seat, and the pots sold and bought.
#include "DealerTableParts.h"

#include <algorithm>

using namespace DealerTableParts;
using namespace std::chrono_literals;

// Requests

ScriptedReply DealerTable::act(PortalPlaces::Table& table, PortalPlaces::Player& player, const QJsonObject& body,
                               const Teller& tell, const Balance& balance)
{
    // The stake is taken from the table anew on each request, before any handler runs. A body
    // without "type" gives 0, which matches no case in either switch, so it ends in a refusal.
    m_stake = table.bet;
    const qint32 type = body.value(QLatin1String("type")).toInt();
    // Counted from 1 for the sale and the purchase; a missing pot gives 0, which both refuse. Bets
    // read their pot themselves in placeBet, because 0 is a real pot at the dealer's Tài Xỉu.
    const qint32 pot = body.value(QLatin1String("pot")).toInt();
    const bool newer = isNewNumbering(m_lobbyId);
    switch (type) {
    case bet: return placeBet(table, player, body, tell, balance);
    case cancelBet: return cancel(table, player, tell, balance);
    case players:
        return Places::reply(PortalTables::updatePeers, Places::success,
                             {{QStringLiteral("type"), players}, {QStringLiteral("users"), users(table, balance)}});
    default: break;
    }
    // The bets, their cancelling and the list of players work at every table. The seats, the
    // dealer seat and the pots' trade stop here unless the lobby is 28 or 29.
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
    // Brings both countings to pots from 1: at Tài Xỉu 0 becomes 0 - 0 + 1 = 1, elsewhere 3 stays
    // 3 - 1 + 1 = 3. A missing pot is read as -1 and comes to 0 or -1, so betRefusal turns it down
    // under either counting.
    const qint32 pot = body.value(QLatin1String("pot")).toInt(-1) - first + 1;
    const qint64 amount = body.value(QLatin1String("bet")).toInteger();
    if (const std::optional<Refusal> refusal = betRefusal(player, pot, amount, balance))
        return refused(bet, refusal->result, refusal->why);
    Q_UNUSED(table);
    accept(player, pot, amount, tell, balance);
    // Elsewhere accept has already sent the bet as a notice to the table, so the direct reply is
    // withheld. Tài Xỉu gets no such notice, and its reply turns the pot back to the count from 0.
    if (m_game != Game::taiXiu)
        return answered();
    // At the dealer's Tài Xỉu the bettor alone hears his bet.
    return Places::reply(PortalTables::updatePeers, Places::success,
                         {{QStringLiteral("type"), bet},
                          {QStringLiteral("user"), user(player, balance)},
                          {QStringLiteral("pot"), pot - 1},
                          {QStringLiteral("bet"), amount},
                          {QStringLiteral("total"), betOf(player.accountId)}});
}

// The one check for players' bets and for bots' ordered ones, at once or as the bets open. It
// changes nothing, so a caller must go on to accept for the bet to stand.
std::optional<DealerTable::Refusal> DealerTable::betRefusal(const PortalPlaces::Player& player, qint32 pot,
                                                            qint64 amount, const Balance& balance) const
{
    // This must pass before accept, which uses pot - 1 as an array index without a check of its
    // own.
    if (pot < 1 || pot > potCount() || amount <= 0)
        return Refusal{Places::badRequest, "no such pot or bet"};
    if (player.accountId == m_dealer)
        return Refusal{Places::badRequest, "the dealer takes the bets"};
    if (m_state != betState())
        return Refusal{Places::roomStarted, "bets are closed"};
    // The new bet is weighed together with the player's money on all pots. With a balance of 1000
    // and 300 already placed, 700 more may stand and 800 is refused. The sum can fail to fit, so
    // valid() is asked before the value is read.
    const Chips total = Chips(betOf(player.accountId)) + amount;
    if (!total.valid() || *total > balance(player)) {
        qCInfo(lcDealerTable) << "a bet of" << amount << "at table" << m_tableId << "is refused: beyond the balance";
        return Refusal{Places::invalidChip, "beyond the balance"};
    }
    return std::nullopt;
}

// Books the bet without checking it; the caller has already made sure of the pot, the amount and
// the balance. A repeated bet on a pot adds to the earlier one, and a player's first bet starts
// from six zeros.
void DealerTable::accept(const PortalPlaces::Player& player, qint32 pot, qint64 amount, const Teller& tell,
                         const Balance& balance)
{
    m_bets[player.accountId][static_cast<std::size_t>(pot - 1)] += amount;
    if (m_game == Game::taiXiu)
        return;
    // Sent after the booking, so that the user and the pot slots in the notice already include
    // this bet.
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
    // Removes the player's bets on all pots at once; there is no cancelling of a single pot.
    // Nothing removed means he had no bet.
    if (!m_bets.remove(player.accountId))
        return refused(cancelBet, Places::badRequest, "no bet to cancel");
    if (m_game == Game::taiXiu)
        return Places::reply(PortalTables::updatePeers, Places::success, {{QStringLiteral("type"), cancelBet}});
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
    // One test serves both directions: sitting down is refused to a player who has a seat,
    // standing up to one who has none. The dealer's own seat value also differs from standing, but
    // he was turned away above.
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

// Changes the seats and the dealer's fields together but tells nobody: each caller sends its own
// notice afterwards, with the list of users as it then is. A null holder gives the deal back to
// the house.
void DealerTable::seatDealer(PortalPlaces::Table& table, PortalPlaces::Player* holder)
{
    for (Player& present : table.players)
        if (present.seat == houseSeat) {
            // The last dealer goes back to a seat of the felt, or stands when none is free.
            present.seat = standing;
            present.seat = table.freeSeat();
            present.owner = false;
        }
    // Account id 0 stands for the house, and takeSeat reads it as a free dealer seat.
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
    // With a stake of 500 the player must have 100 x 500 = 50,000.
    if (!Chips::covers(balance(player), table.bet, dealerStakes))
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
    // At xocDia only pots 1 and 2 can be sold, which matches its limit of two. The other games
    // offer any of the six pots, up to three a match.
    const bool sellable = m_game == Game::xocDia ? (pot == 1 || pot == 2) : (pot >= 1 && pot <= pots);
    // Taking every pot rules out a later sale, just as a sale rules out taking every pot in all().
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
    // A pot has one buyer, the first to ask. Being in m_sold also proves that the pot lies between
    // 1 and 6, so this test has to come before the total is looked up by index.
    if (!m_sold.contains(pot) || m_buyers.contains(pot) || player.accountId == m_dealer)
        return refused(buyPot, Places::badRequest, "that pot is not for sale");
    // The buyer's balance must reach the money bet on the pot: with bets of 300 and 200 on it, he
    // needs at least 500. Nothing is paid here; the purchase is only recorded, for the match's end
    // to settle.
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
    // From here on sell refuses each pot, so this choice and a sale never stand together.
    m_tookAll = true;
    tell(Places::notice(tookAll, {{QStringLiteral("userId"), player.accountId}}));
    return answered();
}
