#include "PortalPhones.h"

#include "AccountBook.h"
#include "OneTimeCodes.h"
#include "PlayerProfiles.h"
#include "PortalLobby.h"
#include "PortalSessions.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcPhones, "practice.phones")

ScriptedReply reply(quint8 code, quint8 result, const QJsonObject& body = {})
{
    return {.frames = {PortalFrame::response(code, result, QJsonDocument(body).toJson(QJsonDocument::Compact))}};
}

QJsonObject bodyOf(const PortalRequest& request)
{
    return QJsonDocument::fromJson(request.json.value_or(QByteArray())).object();
}
}  // namespace

PortalPhones::PortalPhones(const Parts& parts) : m_parts(parts)
{
    parts.server.handle(verifyPhone, [this](const PortalRequest& request) { return verify(request); });
    parts.server.handle(getUserInfo, [this](const PortalRequest& request) { return userInfo(request); });
}

ScriptedReply PortalPhones::verify(const PortalRequest& request)
{
    const QString username = m_parts.sessions.usernameOf(request.sessionId);
    const std::optional<AccountBook::Account> account = m_parts.accounts.find(username);
    if (!account)
        return reply(verifyPhone, badRequest);
    if (!m_parts.profiles.verifiedMobile(account->id).isEmpty())
        return reply(verifyPhone, userHasVerified);
    // The code says which number it went to; the request's own number is not trusted.
    QString mobile;
    if (m_parts.codes.take(username, bodyOf(request).value(QLatin1String("pin")).toString(), &mobile)
        != OneTimeCodes::Check::Accepted)
        return reply(verifyPhone, invalidOtpCode);
    switch (m_parts.profiles.verify(account->id, mobile)) {
    case PlayerProfiles::Verification::Verified:
        break;
    case PlayerProfiles::Verification::AlreadyVerified:
        return reply(verifyPhone, userHasVerified);
    case PlayerProfiles::Verification::MobileTaken:
        return reply(verifyPhone, mobileVerifiedOther);
    case PlayerProfiles::Verification::Failed:
        return reply(verifyPhone, badRequest);
    }
    if (m_parts.lobby.sendMoney(username, verifyReward, {.type = verifiedCause, .popup = false})
        != PortalLobby::MoneyResult::Booked)
        qCWarning(lcPhones) << "a checked phone's reward was not booked";
    return reply(verifyPhone, 0,
                 {{QStringLiteral("type"), 1}, {QStringLiteral("desc"), QStringLiteral("Xác thực thành công")}});
}

ScriptedReply PortalPhones::userInfo(const PortalRequest& request) const
{
    const qint32 userId = bodyOf(request).value(QLatin1String("userId")).toInt();
    const std::optional<PlayerProfiles::Profile> profile = m_parts.profiles.byId(userId);
    const std::optional<AccountBook::Account> account =
        profile ? m_parts.accounts.find(profile->username) : std::nullopt;
    if (!account)
        return reply(getUserInfo, badRequest);
    const QString verified = m_parts.profiles.verifiedMobile(userId);
    const QString mobile = verified.isEmpty() ? profile->mobile : verified;
    const QJsonObject user{{QStringLiteral("id"), account->id},
                           {QStringLiteral("username"), account->username},
                           {QStringLiteral("displayName"), profile->displayName.isEmpty() ? account->displayName
                                                                                          : profile->displayName},
                           {QStringLiteral("avatar"), QString::number(profile->avatar)},
                           {QStringLiteral("gold"), account->gold},
                           {QStringLiteral("koin"), account->koin},
                           {QStringLiteral("mobile"), mobile},
                           {QStringLiteral("verified"), verified.isEmpty() ? 0 : 1}};
    return reply(getUserInfo, 0, {{QStringLiteral("user"), user}, {QStringLiteral("mobile"), mobile}});
}
