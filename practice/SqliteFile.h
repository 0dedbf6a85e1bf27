#pragma once
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

/// One SQLite file on a connection of its own, with its tables made when it
/// opens; the connection is closed and let go with the object. The file is
/// for its owner's eyes only.
class SqliteFile {
public:
    /// A column that a file made by an earlier portal may lack, or may still have.
    struct Column {
        QString table;
        QString name;
        /// Its type and default, as ALTER TABLE ADD COLUMN takes them; unused for a column dropped.
        QString declaration;
    };

    /// Opens `path` and runs `schema`, one statement at a time; `kind` names the
    /// connection. Then adds each column of `added` that a table lacks and drops
    /// each of `dropped` that one still has.
    SqliteFile(const QString& path, const QString& kind, const QStringList& schema, const QList<Column>& added = {},
               const QList<Column>& dropped = {});
    ~SqliteFile();
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    bool isOpen() const { return m_open; }
    QSqlDatabase database() const { return QSqlDatabase::database(m_connection); }
    /// Why the file did not open, or why the last statement failed.
    QString error() const { return m_error; }
    void setError(const QString& error) const { m_error = error; }
    /// Runs a prepared query on the file; false with its error kept when it fails.
    bool exec(QSqlQuery& query) const;

private:
    bool makeTables(const QStringList& schema, const QList<Column>& added, const QList<Column>& dropped);
    bool hasColumn(const Column& column) const;
    bool run(const QString& statement);

    QString m_connection;
    bool m_open = false;
    mutable QString m_error;
};
