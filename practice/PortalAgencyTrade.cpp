/*
 * Answers agency trade requests from players and carries out the operator's commands on buy
 * orders. The constructor registers one handler per request kind, and each handler leads into
 * traded(), which picks the method for the kind. A purchase is only placed by buy(); its Xu move
 * when confirm() settles the order, or it ends in reject(). A sale takes two requests: sell()
 * places the order and sends a code, then code() checks that code and settles. The two share
 * m_sales, keyed by transaction id, while m_voided counts spoiled codes per user and day.
 */
#include "PortalAgencyTrade.h"

#include "AgencyReplies.h"
#include "OneTimeCodes.h"
#include "PortalAgencies.h"
#include "PlayerProfiles.h"
#include "PortalPlaces.h"
#include "PortalSessions.h"

#include <QUuid>

using namespace AgencyReplies;

PortalAgencyTrade::PortalAgencyTrade(const Parts& parts) : m_parts(parts)
{
    // The handler captures type by value because the loop variable changes, and it captures this,
    // so the object must outlive every request that can still reach it.
    for (const int type : {agentDetail, buyHistory, buyOrder, sellHistory, sellOrder, sellCode, giving, countries,
                           countryAgencies, currencies, sellAtOnce})
        parts.requests.answer(type, [this, type](const QString& username, const QJsonObject& body) {
            return traded(type, username, body);
        });
}

