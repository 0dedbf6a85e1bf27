/*
 * Turns a login into a live session and keeps the table of session ids and usernames that tells
 * other code who is behind a request. A login checks the account, ends its older sessions, enters
 * a new id, binds it to the connection and then lets the optional hooks fill in the reply.
 * Keep-alive, sign-out and the lookups all work on that one table, m_sessions. Usernames are
 * compared there without regard to case.
 */
#include "PortalSessions.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRandomGenerator>

namespace {
Q_LOGGING_CATEGORY(lcSessions, "practice.sessions")

QByteArray json(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

ScriptedReply reply(quint8 code, quint8 result, const QJsonObject& body = {})
{
    return {.frames = {PortalFrame::response(code, result, json(body))}};
}

// Four random 32-bit words make 16 bytes, written as 32 hex digits. They come from the system's
// generator, since the signature stands for the player and must not be predictable.
QString freshSign()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex());
}
}  // namespace

// The handlers capture this, so the object must not be moved or destroyed while the server may
// still call them.
PortalSessions::PortalSessions(GameServer& server, AccountBook& accounts) : m_server(server), m_accounts(accounts)
{
    server.handle(authCode, [this](const PortalRequest& request) { return login(request); });
    server.handle(keepAliveCode, [this](const PortalRequest& request) { return keepAlive(request); });
    server.handle(signOutCode, [this](const PortalRequest& request) { return signOut(request); });
}

// Ids are positive and never 0, because 0 stands for no session in sessionOf and keepAlive. A
// number already in use is drawn again.
qint32 PortalSessions::freshSessionId() const
{
    qint32 id = 0;
    while (id == 0 || m_sessions.contains(id))
        id = static_cast<qint32>(QRandomGenerator::system()->bounded(1, 0x7fffffff));
    return id;
}

ScriptedReply PortalSessions::login(const PortalRequest& request)
{
    // A request without a JSON body reads as an empty object; its login type is then 0 and it is
    // refused as unsupported.
    const QJsonObject body = QJsonDocument::fromJson(request.json.value_or(QByteArray())).object();
    const qint32 type = body.value(QLatin1String("loginType")).toInt();
    std::optional<AccountBook::Account> account;
    if (type == accountLogin) {
        account = m_accounts.authenticate(body.value(QLatin1String("username")).toString(),
                                          body.value(QLatin1String("password")).toString());
        if (!account) {
            qCInfo(lcSessions) << "a login was refused";
            return reply(authCode, refused, {{QStringLiteral("desc"), QString::fromUtf8(wrongPassword)}});
        }
    } else if (type == socialLogin && socialAccount) {
        const std::optional<QString> username = socialAccount(body.value(QLatin1String("fbId")).toString(),
                                                              body.value(QLatin1String("fbToken")).toString());
        // The hook only names the account; the account itself must still be found in the book, or
        // the login is refused like one with a bad token.
        account = username ? m_accounts.find(*username) : std::nullopt;
        if (!account) {
            qCInfo(lcSessions) << "a social login was refused";
            return reply(authCode, refused, {{QStringLiteral("desc"), QString::fromUtf8(refusedToken)}});
        }
    } else {
        // Reached for an unknown type, and also for a social login while socialAccount is not set.
        return reply(authCode, refused, {{QStringLiteral("desc"), QString::fromUtf8(unsupportedLogin)}});
    }
    // One session an account: a new login ends the old one, and an older app of the account is let go.
    displace(account->username, request.sessionId);
    // displace spares the session this request came in on; if that belongs to the same account, it
    // is dropped here without a notice. The order matters: run first, expire would empty the table
    // and displace would find no session to tell of its end.
    expire(account->username);
    const qint32 session = freshSessionId();
    m_sessions.insert(session, account->username);
    // The session is heard from this connection alone.
    m_server.bindSession(session);
    QJsonObject player{{QStringLiteral("id"), account->id},
                             {QStringLiteral("username"), account->username},
                             {QStringLiteral("displayName"), account->displayName},
                             {QStringLiteral("gold"), account->gold},
                             {QStringLiteral("koin"), account->koin}};
    // Must run before the reply is put together: `verified` below is read from what this hook adds
    // to the player, and is 0 if nothing sets it.
    if (describePlayer)
        describePlayer(player);
    const QString sign = freshSign();
    // The signature is announced before the reply leaves, so it can already be known when the
    // client first uses it.
    if (signedIn)
        signedIn(sign, account->username);
    QJsonObject data{{QStringLiteral("sessionid"), session}, {QStringLiteral("sign"), sign},
                     {QStringLiteral("verified"), player.value(QLatin1String("verified")).toInt()},
                     {QStringLiteral("desc"), player}};
    if (describeLogin)
        describeLogin(data);
    ScriptedReply answer = reply(authCode, 0, data);
    // Its app can be told at once when a later login takes the account over.
    answer.opensSession = session;
    return answer;
}

void PortalSessions::displace(const QString& username, qint32 keep)
{
    // The ids are gathered first, since the loop below removes entries from m_sessions, which must
    // not happen while iterating over it.
    QList<qint32> older;
    for (auto session = m_sessions.cbegin(); session != m_sessions.cend(); ++session)
        if (session.key() != keep && session.value().compare(username, Qt::CaseInsensitive) == 0)
            older << session.key();
    for (const qint32 session : std::as_const(older)) {
        qCInfo(lcSessions) << "a newer login of the account ends an older session";
        // Listeners run before the session is removed, so usernameOf still gives them its account.
        for (const auto& listener : std::as_const(m_displaced))
            listener(session);
        m_sessions.remove(session);
        // A second login on the session's own connection takes the connection over: it stays open for
        // the new session's answer.
        if (session == m_server.answeringSession())
            continue;
        // Its app hears the session is over, as at a keep-alive, and its connection goes.
        m_server.pushTo(session, {.frames = {PortalFrame::response(keepAliveCode, invalidSession, "{}")},
                                  .closeAfter = true});
    }
}

// Gives result 0 for a live session and invalidSession for one that was displaced, expired or
// signed out.
ScriptedReply PortalSessions::keepAlive(const PortalRequest& request) const
{
    // Before a login there is no session to keep.
    const bool alive = request.sessionId == 0 || m_sessions.contains(request.sessionId);
    return reply(keepAliveCode, alive ? 0 : invalidSession);
}

ScriptedReply PortalSessions::signOut(const PortalRequest& request)
{
    // Removing an unknown id does nothing, so signing out twice, or without a session, also
    // succeeds.
    m_sessions.remove(request.sessionId);
    return reply(signOutCode, 0);
}

// The table is keyed by session id, so a name is found by walking through it. Which match comes
// first does not matter, as login leaves an account with one session.
qint32 PortalSessions::sessionOf(const QString& username) const
{
    for (auto session = m_sessions.cbegin(); session != m_sessions.cend(); ++session)
        if (session.value().compare(username, Qt::CaseInsensitive) == 0)
            return session.key();
    return 0;
}

// Erasing returns the next entry, so the iterator moves on only when nothing was erased. Neither
// the listeners nor the app are told; the app finds out at its next keep-alive.
void PortalSessions::expire(const QString& username)
{
    for (auto session = m_sessions.begin(); session != m_sessions.end();)
        session = session.value().compare(username, Qt::CaseInsensitive) == 0 ? m_sessions.erase(session) : ++session;
}

QStringList PortalSessions::liveUsernames() const
{
    QStringList names = m_sessions.values();
    names.removeDuplicates();
    // The hash has no fixed order, so the names are sorted to give the same list for the same
    // players.
    names.sort();
    return names;
}
