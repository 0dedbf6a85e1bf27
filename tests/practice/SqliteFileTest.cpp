/*
 * Opens the same database path twice, first with a schema whose second statement is malformed and
 * then with a sound one, to show that a failed start leaves no table in the file.
 */
#include "SqliteFile.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SqliteFile, ItsTablesComeWholeOrNotAtAll)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.sqlite"));
    {
        // The first statement is valid by itself, so kept stays out of the later list of tables
        // only if it is undone along with the second.
        const SqliteFile broken(path, QStringLiteral("broken"),
                                {QStringLiteral("CREATE TABLE kept (id INTEGER PRIMARY KEY)"), QStringLiteral("CREATE TABLE (")});
        EXPECT_FALSE(broken.isOpen());
        EXPECT_FALSE(broken.error().isEmpty());
    }
    // other is created without note, so the last SELECT works only when the column list has been
    // applied too.
    const SqliteFile file(path, QStringLiteral("whole"), {QStringLiteral("CREATE TABLE IF NOT EXISTS other (id INTEGER)")},
                          {{QStringLiteral("other"), QStringLiteral("note"), QStringLiteral("TEXT DEFAULT ''")}});
    ASSERT_TRUE(file.isOpen()) << file.error().toStdString();
    QSqlQuery tables(file.database());
    ASSERT_TRUE(tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")));
    QStringList names;
    while (tables.next())
        names << tables.value(0).toString();
    EXPECT_EQ(names, QStringList{QStringLiteral("other")}) << "the failed start left no table behind";
    QSqlQuery note(file.database());
    EXPECT_TRUE(note.exec(QStringLiteral("SELECT note FROM other"))) << "the added column is there";
}
