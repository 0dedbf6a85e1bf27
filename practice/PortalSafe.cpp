/*
 * Answers the safe requests of a logged-in player: balance, deposit, asking for a code, and
 * withdrawal. A request is routed by the type in its body, and gold moves only through the account
 * book's moveSafe, which tells a first booking from a repeat or a refusal. A withdrawal takes two
 * requests: askCode checks the amount and remembers it in m_pending under a new transaction id,
 * then withdraw needs that id and the code to carry it out. The constructor also registers the
 * transfer, configuration and name handlers.
 */
#include "PortalSafe.h"

#include "AccountBook.h"
#include "OneTimeCodes.h"
#include "PlayerProfiles.h"
#include "PortalLobby.h"
#include "PortalPlaces.h"
#include "PortalPayload.h"
#include "PortalSessions.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QUuid>

namespace {
Q_LOGGING_CATEGORY(lcSafe, "practice.safe")


/// A safe reply: {type, success, message, code, data}, always answered with result 0.
ScriptedReply walletReply(int type, bool success, const QString& message, const QJsonObject& data = {})
{
    QJsonObject body{{QStringLiteral("type"), type},
                     {QStringLiteral("success"), success},
                     {QStringLiteral("message"), message},
                     {QStringLiteral("code"), success ? 0 : 1}};
    // The data key is left out when there is nothing to tell, as in the refusals, so a reader must
    // not count on it.
    if (!data.isEmpty())
        body.insert(QStringLiteral("data"), data);
    return {.frames = {PortalFrame::response(PortalSafe::requestWallet, 0, PortalPayload::json(body))}};
}
}  // namespace

// The handler already registered for getConfig is kept in the initializer list, before the body
// registers config in its place. Read any later, m_otherConfig would hold config itself, and a
// request of another type would call itself without end. The handlers capture this, so the object
// must stay at its address for as long as the server or the web portal may call them.
PortalSafe::PortalSafe(const Parts& parts) : m_parts(parts), m_otherConfig(parts.server.handler(getConfig))
{
    parts.server.handle(requestWallet, [this](const PortalRequest& request) { return wallet(request); });
    parts.server.handle(transferGold, [this](const PortalRequest& request) { return transfer(request); });
    parts.server.handle(getConfig, [this](const PortalRequest& request) { return config(request); });
    parts.web.addRoute("POST", "/api/user/get_name/", [this](const PracticeWebPortal::FormFields& form, bool token) {
        return nameOf(form, token);
    });
}

// `total` is the balance after the move and `change` its signed difference. Session 0 means the
// player has no live session, so there is nobody to tell.
void PortalSafe::tellMoney(qint32 session, qint64 total, qint64 change, qint32 type)
{
    if (session == 0)
        return;
    m_parts.server.pushTo(session, PortalPlaces::notice(PortalLobby::moneyChanged, PortalLobby::moneyBody(total, change, type)));
}

ScriptedReply PortalSafe::wallet(const PortalRequest& request)
{
    const QJsonObject body = PortalPlaces::body(request);
    // A missing type becomes -1 and is refused below; a default of 0 would read as a balance
    // request.
    const int type = body.value(QLatin1String("type")).toInt(-1);
    // The account comes from the session, not from the body, so a request can't name another
    // player's safe.
    const QString username = m_parts.sessions.usernameOf(request.sessionId);
    const std::optional<AccountBook::Account> account = m_parts.accounts.find(username);
    if (!account)
        return walletReply(type, false, QStringLiteral("Bạn chưa đăng nhập"));
    switch (type) {
    case walletBalance:
        return walletReply(type, true, {}, {{QStringLiteral("amount"), m_parts.accounts.safeOf(account->id)}});
    case walletDeposit:
        return deposit(account->id, request.sessionId, body);
    case walletCode:
        return askCode(account->username, account->id, body);
    case walletWithdraw:
        return withdraw(account->username, account->id, request.sessionId, body);
    default:
        qCInfo(lcSafe) << "a safe request of an unknown kind was refused:" << type;
        return walletReply(type, false, QStringLiteral("Yêu cầu không hợp lệ"));
    }
}

