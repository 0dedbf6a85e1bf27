#pragma once
#include "SqliteFile.h"
#include <QString>
#include <optional>

/// The portal's accounts, on disk in SQLite, so they survive a restart. A
/// password is kept only as a salted PBKDF2-HMAC-SHA256 hash, with the count
/// of rounds it was made with. Every statement binds its values; nothing a
/// client sends becomes SQL.
class AccountBook {
public:
    struct Account {
        qint32 id = 0;
        QString username;
        QString displayName;
        qint64 gold = 0;
        qint64 koin = 0;
    };

    /// The rounds of a new hash by today's guidance for PBKDF2-HMAC-SHA256; tests may ask for fewer.
    static constexpr int defaultHashIterations = 600'000;

    /// Opens the book at `path`, making it and its table when absent; new hashes take `hashIterations` rounds.
    explicit AccountBook(const QString& path, int hashIterations = defaultHashIterations);
    AccountBook(const AccountBook&) = delete;
    AccountBook& operator=(const AccountBook&) = delete;

    bool isOpen() const { return m_file.isOpen(); }
    /// Why the book is not open, or why the last change failed.
    QString error() const { return m_file.error(); }

    /// A new account; none when the name is taken or empty, or the password is.
    std::optional<Account> create(const QString& username, const QString& password, const QString& displayName = {},
                                  qint64 gold = 0);
    /// User names compare without regard to case.
    std::optional<Account> find(const QString& username) const;
    /// The account when `password` opens it.
    std::optional<Account> authenticate(const QString& username, const QString& password) const;
    /// Puts a hash of `password` in place of the account's; false when there is no such account.
    bool setPassword(const QString& username, const QString& password);

private:
    struct Secret;
    std::optional<Secret> secretOf(const QString& username) const;

    SqliteFile m_file;
    int m_hashIterations;
};
