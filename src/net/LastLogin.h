#pragma once
#include "Lifetime.h"
#include "Routine.h"

#include <QString>

class CredentialStore;
class SettingsStore;
struct UserData;

/// The last successful login, kept for the next start and for a recovery: the
/// user name and the social-network id as settings, the password and the
/// social-login access token in the protected credential store. The secrets
/// are read from the store once and then kept in memory; they are never
/// logged or written anywhere else.
class LastLogin {
public:
    /// The setting keys, fixed by the shell.
    static constexpr QLatin1String usernameKey{"username"};
    static constexpr QLatin1String faceBookIdKey{"faceBookId"};
    /// The credential-store keys.
    static constexpr QLatin1String passwordKey{"password"};
    static constexpr QLatin1String accessTokenKey{"facebookAccessToken"};

    LastLogin(SettingsStore& settings, CredentialStore& credentials);

    QString username() const;
    QString faceBookId() const;
    /// Whether anything is stored to log in with again.
    bool hasAccount() const { return !username().isEmpty() || !faceBookId().isEmpty(); }

    /// Reads both secrets from the store, once; later calls end at once. With
    /// no account kept it reads nothing: the secrets stay empty.
    Routine load();
    bool isLoaded() const { return m_loaded; }
    /// The secrets as last read or written; empty before load().
    QString password() const { return m_password; }
    QString accessToken() const { return m_accessToken; }

    /// Keeps the credentials of `player` after a successful login.
    void remember(const UserData& player);
    /// Forgets the account login (user name and password), as a social-network login does.
    void forgetAccount();
    /// Forgets everything, as a logout does.
    void forget();

private:
    void writeSecret(const QString& key, const QString& secret);

    SettingsStore& m_settings;
    CredentialStore& m_credentials;
    Lifetime m_life;
    bool m_loaded = false;
    bool m_loading = false;
    QString m_password;
    QString m_accessToken;
};
