#pragma once
#include "AccountBook.h"
#include "GameServer.h"

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

/// The game server's logins: it checks an account login against the account
/// book, hands out a session id and a signature, answers keep-alives (refusing
/// a session that has expired) and ends a session on logout. One session an
/// account: a newer login from another app ends the older session, tells its
/// app so and lets its connection go, and whoever keeps seats hears of it.
/// Tests expire sessions at will.
class PortalSessions {
public:
    /// The portal's own codes and results: it shares no header with the client.
    static constexpr quint8 authCode = 1;
    static constexpr quint8 signOutCode = 4;
    static constexpr quint8 keepAliveCode = 30;
    static constexpr quint8 refused = 1;
    static constexpr quint8 invalidSession = 2;
    static constexpr qint32 accountLogin = 1;
    static constexpr qint32 socialLogin = 2;
    static constexpr auto refusedToken = "Phiên đăng nhập mạng xã hội không hợp lệ";

    static constexpr auto wrongPassword = "Tên đăng nhập hoặc mật khẩu không đúng";
    static constexpr auto unsupportedLogin = "Hình thức đăng nhập này chưa được hỗ trợ";

    /// Answers `server`'s logins against `accounts`; both must outlive it.
    PortalSessions(GameServer& server, AccountBook& accounts);

    /// The account a social-network login opens (made at its first login), or none for a token
    /// the network did not issue; without it social logins are refused.
    std::function<std::optional<QString>(const QString& socialId, const QString& token)> socialAccount;

    /// The live session of `username`, 0 when none.
    qint32 sessionOf(const QString& username) const;
    /// The account of a live session; empty when the session is not live.
    QString usernameOf(qint32 sessionId) const { return m_sessions.value(sessionId); }
    /// Ends every session of `username` as if it had timed out; the next keep-alive is refused.
    void expire(const QString& username);
    int liveSessions() const { return static_cast<int>(m_sessions.size()); }
    /// The accounts with a live session, each once.
    QStringList liveUsernames() const;
    /// Adds what the portal keeps beside the account book (avatar, chosen name) to a login reply's player.
    std::function<void(QJsonObject& player)> describePlayer;
    /// Told of each login's signature, which stands for the player at the web API.
    std::function<void(const QString& sign, const QString& username)> signedIn;
    /// Adds the portal's switches (the payment features on offer) to a login reply.
    std::function<void(QJsonObject& reply)> describeLogin;
    /// Adds a listener told of each session that a newer login of its account from another app
    /// ends, while the session is still known: its seats go as at a logout.
    void onDisplaced(std::function<void(qint32 session)> listener) { m_displaced.append(std::move(listener)); }

private:
    ScriptedReply login(const PortalRequest& request);
    ScriptedReply keepAlive(const PortalRequest& request) const;
    ScriptedReply signOut(const PortalRequest& request);
    qint32 freshSessionId() const;
    /// Ends the sessions of `username` other than `keep`, as a newer login from another app does.
    void displace(const QString& username, qint32 keep);

    GameServer& m_server;
    AccountBook& m_accounts;
    QList<std::function<void(qint32 session)>> m_displaced;
    QHash<qint32, QString> m_sessions;  // session id to user name
};
