#include "SqliteFile.h"

#include <QSqlError>
#include <QSqlQuery>
#include <atomic>

SqliteFile::SqliteFile(const QString& path, const QString& kind, const QStringList& schema)
{
    static std::atomic<int> next{0};
    m_connection = QStringLiteral("practice-%1-%2").arg(kind).arg(next++);
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    database.setDatabaseName(path);
    if (!database.open()) {
        m_error = database.lastError().text();
        return;
    }
    QSqlQuery query(database);
    for (const QString& statement : schema) {
        if (!query.exec(statement)) {
            m_error = query.lastError().text();
            return;
        }
    }
    m_open = true;
}

SqliteFile::~SqliteFile()
{
    {
        QSqlDatabase database = QSqlDatabase::database(m_connection, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}
