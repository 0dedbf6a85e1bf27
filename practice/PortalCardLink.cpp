#include "PortalCardLink.h"

#include "AccountBook.h"
#include "OneTimeCodes.h"
#include "PlayerProfiles.h"
#include "PortalDice.h"
#include "PortalLobby.h"
#include "PortalPayments.h"
#include "PortalPayload.h"
#include "PortalPlaces.h"
#include "PortalSessions.h"
#include "PortalSocial.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QUuid>

namespace {
Q_LOGGING_CATEGORY(lcCardLink, "practice.cards")

struct LinkTelco {
    const char* id;
    const char* type;
    const char* name;
    /// Whether a cash-out gives this telco's cards.
    bool cashOut;
};
constexpr LinkTelco linkTelcos[] = {{"1", "VTT", "Viettel", true},
                                    {"2", "VMS", "Mobifone", true},
                                    {"3", "VNP", "Vinaphone", false}};

const LinkTelco* telcoById(const QString& id)
{
    for (const LinkTelco& telco : linkTelcos)
        if (id == QLatin1String(telco.id))
            return &telco;
    return nullptr;
}

/// Every reply: {type, success, message, code, data}, answered with result 0.
ScriptedReply cardReply(int type, bool success, const QString& message, const QJsonValue& data = {}, int code = -1)
{
    QJsonObject body{{QStringLiteral("type"), type},
                     {QStringLiteral("success"), success},
                     {QStringLiteral("message"), message},
                     {QStringLiteral("code"), code >= 0 ? code : success ? 0 : 1}};
    if (!data.isUndefined() && !data.isNull())
        body.insert(QStringLiteral("data"), data);
    return {.frames = {PortalFrame::response(PortalCardLink::listCardPayment, 0,
                                             QJsonDocument(body).toJson(QJsonDocument::Compact))}};
}

/// A whole amount from `value`, a number or its digits; none otherwise.
std::optional<qint64> wholeOf(const QJsonValue& value)
{
    if (value.isString()) {
        bool ok = false;
        const qint64 number = value.toString().toLongLong(&ok);
        return ok ? std::optional<qint64>(number) : std::nullopt;
    }
    return PortalPayload::wholeAmount(value);
}

QString drawnDigits(int count)
{
    QString digits;
    for (int i = 0; i < count; ++i)
        digits += QLatin1Char(static_cast<char>('0' + PortalDice::prizeCards().bounded(10)));
    return digits;
}

const QString expired = QStringLiteral("Giao dịch đã hết hạn");
}  // namespace

PortalCardLink::PortalCardLink(const Parts& parts) : m_parts(parts)
{
    parts.server.handle(listCardPayment, [this](const PortalRequest& request) { return answer(request); });
}

std::optional<qint64> PortalCardLink::cashOutCost(qint64 value)
{
    for (const qint64 offered : PortalPayments::cardValues)
        if (offered == value)
            return value / 10 * costTenths;
    return std::nullopt;
}

ScriptedReply PortalCardLink::answer(const PortalRequest& request)
{
    const QJsonObject body = QJsonDocument::fromJson(request.json.value_or(QByteArray())).object();
    const int type = body.value(QLatin1String("type")).toInt(-1);
    const std::optional<AccountBook::Account> account =
        m_parts.accounts.find(m_parts.sessions.usernameOf(request.sessionId));
    if (!account)
        return cardReply(type, false, QStringLiteral("Bạn chưa đăng nhập"));
    switch (type) {
    case 1:
    case 6: {
        QJsonArray telcos;
        for (const LinkTelco& telco : linkTelcos)
            if (type == 1 || telco.cashOut)
                telcos.append(QJsonObject{{QStringLiteral("telco_id"), QLatin1String(telco.id)},
                                          {QStringLiteral("telco_name"), QLatin1String(telco.name)}});
        return cardReply(type, true, {}, telcos);
    }
    case 2:
    case 7:
        return cardValues(type, body);
    case 3:
        return sendCard(account->username, body);
    case 4:
        return history(account->username);
    case 5:
        return verify(account->id);
    case 8:
        return askCode(account->username, account->id, body);
    case 9:
        return confirm(account->username, account->id, request.sessionId, body);
    default:
        qCInfo(lcCardLink) << "a card request of an unknown kind was refused:" << type;
        return cardReply(type, false, QStringLiteral("Yêu cầu không hợp lệ"));
    }
}

