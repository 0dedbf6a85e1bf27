/*
 * Answers the two phone requests of the game connection: the check of a player's phone by a
 * one-time code, and a number's entry in an event, which takes two steps. The constructor hooks
 * both to the server, and event requests are sent on by their type field. The first event step has
 * a code issued and keeps a pending transaction; the second must bring back that transaction's id
 * with the code before the number becomes an entry. Pending transactions and entries are held in
 * this object's memory.
 */
#include "PortalPhones.h"

#include "AccountBook.h"
#include "OneTimeCodes.h"
#include "PlayerProfiles.h"
#include "PortalLobby.h"
#include "PortalPlaces.h"
#include "PortalSessions.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QUuid>

namespace {
Q_LOGGING_CATEGORY(lcPhones, "practice.phones")
}  // namespace

// Both handlers capture `this`, so the object has to stay alive and at its address for as long as
// the server may call them.
PortalPhones::PortalPhones(const Parts& parts) : m_parts(parts)
{
    parts.server.handle(verifyPhone, [this](const PortalRequest& request) { return verify(request); });
    parts.server.handle(eventPhone, [this](const PortalRequest& request) { return enterEvent(request); });
}

ScriptedReply PortalPhones::enterEvent(const PortalRequest& request)
{
    const QString username = m_parts.sessions.usernameOf(request.sessionId);
    const QJsonObject body = PortalPlaces::body(request);
    // A missing or non-numeric type reads as 0, which matches no kind and ends in the refusal at
    // the bottom.
    const int type = body.value(QLatin1String("type")).toInt();
    if (username.isEmpty())
        return PortalPlaces::reply(eventPhone, badRequest, {{QStringLiteral("type"), type}, {QStringLiteral("success"), false}});
    if (type == eventPhoneNumber)
        return eventNumber(username, body.value(QLatin1String("phone")).toString().trimmed());
    if (type == eventPhoneCode)
        return eventCode(username, body.value(QLatin1String("otp")).toString().trimmed(),
                         body.value(QLatin1String("trans_id")).toString());
    if (type == eventTopGame)
        return PortalPlaces::reply(eventPhone, 0, {{QStringLiteral("type"), eventTopGame}, {QStringLiteral("success"), true}, {QStringLiteral("data"), 0}});
    qCInfo(lcPhones) << "an event phone request of an unknown kind was refused:" << type;
    return PortalPlaces::reply(eventPhone, badRequest, {{QStringLiteral("type"), type}, {QStringLiteral("success"), false}});
}

ScriptedReply PortalPhones::eventNumber(const QString& username, const QString& phone)
{
    // A leading 0 and nine or ten more digits: 0123456789 passes, a number starting with + or with
    // spaces inside does not.
    static const QRegularExpression number(QStringLiteral("^0[0-9]{9,10}$"));
    if (!number.match(phone).hasMatch())
        return PortalPlaces::reply(eventPhone, 0, {{QStringLiteral("type"), eventPhoneNumber}, {QStringLiteral("success"), false}});
    // One entry a number: a number that entered on another account is not let in again.
    bool taken = false;
    // The player's own entry is passed over here; `entered` below catches it.
    for (auto entry = m_entries.cbegin(); entry != m_entries.cend(); ++entry)
        taken = taken || (entry.value() == phone && entry.key() != username.toLower());
    const bool entered = !eventEntry(username).isEmpty();
    const bool canJoin = !taken && !entered;
    QString transId;
    if (canJoin) {
        transId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        m_parts.codes.issue(username, phone);
        m_pending.insert(transId, {username, phone});
    }
    // A number that may not join still gets success true: can_join_event false and the empty
    // trans_id carry the refusal, and no code is issued.
    const QJsonObject data{{QStringLiteral("phone"), phone},
                           {QStringLiteral("can_join_event"), canJoin},
                           {QStringLiteral("trans_id"), transId}};
    return PortalPlaces::reply(eventPhone, 0,
                 {{QStringLiteral("type"), eventPhoneNumber}, {QStringLiteral("success"), true}, {QStringLiteral("data"), data}});
}

ScriptedReply PortalPhones::eventCode(const QString& username, const QString& code, const QString& transId)
{
    const auto pending = m_pending.constFind(transId);
    // A transaction is its sender's own: another's id is refused like a wrong code.
    const bool own = pending != m_pending.cend() && pending->username.compare(username, Qt::CaseInsensitive) == 0;
    QString sentTo;
    // `take` is reached only for the player's own transaction, so a foreign id leaves his code
    // untouched. Comparing `sentTo` binds the code to this transaction: after asking for number A
    // and then B, the code sent to B does not confirm A's transaction.
    const bool accepted = own && m_parts.codes.take(username, code, &sentTo) == OneTimeCodes::Check::Accepted
                          && sentTo == pending->phone;
    if (accepted) {
        // The entry is written first, since removing the transaction invalidates `pending`, whose
        // phone is read here.
        m_entries.insert(username.toLower(), pending->phone);
        m_pending.remove(transId);
    }
    return PortalPlaces::reply(eventPhone, accepted ? 0 : invalidOtpCode,
                 {{QStringLiteral("type"), eventPhoneCode}, {QStringLiteral("success"), accepted}});
}

ScriptedReply PortalPhones::verify(const PortalRequest& request)
{
    const QString username = m_parts.sessions.usernameOf(request.sessionId);
    const std::optional<AccountBook::Account> account = m_parts.accounts.find(username);
    if (!account)
        return PortalPlaces::reply(verifyPhone, badRequest);
    // Tested before `take`, so a player who is already verified does not have a code taken.
    if (!m_parts.profiles.verifiedMobile(account->id).isEmpty())
        return PortalPlaces::reply(verifyPhone, userHasVerified);
    // The code says which number it went to; the request's own number is not trusted.
    QString mobile;
    if (m_parts.codes.take(username, PortalPlaces::body(request).value(QLatin1String("pin")).toString(), &mobile)
        != OneTimeCodes::Check::Accepted)
        return PortalPlaces::reply(verifyPhone, invalidOtpCode);
    // Only Verified gets past this switch; the other outcomes return before any money is sent.
    switch (m_parts.profiles.verify(account->id, mobile)) {
    case PlayerProfiles::Verification::Verified:
        break;
    case PlayerProfiles::Verification::AlreadyVerified:
        return PortalPlaces::reply(verifyPhone, userHasVerified);
    case PlayerProfiles::Verification::MobileTaken:
        return PortalPlaces::reply(verifyPhone, mobileVerifiedOther);
    case PlayerProfiles::Verification::Failed:
        return PortalPlaces::reply(verifyPhone, badRequest);
    }
    // The number is recorded by now, so a reward that is not booked is logged and the player still
    // gets the success reply.
    if (m_parts.lobby.sendMoney(username, verifyReward, {.type = verifiedCause, .popup = false})
        != PortalLobby::MoneyResult::Booked)
        qCWarning(lcPhones) << "a checked phone's reward was not booked";
    return PortalPlaces::reply(verifyPhone, 0,
                 {{QStringLiteral("type"), 1}, {QStringLiteral("desc"), QStringLiteral("Xác thực thành công")}});
}
