#pragma once
#include <QHash>
#include <QString>
#include <optional>

/// A device's account as the device calls hand it out: the protocol returns
/// a password, so each call issues a fresh one and keeps only its hash.
struct DeviceAccount {
    QString username;
    QString password;
};

/// The accounts the HTTPS side makes and changes. The game connection checks
/// logins against the same accounts, so a portal that runs both gives them one
/// store; on its own the HTTPS side keeps them in memory.
class PortalAccounts {
public:
    /// The portal's answers to a registration, with the numbers the client knows.
    enum class Registration { Made = 0, PasswordTooShort = 7, NameTaken = 5, BadName = 28, MobileTaken = 53 };

    virtual ~PortalAccounts() = default;
    /// The device's account with a fresh password in place of the one before; none when it has no account.
    virtual std::optional<DeviceAccount> deviceAccount(const QString& deviceUuid) = 0;
    /// The device's account, made with a fresh name if it has none, with a fresh password.
    virtual DeviceAccount makeDeviceAccount(const QString& deviceUuid, const QString& fullname, int avatar) = 0;
    virtual Registration registerAccount(const QString& username, const QString& password, const QString& mobile,
                                         const QString& email) = 0;
    virtual bool exists(const QString& username) const = 0;
    /// The account's mobile number; empty when it has none or does not exist.
    virtual QString mobileOf(const QString& username) const = 0;
    virtual bool changePassword(const QString& username, const QString& password) = 0;
    /// Whether `password` opens the account.
    virtual bool checkPassword(const QString& username, const QString& password) const = 0;
    /// Books a credit on the account's balance with its cause; false when the store keeps no balance for it.
    virtual bool credit(const QString& username, qint64 amount, qint32 type) = 0;

protected:
    /// The rules every store shares: the shortest password, the shape of a
    /// registered name, and the fresh name and password a device account gets.
    static constexpr int shortestPassword = 6;
    static bool goodName(const QString& username);
    static QString freshDeviceName();
    static QString freshDevicePassword();

public:
    /// A password no one is told, for an account that logs in another way.
    static QString freshPassword() { return freshDevicePassword() + freshDevicePassword(); }

protected:
    /// Why a registration is refused before its mobile number is looked at: a bad
    /// name, a short password or a taken name; none when it may go on.
    std::optional<Registration> refusal(const QString& username, const QString& password) const;
};

/// Accounts held in memory for one run. Passwords of registered accounts are
/// kept as salted hashes.
class MemoryAccounts : public PortalAccounts {
public:
    std::optional<DeviceAccount> deviceAccount(const QString& deviceUuid) override;
    DeviceAccount makeDeviceAccount(const QString& deviceUuid, const QString& fullname, int avatar) override;
    Registration registerAccount(const QString& username, const QString& password, const QString& mobile,
                                 const QString& email) override;
    bool exists(const QString& username) const override { return m_accounts.contains(username.toLower()); }
    QString mobileOf(const QString& username) const override;
    bool changePassword(const QString& username, const QString& password) override;
    bool checkPassword(const QString& username, const QString& password) const override;
    /// Accounts held in memory have no balance: the game server's book keeps those.
    bool credit(const QString&, qint64, qint32) override { return false; }

private:
    struct Account {
        QString username;
        QByteArray salt;
        QByteArray hash;
        QString mobile;
        QString email;
        QString displayName;
        int avatar = 1;
    };
    static QByteArray hashOf(const QByteArray& salt, const QString& password);
    void setPassword(Account& account, const QString& password);

    QHash<QString, Account> m_accounts;  // by lower-case user name
    QHash<QString, QString> m_devices;  // device to its account's user name
};