ScriptedReply PortalCardLink::cardValues(int type, const QJsonObject& body) const
{
    const LinkTelco* telco = telcoById(body.value(QLatin1String("telco_id")).toString());
    if (!telco || (type == 7 && !telco->cashOut))
        return cardReply(type, false, QStringLiteral("Nhà mạng không hợp lệ"));
    QJsonArray values;
    for (const qint64 value : PortalPayments::cardValues) {
        if (type == 2)
            values.append(QJsonObject{{QStringLiteral("amount"), value},
                                      {QStringLiteral("win"), PortalPayments::cardCredit(QLatin1String(telco->type), value)}});
        else
            values.append(QJsonObject{{QStringLiteral("amount"), value}, {QStringLiteral("amount_game"), *cashOutCost(value)}});
    }
    return cardReply(type, true, {}, values);
}

ScriptedReply PortalCardLink::sendCard(const QString& username, const QJsonObject& body)
{
    const LinkTelco* telco = telcoById(body.value(QLatin1String("telco_id")).toString());
    const std::optional<qint64> value = wholeOf(body.value(QLatin1String("amount")));
    const PortalPayments::CardTaken taken = m_parts.payments.takeCard(
        username, telco ? QLatin1String(telco->type) : QString(), body.value(QLatin1String("card_serial")).toString(),
        body.value(QLatin1String("card_pin")).toString(), value.value_or(0));
    return cardReply(3, taken.status == 0, taken.message, 0);
}

ScriptedReply PortalCardLink::history(const QString& username) const
{
    QJsonArray rows;
    for (const PortalPayments::CardSent& card : m_parts.payments.cardsOf(username))
        rows.append(QJsonObject{{QStringLiteral("description"), card.description},
                                {QStringLiteral("card_pin"), card.maskedPin},
                                {QStringLiteral("win"), card.win},
                                {QStringLiteral("card_serial"), card.serial},
                                {QStringLiteral("payment_date"), card.date},
                                {QStringLiteral("payment_time"), card.time}});
    return cardReply(4, true, {}, rows);
}

QString PortalCardLink::mobileOf(qint32 accountId) const
{
    const QString verified = m_parts.profiles.verifiedMobile(accountId);
    if (!verified.isEmpty())
        return verified;
    const std::optional<PlayerProfiles::Profile> profile = m_parts.profiles.byId(accountId);
    return profile ? profile->mobile : QString();
}

ScriptedReply PortalCardLink::verify(qint32 accountId) const
{
    if (mobileOf(accountId).isEmpty())
        return cardReply(5, true, QStringLiteral("Tài khoản cần có số điện thoại để đổi thưởng"), 0, 1);
    return cardReply(5, true, {}, 0, 0);
}

