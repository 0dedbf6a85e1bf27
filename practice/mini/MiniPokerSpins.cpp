// Mini poker: a spin deals five cards of a fresh shuffle and pays their hand.
#include "MiniCardGames.h"

#include "PortalPlaces.h"

#include <QDateTime>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcMiniPoker, "practice.minipoker")

using Places = PortalPlaces;
}  // namespace

// Checks the account, the fund and the balance, deals, works out every change of money, and books
// them all at once. The history line, the fund win and the push to subscribers come after the
// booking, so a refused spin leaves no trace in them.
ScriptedReply MiniCardGames::spin(const PortalRequest& request, qint64 level)
{
    const QJsonObject refused{{Places::typeKey, play}};
    const std::optional<AccountBook::Account> account = m_book.find(m_sessions.usernameOf(request.sessionId));
    const qint64 pot = account ? potOf(miniPoker, level) : 0;
    if (!pot)
        return Places::reply(miniPoker, Places::badRequest, refused);
    // A balance equal to the stake is enough.
    if (account->gold < level) {
        qCInfo(lcMiniPoker) << "a spin is refused: its stake is beyond the balance";
        return Places::reply(miniPoker, shortOfChips, refused);
    }

    // The exchange empties the fixed hand as it is read, so it serves one spin, even if that spin
    // is then refused.
    const QList<PortalCard> cards = m_fixedPoker ? *std::exchange(m_fixedPoker, std::nullopt) : shuffled().mid(0, 5);
    const MiniCardRules::Hand hand = MiniCardRules::hand(cards);
    const bool royal = hand == MiniCardRules::Hand::Royal;
    // The fund takes 1 % of the stake; the royal hand takes the fund with that share, and the house seeds it again.
    const qint64 fundBefore = m_book.heldIn(pot);
    const Chips stake(level);
    // Whole division loses nothing at the levels 100, 1000 and 10000, which give 1, 10 and 100.
    const Chips share = Chips(level / 100);
    const Chips paid = stake * MiniCardRules::pays(hand);
    const Chips seed = royal ? stake * pokerSeed : Chips(0);
    const Chips win = paid + (royal ? Chips(fundBefore) + share : Chips(0));
    const Chips playerChange = win - stake;
    // The three changes must add up to zero. At level 100 a pair of kings pays 200: the player
    // gets +100, the house -101, the fund +1. A royal hand over a fund of 150000 wins 150001: the
    // player gets +149901, the house -99901, the fund -50000, which leaves it at its seed of
    // 100000.
    const Chips houseChange = stake - share - paid - seed;
    const Chips fundChange = royal ? seed - fundBefore : share;
    const Chips balance = Chips(account->gold) + playerChange;
    // Every amount is tested before it is read with `*`, and `balance` is known to be valid before
    // it is compared with the cap.
    if (!win.valid() || !playerChange.valid() || !houseChange.valid() || !fundChange.valid() || !balance.valid()
        || *balance > AccountBook::cap) {
        qCWarning(lcMiniPoker) << "a spin at" << level << "is refused: its money would not fit";
        return Places::reply(miniPoker, shortOfChips, refused);
    }
    // The player's entry comes first, and the reply takes his new balance from `totals->first()`,
    // so the order matters. Its last value is his net gain, or 0 when the spin loses.
    AccountBook::Settlement booking{pokerLobby, qint32(level), level,
                                    {{account->id, *playerChange, true, std::max<qint64>(*playerChange, 0)},
                                     {AccountBook::house, *houseChange, false}},
                                    0, AccountBook::Entry{AccountBook::potAccount(pot), *fundChange, false}};
    booking.takesFee = false;
    booking.potId = pot;
    booking.ticketStake = level;
    qint64 number = 0;
    const std::optional<QList<qint64>> totals = m_book.settleWithPot(booking, &number);
    if (!totals) {
        qCWarning(lcMiniPoker) << "a spin at" << level << "is not booked:" << m_book.error();
        return Places::reply(miniPoker, Places::badRequest, refused);
    }
    qCInfo(lcMiniPoker) << "spin" << number << "at" << level << "pays" << *win;
    // `add` is the whole win and `total` what is left after the stake: two pairs at level 100 give
    // 400 and 300.
    keep(account->id, miniPoker,
         {{QStringLiteral("bet"), level}, {QStringLiteral("add"), *win}, {QStringLiteral("total"), *playerChange}});
    if (royal) {
        m_fundWins[miniPoker].push_back({{QStringLiteral("displayName"), account->displayName},
                                         {QStringLiteral("time"), QDateTime::currentDateTime().toString(
                                                                      QStringLiteral("dd/MM HH:mm:ss"))},
                                         {QStringLiteral("bet"), level},
                                         {QStringLiteral("win"), *win}});
        while (qsizetype(m_fundWins[miniPoker].size()) > historyShown)
            m_fundWins[miniPoker].pop_front();
    }
    // Must follow the booking, since the fund is read from the book again; after a royal hand
    // subscribers see the new seed.
    tellFund(miniPoker, level);

    QJsonArray shown;
    for (const PortalCard& card : cards)
        shown.append(MiniCardRules::toJson(card));
    return Places::reply(miniPoker, Places::success,
                         {{Places::typeKey, play},
                          {QStringLiteral("cards"), shown},
                          {QStringLiteral("chips"), totals->first()},
                          {QStringLiteral("winChips"), *win},
                          {QStringLiteral("isWinJackpot"), royal},
                          {QStringLiteral("jackpot"), m_book.heldIn(pot)}});
}
