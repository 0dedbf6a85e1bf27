#include "LastLogin.h"

#include "CredentialStore.h"
#include "SettingsStore.h"
#include "records/AccountRecords.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcLastLogin, "halvex.lastlogin")
}  // namespace

LastLogin::LastLogin(SettingsStore& settings, CredentialStore& credentials)
    : m_settings(settings), m_credentials(credentials)
{
}

QString LastLogin::username() const { return m_settings.getString(usernameKey); }

QString LastLogin::faceBookId() const { return m_settings.getString(faceBookIdKey); }

Routine LastLogin::load()
{
    if (m_loaded)
        co_return;
    if (m_loading) {
        // A second reader waits for the first.
        auto loaded = [this] { return m_loaded; };
        co_await waitUntil(loaded);
        co_return;
    }
    // With no account kept there is nothing of ours in the store: a fresh
    // player's start never reaches the secret service (and its message bus)
    // before he logs in.
    if (!hasAccount()) {
        m_loaded = true;
        co_return;
    }
    m_loading = true;
    const Completion<CredentialReply> password = m_credentials.read(m_life, passwordKey);
    const Completion<CredentialReply> token = m_credentials.read(m_life, accessTokenKey);
    const CredentialReply passwordReply = co_await password;
    const CredentialReply tokenReply = co_await token;
    m_loading = false;
    // A secret written meanwhile is newer than what the store answered.
    if (m_loaded)
        co_return;
    for (const CredentialReply* reply : {&passwordReply, &tokenReply})
        if (!reply->ok())
            qCWarning(lcLastLogin).noquote() << "a stored credential cannot be read:" << reply->error;
    m_password = passwordReply.secret.value_or(QString());
    m_accessToken = tokenReply.secret.value_or(QString());
    m_loaded = true;
}

void LastLogin::remember(const UserData& player)
{
    m_settings.setString(usernameKey, player.username);
    m_settings.setString(faceBookIdKey, player.faceBookId);
    m_password = player.password;
    m_accessToken = player.facebookAccessToken;
    m_loaded = true;
    writeSecret(passwordKey, m_password);
    writeSecret(accessTokenKey, m_accessToken);
}

void LastLogin::forgetAccount()
{
    m_settings.setString(usernameKey, QString());
    m_password.clear();
    writeSecret(passwordKey, QString());
}

void LastLogin::forget()
{
    m_settings.deleteKey(usernameKey);
    m_settings.deleteKey(faceBookIdKey);
    m_password.clear();
    m_accessToken.clear();
    m_loaded = true;
    writeSecret(passwordKey, QString());
    writeSecret(accessTokenKey, QString());
}

void LastLogin::writeSecret(const QString& key, const QString& secret)
{
    // Fire and forget: the value in memory is the one used from now on.
    if (secret.isEmpty())
        m_credentials.remove(m_life, key);
    else
        m_credentials.write(m_life, key, secret);
}
