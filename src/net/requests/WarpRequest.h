#pragma once
#include "Enums.h"

#include <QByteArray>
#include <QByteArrayView>
#include <functional>
#include <optional>

class LastLogin;

/// The lobby-level request builders. Each takes plain arguments, fills a
/// payload, and hands it to the client with its code, time-out and time-out
/// action; the answer comes back as an event of the client. Builders return
/// nothing and keep no state.
class WarpRequest {
public:
    using Action = std::function<void()>;

    WarpRequest() = delete;

    /// Where the login builders read the stored last login from; the app wires it at start.
    static void setLastLogin(LastLogin* lastLogin) { s_lastLogin = lastLogin; }
    static LastLogin* lastLogin() { return s_lastLogin; }

    // Payloads

    /// `json` packed as a payload, without a log line.
    static QByteArray BuildParamsRequest(QByteArrayView json);
    /// The empty object "{}" packed as a payload.
    static QByteArray BuildNonParamsRequest();

    // Login and connection

    /// Logs in with `loginType`; sends nothing when the credentials of that
    /// type are missing. `onFailure` is kept for callers and never run.
    static void Login(LoginType loginType, const Action& onFailure = {});
    static void Logout();
    static void SendKeepAlive();
    /// Hands the web API's token to the game server.
    static void SendMessageApiToken();
    /// Asks for the addresses of the client's web pages.
    static void SendMessageUrlWebView();
    /// Asks for the address of the password-recovery page.
    static void SendMessageLostPass();

    /// The login payload of `loginType`; none when its credentials are missing.
    /// Holds a password or an access token: never logged.
    static std::optional<QByteArray> BuildLogin(LoginType loginType);
    /// Fills the player's missing credentials of `loginType` from the stored last login.
    static void TryGetLastLogin(LoginType loginType);

private:
    static inline LastLogin* s_lastLogin = nullptr;
};
