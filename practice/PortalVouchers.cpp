/*
 * Serves three web routes: a player's payment history, the voucher rate, and the exchange of his
 * gold for vouchers. History and exchange first turn the form and token into a username, then into
 * an account in the book, and stop with the bad-session text if either is missing. Each answer
 * carries code 200, and the "status" in its JSON body, 0 or 1, tells success from failure. The
 * exchange checks the count, the balance left and the request's reference before the book is
 * touched, and tells the player's open session only after a fresh booking.
 */
#include "PortalVouchers.h"

#include "Chips.h"
#include "PortalPayload.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QUuid>
#include <algorithm>

namespace {
Q_LOGGING_CATEGORY(lcVouchers, "practice.vouchers")

QByteArray reply(int status, const QString& message, const QJsonValue& data = {})
{
    QJsonObject body{{QStringLiteral("status"), status}, {QStringLiteral("message"), message}};
    if (!data.isUndefined())
        body.insert(QStringLiteral("data"), data);
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

const QString voucherBadSession = QStringLiteral("Phiên làm việc không hợp lệ, vui lòng đăng nhập lại");

/// One history row: when, what kind, how much and what paid.
struct Row {
    // Kept beside the JSON for sorting: the date in there is text, day first and cut to the
    // minute, and would not sort by time.
    QDateTime at;
    QJsonObject json;
};

Row row(const QDateTime& at, const QString& type, qint64 value, const QString& code, const QString& serial,
        const QString& status, const QString& method)
{
    // The value goes out twice, as plain digits in amountResult here and as grouped text in the
    // row's own value.
    const QJsonObject info{{QStringLiteral("code"), code},
                           {QStringLiteral("serial"), serial},
                           {QStringLiteral("status"), status},
                           {QStringLiteral("amountResult"), QString::number(value)},
                           {QStringLiteral("wallet"), QString()},
                           {QStringLiteral("userId"), QString()},
                           {QStringLiteral("method"), method}};
    return {at, QJsonObject{{QStringLiteral("date"), at.toString(QStringLiteral("dd/MM/yyyy HH:mm"))},
                            {QStringLiteral("type"), type},
                            {QStringLiteral("value"), PortalPayload::grouped(value)},
                            {QStringLiteral("bonus"), QStringLiteral("0")},
                            {QStringLiteral("info"), info}}};
}
}  // namespace

PortalVouchers::PortalVouchers(Parts parts) : m_parts(std::move(parts))
{
    PracticeWebPortal& web = m_parts.web;
    // The handlers capture this, so the object must stay alive and in place for as long as the
    // routes can be called.
    web.addRoute("GET", "/api/payment/history", [this](const Form& f, bool t) { return history(f, t); });
    web.addRoute("GET", "/api/lucky_spin/exchange/rate", [this](const Form&, bool t) { return rate(t); });
    web.addRoute("POST", "/api/lucky_spin/exchange/", [this](const Form& f, bool t) { return exchange(f, t); });
}

QString PortalVouchers::historyType(const QString& kind)
{
    static const QHash<QString, QString> types{{QStringLiteral("card"), QStringLiteral("Thẻ cào")},
                                               {QStringLiteral("ewallet"), QStringLiteral("Ví điện tử")},
                                               {QStringLiteral("store"), QStringLiteral("Cửa hàng")},
                                               {QStringLiteral("cashout"), QStringLiteral("Đổi thưởng")},
                                               {QStringLiteral("voucher"), QStringLiteral("Voucher")}};
    // A kind that is not in the table gives an empty string.
    return types.value(kind);
}

PortalVouchers::Answer PortalVouchers::history(const Form& form, bool tokenGranted) const
{
    const QString username = m_parts.payments.playerOf(form, tokenGranted);
    const std::optional<AccountBook::Account> account = m_parts.book.find(username);
    if (username.isEmpty() || !account)
        return {200, reply(1, voucherBadSession)};
    QList<Row> rows;
    const QStringList kinds{QStringLiteral("card"), QStringLiteral("ewallet"), QStringLiteral("store"),
                            QStringLiteral("cashout"), QStringLiteral("voucher")};
    for (const AccountBook::PaymentRow& paid : m_parts.book.paymentsOf(account->id, kinds)) {
        const bool card = paid.kind == QLatin1String("card");
        // A card's reference is split at its first colon: the part before it becomes the method,
        // the rest the serial. "AB:12:3" gives method "AB" and serial "12:3". Other kinds have no
        // serial and use the kind itself as method. The amount is shown without its sign, so -5000
        // appears as 5000.
        const QString serial = card ? paid.reference.section(QLatin1Char(':'), 1) : QString();
        rows.append(row(paid.bookedAt, historyType(paid.kind), std::abs(paid.amount), card ? paid.shown : QString(),
                        serial, QStringLiteral("Thành công"), card ? paid.reference.section(QLatin1Char(':'), 0, 0) : paid.kind));
    }
    // A card still being judged, or refused, has no row in the book: the portal tells it as sent.
    for (const PortalPayments::CardSent& card : m_parts.payments.cardsOf(username)) {
        // A credited card is already among the book's rows above, and adding it here would list it
        // twice.
        if (card.status == PortalPayments::CardStatus::Credited)
            continue;
        const bool failed = card.status == PortalPayments::CardStatus::Failed;
        rows.append(row(card.sentAt, historyType(QStringLiteral("card")), card.win, card.maskedPin, card.serial,
                        failed ? QStringLiteral("Thất bại") : QStringLiteral("Đang xử lý"), QString()));
    }
    // Oldest first. At equal times the stable sort keeps the book's rows ahead of the sent cards,
    // in the order they were added.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.at < b.at; });
    QJsonArray data;
    for (const Row& each : rows)
        data.append(each.json);
    return {200, reply(0, {}, data)};
}

PortalVouchers::Answer PortalVouchers::rate(bool tokenGranted) const
{
    // The rate needs only a granted token, no account. It quotes the same price and minRemain that
    // exchange applies, so the two cannot drift apart.
    if (!tokenGranted)
        return {200, reply(1, voucherBadSession)};
    return {200, reply(0, {}, QJsonObject{{QStringLiteral("price"), price}, {QStringLiteral("min_remain_amount"), minRemain}})};
}

PortalVouchers::Answer PortalVouchers::exchange(const Form& form, bool tokenGranted)
{
    const QString username = m_parts.payments.playerOf(form, tokenGranted);
    const std::optional<AccountBook::Account> account = m_parts.book.find(username);
    if (username.isEmpty() || !account)
        return {200, reply(1, voucherBadSession)};
    static const QRegularExpression count(QStringLiteral("^[0-9]{1,3}$"));
    static const QRegularExpression requestId(QStringLiteral("^[A-Za-z0-9-]{1,64}$"));
    const QString amount = PracticeWebPortal::field(form, "amount");
    // The pattern keeps the number to three digits, so toInt cannot overflow. Text such as "",
    // "-1" or "1000" becomes 0 and is turned away by the range check that follows.
    const int vouchers = count.match(amount).hasMatch() ? amount.toInt() : 0;
    if (vouchers < 1 || vouchers > mostAtOnce)
        return {200, reply(1, QStringLiteral("Số voucher phải từ 1 đến %1").arg(mostAtOnce))};
    // The sums are made in Chips, and valid() is asked before either result is read. Were price
    // 100 and minRemain 50, two vouchers would cost 200: a balance of 250 leaves 50 and passes,
    // 249 leaves 49 and is refused.
    const Chips cost = Chips(price) * Chips(vouchers);
    const Chips left = Chips(account->gold) - cost;
    if (!cost.valid() || !left.valid() || *left < minRemain)
        return {200, reply(1, QStringLiteral("Số dư sau khi đổi phải còn ít nhất %1 xu").arg(PortalPayload::grouped(minRemain)))};
    // An app that names no request is given a reference of its own: that exchange cannot come twice.
    QString reference = PracticeWebPortal::field(form, "request_id");
    if (reference.isEmpty())
        reference = QUuid::createUuid().toString(QUuid::WithoutBraces);
    else if (!requestId.match(reference).hasMatch())
        return {200, reply(1, QStringLiteral("Yêu cầu không hợp lệ"))};
    qint64 total = 0;
    const QString done = QStringLiteral("Đổi thành công %1 Voucher").arg(vouchers);
    // The username in front keeps two players' equal request ids apart, and lower case gives one
    // player the same key however his name was typed.
    switch (m_parts.book.buyVouchers(account->id, vouchers, *cost, username.toLower() + QLatin1Char(':') + reference, &total)) {
    // A repeated request is answered as done, so an app that lost the first reply may ask again.
    // It returns before the notice below, so the client is not told of a second change.
    case AccountBook::PaymentResult::Repeat:
        return {200, reply(0, done)};
    case AccountBook::PaymentResult::Refused:
        qCWarning(lcVouchers) << "a voucher exchange was refused by the book";
        return {200, reply(1, QStringLiteral("Đổi voucher thất bại, vui lòng thử lại"))};
    case AccountBook::PaymentResult::Booked:
        break;
    }
    // Reached only for a new booking. A session of 0 means there is nobody to notify, and the
    // exchange still succeeds. The notice carries the total that buyVouchers filled in and the
    // cost as a negative change.
    if (const qint32 session = m_parts.sessions.sessionOf(username))
        m_parts.lobby.notify(PortalLobby::moneyChanged,
                             QJsonDocument(PortalLobby::moneyBody(total, -*cost, AccountBook::voucherExchange))
                                 .toJson(QJsonDocument::Compact),
                             session);
    return {200, reply(0, done)};
}
