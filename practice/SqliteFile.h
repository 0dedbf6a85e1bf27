#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

/// One SQLite file on a connection of its own, with its tables made when it
/// opens; the connection is closed and let go with the object.
class SqliteFile {
public:
    /// Opens `path` and runs `schema`, one statement at a time; `kind` names the connection.
    SqliteFile(const QString& path, const QString& kind, const QStringList& schema);
    ~SqliteFile();
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    bool isOpen() const { return m_open; }
    QSqlDatabase database() const { return QSqlDatabase::database(m_connection); }
    /// Why the file did not open, or why the last statement failed.
    QString error() const { return m_error; }
    void setError(const QString& error) const { m_error = error; }

private:
    QString m_connection;
    bool m_open = false;
    mutable QString m_error;
};