// Multiplying by 10 brings the rate's thousandths to the fee's ten-thousandths, so one integer
// division does the whole sum. For 100,000 money at rate 1,000 and fee 200: 1,000,000,000 / 10,200
// = 98,039, the fraction dropped.
std::optional<qint64> PortalAgencyTrade::xuFor(qint64 money, qint64 rateThousandths, qint64 feeTenThousandths)
{
    qint64 scaled = 0, divisor = 0;
    // With the fee held at zero or more, the divisor is at least 10,000, so the division below
    // cannot meet zero.
    if (money < 0 || rateThousandths <= 0 || feeTenThousandths < 0
        || __builtin_mul_overflow(money, rateThousandths, &scaled) || __builtin_mul_overflow(scaled, qint64(10), &scaled)
        || __builtin_add_overflow(qint64(10'000), feeTenThousandths, &divisor))
        return std::nullopt;
    return scaled / divisor;
}

// An amount of 20,000 at 250 ten-thousandths gives 5,000,000 / 10,000 = 500. Amounts too small for
// a whole unit give 0, not an empty result.
std::optional<qint64> PortalAgencyTrade::shareOf(qint64 amount, qint64 tenThousandths)
{
    qint64 product = 0;
    if (amount < 0 || tenThousandths < 0 || __builtin_mul_overflow(amount, tenThousandths, &product))
        return std::nullopt;
    return product / 10'000;
}

std::optional<qint64> PortalAgencyTrade::moneyFor(qint64 xu, qint64 rateThousandths)
{
    qint64 scaled = 0;
    // The rate is the divisor here, so zero is refused along with negatives. For 19,500 Xu at rate
    // 1,200: 19,500,000 / 1,200 = 16,250.
    if (xu < 0 || rateThousandths <= 0 || __builtin_mul_overflow(xu, qint64(1000), &scaled))
        return std::nullopt;
    return scaled / rateThousandths;
}

// Sessions are looked up by user name and orders carry account ids, so the profile bridges the
// two. An account without a profile counts as not connected.
qint32 PortalAgencyTrade::sessionOf(qint32 accountId) const
{
    const std::optional<PlayerProfiles::Profile> profile = m_parts.profiles.byId(accountId);
    return profile ? m_parts.sessions.sessionOf(profile->username) : 0;
}

std::optional<PortalAgencyTrade::Agency> PortalAgencyTrade::agency(qint32 accountId) const
{
    // Calling an empty std::function would throw, so an unset list source counts as no agencies.
    // The list is asked for anew on each lookup, which lets changed rates apply to the next order.
    for (const Agency& each : m_parts.agencies ? m_parts.agencies() : QList<Agency>{})
        if (each.accountId == accountId)
            return each;
    return std::nullopt;
}

void PortalAgencyTrade::tell(qint32 session, qint64 total, qint64 change, const QString& message)
{
    if (session == 0)
        return;
    // The message goes out before the balance notice. With an empty message only the balance is
    // sent.
    if (!message.isEmpty())
        m_parts.server.pushTo(session, PortalPlaces::notice(generalMessage, {{QStringLiteral("type"), 0},
                                                                             {QStringLiteral("title"), QStringLiteral("Thông báo")},
                                                                             {QStringLiteral("message"), message}}));
    m_parts.server.pushTo(session, PortalPlaces::notice(moneyChanged, {{QStringLiteral("total"), total},
                                                                       {QStringLiteral("change"), change},
                                                                       {QStringLiteral("type"), AccountBook::agencyTrade}}));
}

ScriptedReply PortalAgencyTrade::traded(int type, const QString& username, const QJsonObject& body)
{
    // These kinds read nothing of the player's own, so they are answered before the account lookup
    // and work even when no account is found.
    switch (type) {
    case countries:
    case countryAgencies:
    case currencies:
        return directory(type, body);
    case agentDetail:
        return detail(body);
    default:
        break;
    }
    const std::optional<AccountBook::Account> account = m_parts.accounts.find(username);
    if (!account)
        return reply(type, false, QStringLiteral("Bạn chưa đăng nhập"));
    const qint32 session = m_parts.sessions.sessionOf(username);
    switch (type) {
    case buyHistory:
    case sellHistory:
        return history(type, account->id);
    case buyOrder:
        return buy(*account, body);
    case sellOrder:
        return sell(*account, body);
    case sellCode:
        return code(session, *account, body);
    case giving:
        return give(session, *account, body);
    // Of the kinds registered in the constructor, only sellAtOnce has no case in either switch, so
    // it lands here. A newly registered kind needs its own case or it would be treated as a sale.
    default:
        return sellNow(session, *account, body);
    }
}

// Places a waiting order and moves no Xu, which is why the reply's new_gold is the balance the
// account already had.
ScriptedReply PortalAgencyTrade::buy(const AccountBook::Account& account, const QJsonObject& body)
{
    const std::optional<Agency> seller = agency(body.value(QLatin1String("agent_id")).toInt());
    if (!seller || !seller->canBuy)
        return reply(buyOrder, false, QStringLiteral("Đại lý không bán Xu"));
    const std::optional<qint64> money = wholeAmount(body);
    const std::optional<qint64> xu = money ? xuFor(*money, seller->cashInRate, seller->cashInFee) : std::nullopt;
    if (!xu)
        return reply(buyOrder, false, QStringLiteral("Số tiền không hợp lệ"));
    // The minimum applies to the Xu received, not the money paid: 10,000 money at rate 1,000 and
    // fee 200 brings 9,803 Xu and is refused.
    if (*xu < smallest)
        return reply(buyOrder, false, QStringLiteral("Số Xu mua tối thiểu là %1 Xu").arg(grouped(smallest)));
    AccountBook::AgencyOrder order{.accountId = account.id, .agencyId = seller->accountId, .buy = true,
                                   .request = requestOf(body, account.id), .amount = *xu, .money = *money};
    const std::optional<AccountBook::AgencyOrder> placed = m_parts.accounts.placeAgencyOrder(order);
    if (!placed)
        return reply(buyOrder, false, QStringLiteral("Không đặt được lệnh mua, vui lòng thử lại"));
    // The figures come from the order the book returned, not from the one built above, so the
    // answer matches what is stored. The three-argument arg() fills its places in one pass, so a
    // percent sign in a currency name is not taken for a placeholder.
    const QString message = QStringLiteral("Lệnh mua #%1: chuyển %2 %3, nhận %4 Xu")
                                .arg(placed->id)
                                .arg(grouped(placed->money), seller->currencyName, grouped(placed->amount));
    return reply(buyOrder, true, message,
                 QJsonObject{{QStringLiteral("amount"), placed->amount}, {QStringLiteral("amount_change"), placed->money},
                             {QStringLiteral("new_gold"), account.gold}});
}

// An empty result means the command is not one of these; once the words match, problems come back
// as text starting with "fail:".
std::optional<QString> PortalAgencyTrade::perform(const QString& command, const QStringList& words)
{
    if (command != QLatin1String("agency") || words.size() != 2
        || (words[0] != QLatin1String("confirm") && words[0] != QLatin1String("reject")))
        return std::nullopt;
    bool ok = words[1] == QLatin1String("last");
    // The word last skips number parsing, and toLongLong sets ok to false on anything that is not
    // a whole number. An order id of 0 stands for none waiting.
    const qint64 orderId = ok ? m_parts.accounts.lastWaitingAgencyOrder(true) : words[1].toLongLong(&ok);
    if (!ok)
        return QStringLiteral("fail: agency confirm and reject take an order number or last");
    if (orderId == 0)
        return QStringLiteral("fail: no buy order waits");
    return words[0] == QLatin1String("confirm") ? confirm(orderId) : reject(orderId);
}

QString PortalAgencyTrade::confirm(qint64 orderId)
{
    const std::optional<AccountBook::AgencyOrder> order = m_parts.accounts.agencyOrder(orderId);
    if (!order || !order->buy)
        return QStringLiteral("fail: no buy order %1").arg(orderId);
    // The agency is looked up only for its name in the message, so an agency that has left the
    // list does not stop the confirmation.
    const std::optional<Agency> seller = agency(order->agencyId);
    AccountBook::Moved moved;
    // The player's gain and the agency's loss are equal and cancel out: an order of 98,039 books
    // +98,039 and -98,039.
    switch (m_parts.accounts.settleAgencyOrder(orderId, {{order->accountId, order->amount}, {order->agencyId, -order->amount, false}},
                                               &moved)) {
    case AccountBook::MoveResult::Repeat:
        return QStringLiteral("fail: order %1 was booked before").arg(orderId);
    case AccountBook::MoveResult::Refused:
        // The order was read before settling, so its status tells the two refusals apart: still
        // waiting means the agency's side failed, anything else means the order had already ended.
        return order->status == AccountBook::AgencyOrder::Waiting
                   ? QStringLiteral("fail: the agency cannot pay order %1").arg(orderId)
                   : QStringLiteral("fail: order %1 waits no more").arg(orderId);
    case AccountBook::MoveResult::Booked:
        break;
    }
    // Sent only after the booking. A player who is offline gets no notice, yet the order stays
    // booked and the command still reports ok.
    tell(sessionOf(order->accountId), moved.gold, order->amount,
         QStringLiteral("Đại lý %1 đã xác nhận lệnh mua #%2: +%3 Xu")
             .arg(seller ? seller->nickName : QString(), QString::number(orderId), grouped(order->amount)));
    return QStringLiteral("ok");
}

QString PortalAgencyTrade::reject(qint64 orderId)
{
    const std::optional<AccountBook::AgencyOrder> order = m_parts.accounts.agencyOrder(orderId);
    // Closing comes last in the chain, so a sell order or an unknown number is turned away before
    // anything is changed.
    if (!order || !order->buy || !m_parts.accounts.closeAgencyOrder(orderId))
        return QStringLiteral("fail: no buy order %1 waits").arg(orderId);
    // No balance notice goes with this message, since a waiting buy order has taken nothing from
    // the player.
    if (const qint32 session = sessionOf(order->accountId))
        m_parts.server.pushTo(session, PortalPlaces::notice(generalMessage,
                                                            {{QStringLiteral("type"), 0},
                                                             {QStringLiteral("title"), QStringLiteral("Thông báo")},
                                                             {QStringLiteral("message"),
                                                              QStringLiteral("Lệnh mua #%1 đã bị đại lý từ chối").arg(orderId)}}));
    return QStringLiteral("ok");
}

int PortalAgencyTrade::voidedToday(const QString& username) const
{
    // A count from an earlier day reads as 0, so nothing has to clear the table at midnight. An
    // absent user yields a null date, which never equals today.
    const auto voided = m_voided.value(username.toLower());
    return voided.first == QDate::currentDate() ? voided.second : 0;
}

ScriptedReply PortalAgencyTrade::sell(const AccountBook::Account& account, const QJsonObject& body)
{
    const std::optional<Agency> buyer = agency(body.value(QLatin1String("agent_id")).toInt());
    if (!buyer || !buyer->canSell)
        return reply(sellOrder, false, QStringLiteral("Đại lý không mua Xu"));
    const std::optional<qint64> amount = wholeAmount(body);
    if (!amount || *amount < smallest)
        return reply(sellOrder, false, QStringLiteral("Số Xu bán tối thiểu là %1 Xu").arg(grouped(smallest)));
    // This only compares; the Xu are not set aside. The balance can still fall before the code
    // arrives, and code() handles that refusal.
    if (*amount > account.gold)
        return reply(sellOrder, false, QStringLiteral("Số Xu của bạn không đủ để bán"));
    // Checked before an order is placed or a code sent, so a locked-out seller causes neither. The
    // reply carries i_lock and the count for the client.
    if (voidedToday(account.username) >= voidedCodesAllowed)
        return reply(sellOrder, true, QStringLiteral("Bạn đã nhập sai mã OTP quá nhiều lần hôm nay, vui lòng thử lại vào ngày mai"),
                     QJsonObject{{QStringLiteral("i_lock"), true}, {QStringLiteral("otp_input_count"), voidedCodesAllowed}});
    const QString verified = m_parts.profiles.verifiedMobile(account.id);
    const std::optional<PlayerProfiles::Profile> profile = m_parts.profiles.byId(account.id);
    // A verified number takes precedence over the one in the profile, which serves only when none
    // is verified.
    const QString mobile = !verified.isEmpty() ? verified : profile ? profile->mobile : QString();
    if (mobile.isEmpty())
        return reply(sellOrder, false, QStringLiteral("Tài khoản chưa có số điện thoại"));
    if (m_parts.codes.tooMany(account.username))
        return reply(sellOrder, false, QStringLiteral("Bạn đã yêu cầu quá nhiều mã, vui lòng thử lại sau"));
    // The fee is taken in Xu first and only the rest is converted. Selling 20,000 at fee 250 and
    // rate 1,200 leaves 19,500 Xu, worth 16,250.
    const std::optional<qint64> fee = shareOf(*amount, buyer->cashOutFee);
    const std::optional<qint64> money = fee ? moneyFor(*amount - *fee, buyer->cashOutRate) : std::nullopt;
    if (!fee || !money)
        return reply(sellOrder, false, QStringLiteral("Không đặt được lệnh bán, vui lòng thử lại"));
    // One id serves as the order's request id, the key in m_sales and the trans_id the client must
    // send back with its code.
    const QString transId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const std::optional<AccountBook::AgencyOrder> placed = m_parts.accounts.placeAgencyOrder(
        {.accountId = account.id, .agencyId = buyer->accountId, .buy = false, .request = transId, .amount = *amount,
         .money = money.value_or(0), .fee = fee.value_or(0)});
    if (!placed)
        return reply(sellOrder, false, QStringLiteral("Không đặt được lệnh bán, vui lòng thử lại"));
    // The code goes out only once the order exists, so a failed placement sends nothing to the
    // phone.
    m_parts.codes.issue(account.username, mobile);
    m_sales.insert(transId, {account.username, placed->id});
    return reply(sellOrder, true,
                 QStringLiteral("Mã xác nhận đã được gửi tới số điện thoại ***%1. Bán %2 Xu cho đại lý %3, nhận %4 %5")
                     .arg(mobile.right(3), grouped(*amount), buyer->nickName, grouped(*money), buyer->currencyName),
                 QJsonObject{{QStringLiteral("trans_id"), transId}, {QStringLiteral("i_lock"), false},
                             {QStringLiteral("otp_input_count"), voidedToday(account.username)},
                             {QStringLiteral("amount"), *amount}, {QStringLiteral("agent_id"), buyer->accountId},
                             {QStringLiteral("type"), sellOrder}});
}

ScriptedReply PortalAgencyTrade::code(qint32 session, const AccountBook::Account& account, const QJsonObject& body)
{
    const QString transId = body.value(QLatin1String("trans_id")).toString();
    const auto sale = m_sales.constFind(transId);
    // A sale is its seller's own: another's transaction is refused like a wrong code.
    if (sale == m_sales.cend() || sale->username.compare(account.username, Qt::CaseInsensitive) != 0)
        return reply(sellCode, false, QStringLiteral("Giao dịch không tồn tại hoặc đã hết hạn"));
    // Copied out because removing the sale from m_sales invalidates the iterator, and endSale
    // still needs the number afterwards.
    const qint64 orderId = sale->orderId;
    const std::optional<AccountBook::AgencyOrder> order = m_parts.accounts.agencyOrder(orderId);
    // Ends the sale on both sides, dropping the pending entry and closing the order, so a failed
    // sale leaves no order waiting.
    const auto endSale = [&](const QString& why) {
        m_sales.remove(transId);
        m_parts.accounts.closeAgencyOrder(orderId);
        return reply(sellCode, false, why);
    };
    if (!order)
        return endSale(QStringLiteral("Giao dịch không tồn tại hoặc đã hết hạn"));
    switch (m_parts.codes.take(account.username, body.value(QLatin1String("otp")).toString().trimmed())) {
    case OneTimeCodes::Check::NoCode:
        return endSale(QStringLiteral("Mã OTP đã hết hạn, vui lòng bán lại"));
    case OneTimeCodes::Check::Wrong:
        // After a wrong code, an empty last() means the code itself is gone, so this sale ends and
        // the day's count rises. While a code remains, the sale stays open for another try.
        if (m_parts.codes.last(account.username).isEmpty()) {
            auto& voided = m_voided[account.username.toLower()];
            // voidedToday() ignores an older date, so the first spoiled code of a new day stores 1
            // whatever was there before.
            voided = {QDate::currentDate(), voidedToday(account.username) + 1};
            return endSale(QStringLiteral("Mã OTP đã bị huỷ do nhập sai quá nhiều lần"));
        }
        return reply(sellCode, false, QStringLiteral("Mã OTP không đúng"));
    case OneTimeCodes::Check::Accepted:
        break;
    }
    // Removed before booking, so the same transaction id cannot reach the settlement a second
    // time.
    m_sales.remove(transId);
    qint64 received = 0;
    if (__builtin_sub_overflow(order->amount, order->fee, &received))
        return endSale(QStringLiteral("Giao dịch không hợp lệ"));
    AccountBook::Moved moved;
    // The entries sum to zero: for 20,000 Xu with a fee of 500, the seller loses 20,000, the
    // agency takes 19,500 and the house 500.
    const QList<AccountBook::Entry> entries{{account.id, -order->amount},
                                            {order->agencyId, received, false},
                                            {AccountBook::house, order->fee, false}};
    if (m_parts.accounts.settleAgencyOrder(orderId, entries, &moved) == AccountBook::MoveResult::Refused)
        return endSale(QStringLiteral("Số Xu của bạn không đủ để bán"));
    // No message is passed, as the reply below already tells the seller what happened; only the
    // balance notice is pushed.
    tell(session, moved.gold, -order->amount);
    return reply(sellCode, true, QStringLiteral("Bán thành công %1 Xu, đại lý sẽ chuyển %2 vào tài khoản ngân hàng của bạn")
                                     .arg(grouped(order->amount), grouped(order->money)),
                 QJsonObject{{QStringLiteral("new_gold"), moved.gold}, {QStringLiteral("amount"), order->amount},
                             {QStringLiteral("service_fee"), order->fee}});
}
