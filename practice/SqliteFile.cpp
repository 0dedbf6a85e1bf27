#include "SqliteFile.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>

SqliteFile::SqliteFile(const QString& path, const QString& kind, const QStringList& schema,
                       const QList<Column>& added, const QList<Column>& dropped)
{
    static std::atomic<int> next{0};
    m_connection = QStringLiteral("practice-%1-%2").arg(kind).arg(next++);
    // Made owner-only before SQLite opens it; its journals take the same rights.
    {
        QFile file(path);
        if (!file.exists() && file.open(QIODevice::WriteOnly))
            file.close();
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    database.setDatabaseName(path);
    if (!database.open()) {
        m_error = database.lastError().text();
        return;
    }
    // Tests and roads write thousands of bookings and can lose none of them to a power cut: there a
    // commit need not wait for the disk, which on a busy machine takes most of a booking's time.
    // A commit still reaches the system whole before the call returns, so a portal stopped or
    // killed loses nothing.
    if (qEnvironmentVariable("HALVEX_PRACTICE_SYNC") == QLatin1String("off") && !run(QStringLiteral("PRAGMA synchronous=OFF")))
        return;
    // The tables and their columns come whole or not at all, in one commit: one journal and one
    // wait for the disk at the start, not one for each statement.
    if (!database.transaction()) {
        m_error = database.lastError().text();
        return;
    }
    if (!makeTables(schema, added, dropped) || !database.commit()) {
        if (m_error.isEmpty())
            m_error = database.lastError().text();
        database.rollback();
        return;
    }
    m_open = true;
}

bool SqliteFile::makeTables(const QStringList& schema, const QList<Column>& added, const QList<Column>& dropped)
{
    for (const QString& statement : schema)
        if (!run(statement))
            return false;
    for (const Column& column : added)
        if (!hasColumn(column)
            && !run(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(column.table, column.name, column.declaration)))
            return false;
    for (const Column& column : dropped)
        if (hasColumn(column) && !run(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(column.table, column.name)))
            return false;
    return true;
}

SqliteFile::~SqliteFile()
{
    {
        QSqlDatabase database = QSqlDatabase::database(m_connection, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

bool SqliteFile::run(const QString& statement)
{
    QSqlQuery query(database());
    if (query.exec(statement))
        return true;
    m_error = query.lastError().text();
    return false;
}

bool SqliteFile::exec(QSqlQuery& query) const
{
    if (query.exec())
        return true;
    m_error = query.lastError().text();
    return false;
}

bool SqliteFile::hasColumn(const Column& column) const
{
    // The names are the portal's own, never a client's.
    QSqlQuery query(database());
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(column.table)))
        return false;
    while (query.next())
        if (query.value(1).toString() == column.name)
            return true;
    return false;
}
