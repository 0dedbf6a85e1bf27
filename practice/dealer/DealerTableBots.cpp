// The portal's own players at a dealer table: their bets through a match,
// and the dealer seat's sales, purchases and leaving when a bot holds it.
#include "DealerTableParts.h"

#include <algorithm>
#include <utility>

using namespace DealerTableParts;
using namespace std::chrono_literals;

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

// The bots

bool DealerTable::botBet(PortalPlaces::Table& table, const Teller& tell, const Balance& balance)
{
    if (m_state != betState())
        return false;
    // A bot whose bet was ordered for this match places that one alone, so that a road knows his result.
    QList<Player*> bots;
    for (Player& present : table.players)
        if (present.bot && present.seat >= 0 && !m_ordered.contains(present.accountId))
            bots << &present;
    if (bots.isEmpty())
        return false;
    const Player& bot = *bots[dice().bounded(static_cast<int>(bots.size()))];
    const Chips chip = Chips(table.bet) * chipSteps[dice().bounded(static_cast<int>(chipSteps.size()))];
    const Chips total = Chips(betOf(bot.accountId)) + chip;
    if (!total.valid() || *total > balance(bot))
        return false;
    accept(bot, 1 + static_cast<qint32>(dice().bounded(potCount())), *chip, tell, balance);
    return true;
}

std::optional<QString> DealerTable::orderBotBet(PortalPlaces::Table& table, qint32 accountId, qint32 pot,
                                               qint64 amount, const Teller& tell, const Balance& balance)
{
    const Player* bot = nullptr;
    for (const Player& present : table.players)
        if (present.accountId == accountId && present.bot && present.seat >= 0)
            bot = &present;
    if (!bot)
        return QStringLiteral("no bot of the portal's sits there");
    if (pot < 1 || pot > potCount() || amount <= 0)
        return QStringLiteral("no such pot or bet");
    if (m_state != betState()) {
        m_orderedBets.append({accountId, pot, amount});
        return std::nullopt;
    }
    if (const std::optional<Refusal> refusal = betRefusal(*bot, pot, amount, balance))
        return QString::fromUtf8(refusal->why);
    m_ordered.insert(accountId);
    accept(*bot, pot, amount, tell, balance);
    return std::nullopt;
}

void DealerTable::placeOrderedBets(PortalPlaces::Table& table, const Teller& tell, const Balance& balance)
{
    for (const OrderedBet& ordered : std::exchange(m_orderedBets, {})) {
        const auto bot = std::find_if(table.players.cbegin(), table.players.cend(), [&](const Player& present) {
            return present.accountId == ordered.accountId && present.bot && present.seat >= 0;
        });
        const std::optional<Refusal> refusal =
            bot == table.players.cend() ? std::optional(Refusal{Places::badRequest, "the bot has left his seat"})
                                        : betRefusal(*bot, ordered.pot, ordered.amount, balance);
        if (refusal) {
            qCInfo(lcDealerTable) << "an ordered bet of" << ordered.amount << "on pot" << ordered.pot << "at table"
                                  << m_tableId << "is refused:" << refusal->why;
            continue;
        }
        m_ordered.insert(ordered.accountId);
        accept(*bot, ordered.pot, ordered.amount, tell, balance);
    }
}

void DealerTable::botsBeforeTheMatch(PortalPlaces::Table& table, const Teller& tell, const Balance& balance)
{
    // One match in four a seated bot takes a free dealer seat, when another stays to bet.
    const auto seatedBots = std::count_if(table.players.cbegin(), table.players.cend(),
                                          [](const Player& present) { return present.bot && present.seat >= 0; });
    if (m_dealer != 0 || seatedBots < 2 || dice().bounded(4) != 0)
        return;
    for (Player& present : table.players)
        if (present.bot && present.seat >= 0 && Chips::covers(balance(present), table.bet, dealerStakes)) {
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
