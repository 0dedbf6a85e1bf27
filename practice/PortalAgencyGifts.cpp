/*
 * Answers the listing requests of the agency trade and books two kinds of Xu movement, gifts and
 * immediate sales. Both movements take the same path: look for an earlier booking under the
 * request's reference, check the amount, book through the AccountBook, tell the session the new
 * balance, then reply. The reference is what keeps a request sent twice from moving Xu twice, so
 * the lookup has to come before the balance checks. The agencies come through m_parts.agencies,
 * and portalAgencies() turns the portal's own list into the shape used here.
 */
#include "AgencyReplies.h"
#include "PlayerProfiles.h"
#include "PortalAgencyTrade.h"

#include <QJsonArray>
#include <QTimeZone>

// The agency's lists (the directory by country, an agency's record, a
// player's orders), a gift to another player and a sale by the directory's
// form, which books at once.

using namespace AgencyReplies;

// Turns the portal's fractions into whole numbers: rates in thousandths, so 1.0 becomes 1000, and
// fees in ten-thousandths, so 0.02 becomes 200. Rounding matters because 0.02 has no exact binary
// form and cutting off the fraction could lose a unit. All of them are placed in the first country
// of countryList(), so that list must not be empty and its first entry decides where they appear.
QList<PortalAgencyTrade::Agency> PortalAgencyTrade::portalAgencies()
{
    QList<Agency> list;
    for (const PortalAgencies::Agency& each : PortalAgencies::agencies())
        list << Agency{.accountId = each.id,
                       .country = countryList().front().id,
                       .nickName = each.nickname.isEmpty() ? each.name : each.nickname,
                       .currencyName = QStringLiteral("VNĐ"),
                       .cashInRate = qRound64(PortalAgencies::rate * 1000),
                       .cashOutRate = qRound64(PortalAgencies::rate * 1000),
                       .cashInFee = qRound64(PortalAgencies::fee * 10'000),
                       .cashOutFee = qRound64(PortalAgencies::fee * 10'000),
                       .canBuy = each.canBuy,
                       .canSell = each.canSell,
                       .record = PortalAgencies::record(each)};
    return list;
}

const QList<PortalAgencyTrade::Country>& PortalAgencyTrade::countryList()
{
    static const QList<Country> list{{1, QStringLiteral("Việt Nam")}, {2, QStringLiteral("Campuchia")}};
    return list;
}

// These rates are only shown in the directory; a sale in sellNow() is priced by the agency's own
// cashOutRate.
const QList<PortalAgencyTrade::Currency>& PortalAgencyTrade::currencyList()
{
    static const QList<Currency> list{{QStringLiteral("VND"), QStringLiteral("VNĐ"), 1, 1},
                                      {QStringLiteral("KHR"), QStringLiteral("Riel"), 6, 6}};
    return list;
}

// One method for three lists: countries, currencies and, for any other type, the agencies of one
// country. A country's id goes out under agent_id and is matched here against parent_id. A missing
// parent_id reads as 0, which no listed country uses, so the result is an empty list and not an
// error.
ScriptedReply PortalAgencyTrade::directory(int type, const QJsonObject& body) const
{
    QJsonArray rows;
    if (type == countries) {
        for (const Country& country : countryList())
            rows << QJsonObject{{QStringLiteral("agent_id"), country.id}, {QStringLiteral("name"), country.name}};
    } else if (type == currencies) {
        for (const Currency& currency : currencyList())
            rows << QJsonObject{{QStringLiteral("currency"), currency.code},
                                {QStringLiteral("currency_name"), currency.name},
                                {QStringLiteral("user_cashin_rate"), currency.cashInRate},
                                {QStringLiteral("user_cashout_rate"), currency.cashOutRate}};
    } else {
        const qint32 country = body.value(QLatin1String("parent_id")).toInt();
        // The source of agencies is optional: when none is set, an empty list stands in, since
        // calling an empty std::function would throw.
        for (const Agency& each : m_parts.agencies ? m_parts.agencies() : QList<Agency>{})
            if (each.country == country)
                rows << each.record;
    }
    return reply(type, true, {}, rows);
}

ScriptedReply PortalAgencyTrade::detail(const QJsonObject& body) const
{
    const std::optional<Agency> found = agency(body.value(QLatin1String("agent_id")).toInt());
    if (!found)
        return reply(agentDetail, false, QStringLiteral("Không tìm thấy đại lý"));
    return reply(agentDetail, true, {}, found->record);
}

// Only buyHistory asks for purchases; any other type lists sales. The book is asked for at most
// historyLength orders.
ScriptedReply PortalAgencyTrade::history(int type, qint32 accountId) const
{
    // Indexed by the order's status number, so the texts must keep the order of those numbers.
    static const QString statuses[] = {QStringLiteral("Chờ đại lý xác nhận"), QStringLiteral("Thành công"),
                                       QStringLiteral("Đã huỷ")};
    QJsonArray rows;
    for (const AccountBook::AgencyOrder& order : m_parts.accounts.agencyOrdersOf(accountId, type == buyHistory, historyLength)) {
        // An order outlives its agency's place in the list: if the agency is no longer found, the
        // row is still shown with an empty name and currency.
        const std::optional<Agency> dealer = agency(order.agencyId);
        // The three values go in with a single arg() call, which replaces all markers in one pass,
        // so a marker-like text inside a value is not replaced again.
        const QString side = order.buy ? QStringLiteral("Mua %1 Xu, chuyển %2 %3")
                                       : QStringLiteral("Bán %1 Xu, nhận %2 %3");
        // The description clamps the status to 0..2 to stay inside the array, so a status of 5
        // would read as the last text; the status field itself carries the number unchanged.
        rows << QJsonObject{{QStringLiteral("date"), order.placedAt.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"))},
                            {QStringLiteral("trans_id"), QString::number(order.id)},
                            {QStringLiteral("amount"), order.amount},
                            {QStringLiteral("amount_vnd"), order.money},
                            {QStringLiteral("sevice_fee"), order.fee},
                            {QStringLiteral("status"), order.status},
                            {QStringLiteral("success"), order.status == AccountBook::AgencyOrder::Done},
                            {QStringLiteral("description"),
                             side.arg(grouped(order.amount), grouped(order.money), dealer ? dealer->currencyName : QString())
                                 + QStringLiteral(" · ") + statuses[qBound(0, order.status, 2)]},
                            {QStringLiteral("agent"), QJsonObject{{QStringLiteral("nick_name"),
                                                                   dealer ? dealer->nickName : QString()}}}};
    }
    return reply(type, true, {}, rows);
}

// The recipient needs both a profile and an account in the book, and cannot be the giver. The
// giver pays the full amount and the fee comes out of what the recipient gets.
ScriptedReply PortalAgencyTrade::give(qint32 session, const AccountBook::Account& account, const QJsonObject& body)
{
    const qint32 to = body.value(QLatin1String("user_id")).toInt();
    const std::optional<PlayerProfiles::Profile> recipient = m_parts.profiles.byId(to);
    if (!recipient || to == account.id || !m_parts.accounts.find(recipient->username))
        return reply(giving, false, QStringLiteral("Người nhận không tồn tại"));
    const std::optional<qint64> amount = wholeAmount(body);
    const QString reference = requestOf(body, account.id);
    // A gift sent again is answered as it was first, whatever the balance has become since.
    const std::optional<AccountBook::Moved> before = m_parts.accounts.movedBy(QStringLiteral("agency-gift"), reference);
    if (!amount || *amount <= 0)
        return reply(giving, false, QStringLiteral("Số Xu tặng phải lớn hơn 0"));
    // Skipped for a repeat. With 1000 Xu and a gift of 800, 200 remain; the same request sent
    // again would fail here on 800 > 200 although the gift had gone through.
    if (!before && *amount > account.gold)
        return reply(giving, false, QStringLiteral("Số Xu của bạn không đủ để tặng"));
    const std::optional<qint64> fee = shareOf(*amount, m_parts.givingFee);
    if (!fee)
        return reply(giving, false, QStringLiteral("Số Xu tặng không hợp lệ"));
    // Taking the fee off by subtraction makes the three movements add up to zero whatever way the
    // share was rounded: with a fee of 20, a gift of 1000 books -1000, +980 and +20.
    const qint64 received = *amount - *fee;
    AccountBook::Moved moved;
    const auto result = m_parts.accounts.moveAmong(QStringLiteral("agency-gift"), reference,
                                                   {{account.id, -*amount}, {to, received}, {AccountBook::house, *fee, false}},
                                                   AccountBook::agencyGift, &moved);
    // This can still happen after the check above, because account is a copy read before the call
    // and the balance may have changed since.
    if (result == AccountBook::MoveResult::Refused)
        return reply(giving, false, QStringLiteral("Số Xu của bạn không đủ để tặng"));
    // Only a fresh booking is announced. A repeat skips this and goes straight to the success
    // reply, so neither player sees the change counted twice.
    if (result == AccountBook::MoveResult::Booked) {
        tell(session, moved.gold, -*amount);
        // moved.gold is the giver's balance, so the recipient's has to be read from the book after
        // the booking.
        if (const std::optional<AccountBook::Account> now = m_parts.accounts.find(recipient->username))
            tell(sessionOf(to), now->gold, received);
    }
    return reply(giving, true,
                 QStringLiteral("Tặng thành công %1 Xu cho %2, người nhận được %3 Xu")
                     .arg(grouped(*amount), recipient->displayName, grouped(received)),
                 QJsonObject{{QStringLiteral("new_gold"), moved.gold}, {QStringLiteral("amount"), *amount},
                             {QStringLiteral("service_fee"), *fee}});
}

ScriptedReply PortalAgencyTrade::sellNow(qint32 session, const AccountBook::Account& account, const QJsonObject& body)
{
    const std::optional<Agency> buyer = agency(body.value(QLatin1String("agent_id")).toInt());
    // canSell is seen from the player's side: it says whether he can sell to this agency. The
    // third portal agency has canBuy true and canSell false, so it is refused here.
    if (!buyer || !buyer->canSell)
        return reply(sellAtOnce, false, QStringLiteral("Đại lý không mua Xu"));
    const std::optional<qint64> amount = wholeAmount(body);
    const QString request = requestOf(body, account.id);
    qint64 left = 0;
    // A sale sent again is answered as it was first, whatever the balance has become since.
    if (const std::optional<AccountBook::AgencyOrder> first = m_parts.accounts.agencyOrder(account.id, false, request))
        return first->status == AccountBook::AgencyOrder::Done ? soldReply(*first, *buyer)
                                                               : reply(sellAtOnce, false, QStringLiteral("Lệnh bán đã bị huỷ"));
    if (!amount || *amount < smallest)
        return reply(sellAtOnce, false, QStringLiteral("Số Xu phải từ %1 Xu!").arg(grouped(smallest)));
    if (*amount > account.gold)
        return reply(sellAtOnce, false, QStringLiteral("Số Xu không đủ để thực hiện!"));
    // The builtin stores the difference in left and returns true on overflow, in which case left
    // is not to be relied on and the sale is refused. With a floor of 100, say, a balance of 1000
    // allows a sale of at most 900.
    if (__builtin_sub_overflow(account.gold, *amount, &left) || left < leftAfterSale)
        return reply(sellAtOnce, false, QStringLiteral("Số Xu sau khi bán phải từ %1 Xu!").arg(grouped(leftAfterSale)));
    // Without a price no order is placed, and both that and a failed placing end in the same
    // refusal below.
    const std::optional<qint64> money = moneyFor(*amount, buyer->cashOutRate);
    const std::optional<AccountBook::AgencyOrder> order =
        money ? m_parts.accounts.placeAgencyOrder({.accountId = account.id, .agencyId = buyer->accountId, .buy = false,
                                                   .request = request, .amount = *amount, .money = *money})
              : std::nullopt;
    if (!order)
        return reply(sellAtOnce, false, QStringLiteral("Không đặt được lệnh bán, vui lòng thử lại"));
    // The order is placed before the Xu moves because settling needs its id. The two movements
    // cancel out, with no fee leg as in a gift. If settling does not book, the order already
    // exists, so it is closed before the refusal goes out.
    AccountBook::Moved moved;
    if (m_parts.accounts.settleAgencyOrder(order->id, {{account.id, -order->amount}, {buyer->accountId, order->amount, false}},
                                           &moved)
        != AccountBook::MoveResult::Booked) {
        m_parts.accounts.closeAgencyOrder(order->id);
        return reply(sellAtOnce, false, QStringLiteral("Số Xu không đủ để thực hiện!"));
    }
    tell(session, moved.gold, -order->amount);
    return soldReply(*order, *buyer);
}

// Used for a new sale and for its repeat, with the figures taken from the order and not from the
// request, so both tell the same amounts. The data here is the bare order id, not an object as in
// the gift's reply.
ScriptedReply PortalAgencyTrade::soldReply(const AccountBook::AgencyOrder& order, const Agency& buyer)
{
    return reply(sellAtOnce, true,
                 QStringLiteral("Bán thành công %1 Xu cho đại lý %2, nhận %3 %4")
                     .arg(grouped(order.amount), buyer.nickName, grouped(order.money), buyer.currencyName),
                 static_cast<qint64>(order.id));
}
