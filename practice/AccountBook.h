#pragma once
#include "SqliteFile.h"
#include <QString>
#include <optional>

/// The portal's accounts, on disk in SQLite, so they survive a restart. A
/// password is kept only as a salted PBKDF2 hash. Every statement binds its
/// values; nothing a client sends becomes SQL.
class AccountBook {
public:
    struct Account {
        qint32 id = 0;
        QString username;
        QString displayName;
        qint64 gold = 0;
        qint64 koin = 0;
    };

    /// Opens the book at `path`, making it and its table when absent.
    explicit AccountBook(const QString& path);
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

private:
    struct Secret;
    std::optional<Secret> secretOf(const QString& username) const;

    SqliteFile m_file;
};