ScriptedReply PortalSafe::deposit(qint32 accountId, qint32 session, const QJsonObject& body)
{
    const std::optional<qint64> amount = PortalPayload::wholeAmount(body.value(QLatin1String("amount")));
    if (!amount || *amount < smallest)
        return walletReply(walletDeposit, false, QStringLiteral("Số tiền gửi tối thiểu là %1").arg(PortalPayload::grouped(smallest)));
    // A deposit has no id of its own: the client's request id stands for it, else it is a new one.
    QString reference = body.value(QLatin1String("request_id")).toString().left(64);
    // A client that sends the same request id again gets its deposit booked once; without an id
    // each request counts as a new deposit.
    if (reference.isEmpty())
        reference = QUuid::createUuid().toString(QUuid::WithoutBraces);
    AccountBook::Moved moved;
    // The account id in front keeps two players' equal request ids apart: "a1" becomes "7:a1" for
    // one and "9:a1" for the other.
    switch (m_parts.accounts.moveSafe(accountId, *amount, QStringLiteral("safe-in"), QString::number(accountId) + ':' + reference, &moved)) {
    case AccountBook::MoveResult::Booked:
        // Only a first booking changes the balance, so a repeat skips this notice and gets just
        // the success reply. The change is negative because the gold leaves the player's balance:
        // a deposit of 20'000 is told as -20'000.
        tellMoney(session, moved.gold, -*amount, AccountBook::safeMove);
        [[fallthrough]];
    case AccountBook::MoveResult::Repeat:
        return walletReply(walletDeposit, true, QStringLiteral("Gửi tiền vào két thành công"),
                           {{QStringLiteral("new_wallet"), moved.safe}});
    case AccountBook::MoveResult::Refused:
        break;
    }
    return walletReply(walletDeposit, false, QStringLiteral("Số dư không đủ để gửi"));
}

ScriptedReply PortalSafe::askCode(const QString& username, qint32 accountId, const QJsonObject& body)
{
    const std::optional<qint64> amount = PortalPayload::wholeAmount(body.value(QLatin1String("amount")));
    if (!amount || *amount < smallest)
        return walletReply(walletCode, false, QStringLiteral("Số tiền rút tối thiểu là %1").arg(PortalPayload::grouped(smallest)));
    // Checked here so that no code is sent for a sum the safe does not hold. The safe may still
    // change before the code comes back, so moveSafe has the last word in withdraw.
    if (*amount > m_parts.accounts.safeOf(accountId))
        return walletReply(walletCode, false, QStringLiteral("Số tiền trong két sắt không đủ rút!"));
    const std::optional<PlayerProfiles::Profile> profile = m_parts.profiles.byId(accountId);
    const QString verified = m_parts.profiles.verifiedMobile(accountId);
    // A verified number is preferred; the one in the profile serves only when none is verified.
    const QString mobile = !verified.isEmpty() ? verified : profile ? profile->mobile : QString();
    if (mobile.isEmpty())
        return walletReply(walletCode, false, QStringLiteral("Tài khoản chưa có số điện thoại"));
    // Asked before issue, so a refused request sends no further code.
    if (m_parts.codes.tooMany(username))
        return walletReply(walletCode, false, QStringLiteral("Bạn đã yêu cầu quá nhiều mã, vui lòng thử lại sau"));
    m_parts.codes.issue(username, mobile);
    const QString transId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The amount is fixed here, and withdraw reads it from this entry and not from its own
    // request, so the sum can't change between the code and the withdrawal.
    m_pending.insert(transId, {username, *amount});
    // Only the last three digits are shown: a number ending in 678 appears as ***678.
    return walletReply(walletCode, true,
                       QStringLiteral("Mã xác nhận đã được gửi tới số điện thoại %1").arg(QStringLiteral("***") + mobile.right(3)),
                       {{QStringLiteral("trans_id"), transId}});
}

ScriptedReply PortalSafe::withdraw(const QString& username, qint32 accountId, qint32 session, const QJsonObject& body)
{
    const QString transId = body.value(QLatin1String("trans_id")).toString();
    const auto pending = m_pending.constFind(transId);
    // A transaction is its asker's own: another's id is refused like a wrong code.
    if (pending == m_pending.cend() || pending->username.compare(username, Qt::CaseInsensitive) != 0)
        return walletReply(walletWithdraw, false, QStringLiteral("Giao dịch không tồn tại hoặc đã hết hạn"));
    // A wrong code leaves the pending entry in place, so the player can try again with the same
    // transaction id.
    if (m_parts.codes.take(username, body.value(QLatin1String("otp")).toString().trimmed()) != OneTimeCodes::Check::Accepted)
        return walletReply(walletWithdraw, false, QStringLiteral("Mã OTP không đúng"));
    // Copied first, since removing the entry invalidates the iterator. The entry goes before the
    // move is tried, so even a refused move uses up the transaction and the player must ask for a
    // new code.
    const qint64 amount = pending->amount;
    m_pending.remove(transId);
    AccountBook::Moved moved;
    // The negative amount takes gold out of the safe. The transaction id was made here and is
    // unique, so it needs no account id in front.
    switch (m_parts.accounts.moveSafe(accountId, -amount, QStringLiteral("safe-out"), transId, &moved)) {
    case AccountBook::MoveResult::Booked:
        tellMoney(session, moved.gold, amount, AccountBook::safeMove);
        [[fallthrough]];
    case AccountBook::MoveResult::Repeat:
        return walletReply(walletWithdraw, true, QStringLiteral("Rút tiền thành công"),
                           {{QStringLiteral("new_wallet"), moved.safe}});
    case AccountBook::MoveResult::Refused:
        break;
    }
    return walletReply(walletWithdraw, false, QStringLiteral("Số tiền trong két sắt không đủ rút!"));
}