ScriptedReply PortalCardLink::askCode(const QString& username, qint32 accountId, const QJsonObject& body)
{
    const LinkTelco* telco = telcoById(QString::number(body.value(QLatin1String("telco_id")).toInt()));
    const std::optional<qint64> value = wholeOf(body.value(QLatin1String("amount")));
    // A price of -1 is no card of that value (a plain number: the optimiser misreads an optional here).
    const qint64 cost = value ? cashOutCost(*value).value_or(-1) : -1;
    if (!telco || !telco->cashOut || cost < 0)
        return cardReply(8, false, QStringLiteral("Mệnh giá thẻ không hợp lệ"));
    const QString mobile = mobileOf(accountId);
    if (mobile.isEmpty())
        return cardReply(8, false, QStringLiteral("Tài khoản cần có số điện thoại để đổi thưởng"));
    const std::optional<AccountBook::Account> account = m_parts.accounts.find(username);
    if (!account || account->gold < cost)
        return cardReply(8, false, QStringLiteral("Số dư không đủ để đổi thưởng"));
    if (m_parts.codes.tooMany(username))
        return cardReply(8, false, QStringLiteral("Bạn đã yêu cầu quá nhiều mã, vui lòng thử lại sau"));
    // One code lives an account: a newer one voids what waited on the older.
    for (Pending& pending : m_pending)
        if (pending.username.compare(username, Qt::CaseInsensitive) == 0)
            pending.voided = true;
    m_parts.codes.issue(username, mobile);
    const QString transId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_pending.insert(transId, {username, QLatin1String(telco->name), *value, cost, QDateTime::currentDateTimeUtc()});
    return cardReply(8, true,
                     QStringLiteral("Mã xác thực đã được gửi tới số điện thoại %1").arg(QStringLiteral("***") + mobile.right(3)),
                     QJsonObject{{QStringLiteral("trans_id"), transId}});
}

ScriptedReply PortalCardLink::confirm(const QString& username, qint32 accountId, qint32 session, const QJsonObject& body)
{
    const QString transId = body.value(QLatin1String("trans_id")).toString();
    if (const auto done = m_done.constFind(transId);
        done != m_done.cend() && done->compare(username, Qt::CaseInsensitive) == 0)
        return cardReply(9, true, QStringLiteral("Giao dịch đã hoàn tất"), 0);
    const auto found = m_pending.find(transId);
    // A transaction is its asker's own: another's id is as good as none.
    if (found == m_pending.end() || found->username.compare(username, Qt::CaseInsensitive) != 0)
        return cardReply(9, false, QStringLiteral("Giao dịch không tồn tại"));
    if (found->voided || found->asked.secsTo(QDateTime::currentDateTimeUtc()) > transactionSeconds)
        return cardReply(9, false, expired);
    switch (m_parts.codes.take(username, body.value(QLatin1String("otp")).toString().trimmed())) {
    case OneTimeCodes::Check::NoCode:
        found->voided = true;
        return cardReply(9, false, expired);
    case OneTimeCodes::Check::Wrong:
        // The third wrong try voids the code, and the transaction with it.
        if (m_parts.codes.last(username).isEmpty())
            found->voided = true;
        return cardReply(9, false, QStringLiteral("Mã xác thực không đúng"));
    case OneTimeCodes::Check::Accepted:
        break;
    }
    const Pending pending = *found;
    m_pending.erase(found);
    qint64 total = 0;
    const AccountBook::PaymentResult booked = m_parts.accounts.bookPayment(
        {.accountId = accountId, .kind = QStringLiteral("cashout"), .reference = transId, .amount = -pending.cost,
         .type = cardCashOut, .secretHash = {}, .debit = true},
        &total);
    if (booked == AccountBook::PaymentResult::Refused)
        return cardReply(9, false, QStringLiteral("Số dư không đủ để đổi thưởng"));
    m_done.insert(transId, username);
    if (booked == AccountBook::PaymentResult::Repeat)
        return cardReply(9, true, QStringLiteral("Giao dịch đã hoàn tất"), 0);
    if (session != 0)
        m_parts.server.pushTo(session, PortalPlaces::notice(PortalLobby::moneyChanged,
                                                            PortalLobby::moneyBody(total, -pending.cost, cardCashOut)));
    // The card itself lives in the player's mail alone.
    const QString title = QStringLiteral("Đổi thưởng thẻ %1 %2").arg(pending.telco, PortalPayload::grouped(pending.value));
    const QString content = title + QStringLiteral("\nMã thẻ: ") + drawnDigits(13) + QStringLiteral("\nSố Seri: ") + drawnDigits(14);
    if (!m_parts.social.mailFrom(username, title, content, QStringLiteral("cashout:") + transId))
        qCWarning(lcCardLink) << "a cashed-out card could not be mailed to account" << accountId;
    return cardReply(9, true, QStringLiteral("Đổi thưởng thành công, thẻ đã được gửi vào hộp thư của bạn"), 0);
}
