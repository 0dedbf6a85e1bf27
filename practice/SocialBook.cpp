/*
 * Keeps friendships, mailboxes, gift gold and feedback in four SQLite tables reached through one
 * SqliteFile connection. Statements run only when that file opened, so a closed or failing file
 * shows up as false, 0, none or an empty list. A gift is a row in mails plus one in mail_gifts:
 * postGift() writes both, giftOf() reads the gold through a join, and giftTaken() ends the claim
 * by changing the mail's type. Reading or changing a mail takes the owner's id as well, so a mail
 * id alone reaches nothing in another player's box.
 */
#include "SocialBook.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
// Qt binds a null QString as SQL NULL, which the NOT NULL columns refuse; in post() the OR IGNORE
// would then drop the mail without an error. An empty string that is not null passes.
QString notNull(const QString& value) { return value.isNull() ? QStringLiteral("") : value; }
}  // namespace

// The schema runs at each opening, and IF NOT EXISTS leaves a table already made as it is, so a
// column changed here does not reach an older file. AUTOINCREMENT never hands out a deleted mail's
// id again, so a mail_gifts row that outlives its mail cannot attach itself to a new one.
SocialBook::SocialBook(const QString& path)
    : m_file(path, QStringLiteral("social"),
             {QStringLiteral("CREATE TABLE IF NOT EXISTS friends ("
                              " owner_id INTEGER NOT NULL, friend_id INTEGER NOT NULL,"
                              " display_name TEXT NOT NULL, avatar TEXT NOT NULL,"
                              " PRIMARY KEY (owner_id, friend_id))"),
              QStringLiteral("CREATE TABLE IF NOT EXISTS mails ("
                              " id INTEGER PRIMARY KEY AUTOINCREMENT, owner_id INTEGER NOT NULL,"
                              " type INTEGER NOT NULL, status INTEGER NOT NULL DEFAULT 0,"
                              " title TEXT NOT NULL, content TEXT NOT NULL, created TEXT NOT NULL,"
                              " sender_id INTEGER NOT NULL, sender_name TEXT NOT NULL, sender_avatar TEXT NOT NULL,"
                              " reference TEXT UNIQUE)"),
              QStringLiteral("CREATE TABLE IF NOT EXISTS mail_gifts ("
                              " mail_id INTEGER PRIMARY KEY, gold INTEGER NOT NULL CHECK (gold > 0))"),
              QStringLiteral("CREATE TABLE IF NOT EXISTS feedback ("
                              " id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL,"
                              " type INTEGER NOT NULL, content TEXT NOT NULL,"
                              " created TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP)")})
{
}

// The primary key is the pair of ids, so adding the same friend again replaces the row with the
// newer name and avatar. Only the owner's list changes; the friend's own list needs a call of its
// own.
bool SocialBook::befriend(qint32 ownerId, const Friend& other)
{
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO friends (owner_id, friend_id, display_name, avatar)"
                                 " VALUES (?, ?, ?, ?)"));
    query.addBindValue(ownerId);
    query.addBindValue(other.id);
    query.addBindValue(notNull(other.displayName));
    query.addBindValue(notNull(other.avatar));
    return m_file.isOpen() && query.exec();
}

// True means that the statement ran, even when there was no such friendship to delete.
bool SocialBook::unfriend(qint32 ownerId, qint32 friendId)
{
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("DELETE FROM friends WHERE owner_id = ? AND friend_id = ?"));
    query.addBindValue(ownerId);
    query.addBindValue(friendId);
    return m_file.isOpen() && query.exec();
}

// A failed query answers false too, just as a missing friendship does.
bool SocialBook::isFriend(qint32 ownerId, qint32 friendId) const
{
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("SELECT 1 FROM friends WHERE owner_id = ? AND friend_id = ?"));
    query.addBindValue(ownerId);
    query.addBindValue(friendId);
    return m_file.isOpen() && query.exec() && query.next();
}

QList<SocialBook::Friend> SocialBook::friendsOf(qint32 ownerId) const
{
    QList<Friend> friends;
    QSqlQuery query(m_file.database());
    // The id settles the order of friends who share a name, so the list comes out the same each
    // time.
    query.prepare(QStringLiteral("SELECT friend_id, display_name, avatar FROM friends WHERE owner_id = ?"
                                 " ORDER BY display_name, friend_id"));
    query.addBindValue(ownerId);
    if (m_file.isOpen() && query.exec())
        while (query.next())
            friends.append({query.value(0).toInt(), query.value(1).toString(), query.value(2).toString()});
    return friends;
}

// The id, status and createdDate of `mail` are ignored: the table gives the id, and a new mail
// starts unread and is dated now, in local time.
qint64 SocialBook::post(const Mail& mail, const QString& reference)
{
    if (!m_file.isOpen())
        return 0;
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("INSERT OR IGNORE INTO mails (owner_id, type, status, title, content, created,"
                                 " sender_id, sender_name, sender_avatar, reference) VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(mail.ownerId);
    query.addBindValue(mail.type);
    query.addBindValue(notNull(mail.title));
    query.addBindValue(notNull(mail.content));
    query.addBindValue(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    query.addBindValue(mail.sender.id);
    query.addBindValue(notNull(mail.sender.displayName));
    query.addBindValue(notNull(mail.sender.avatar));
    // UNIQUE lets any number of NULLs stand side by side, so mails without a reference never
    // collide. An empty string stored instead would let in only the first of them.
    query.addBindValue(reference.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(reference));
    if (!query.exec()) {
        m_file.setError(query.lastError().text());
        return 0;
    }
    // OR IGNORE lets a repeated reference succeed with no row added, and lastInsertId() could then
    // still name an earlier mail. The row count tells the two cases apart.
    return query.numRowsAffected() == 1 ? query.lastInsertId().toLongLong() : 0;
}

// The mail goes in first because its id is the key of the gold's row. Whatever type the caller set
// is overwritten, and gold of 0 or less is refused before anything is written.
qint64 SocialBook::postGift(Mail mail, qint64 gold, const QString& reference)
{
    if (gold <= 0)
        return 0;
    mail.type = giftMail;
    const qint64 id = post(mail, reference);
    // This is also the way out for a repeated reference, so the gold of the first gift is neither
    // doubled nor changed.
    if (id == 0)
        return 0;
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("INSERT INTO mail_gifts (mail_id, gold) VALUES (?, ?)"));
    query.addBindValue(id);
    query.addBindValue(gold);
    if (query.exec())
        return id;
    // A gift without its gold is no gift: the mail goes with it.
    remove(mail.ownerId, {id});
    return 0;
}

// The gold's row stays in mail_gifts after a claim; it is the test on the mail's type that makes a
// taken gift answer none.
std::optional<qint64> SocialBook::giftOf(qint32 ownerId, qint64 mailId) const
{
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("SELECT g.gold FROM mail_gifts g JOIN mails m ON m.id = g.mail_id"
                                 " WHERE m.id = ? AND m.owner_id = ? AND m.type = ?"));
    query.addBindValue(mailId);
    query.addBindValue(ownerId);
    query.addBindValue(giftMail);
    if (!m_file.isOpen() || !query.exec() || !query.next())
        return std::nullopt;
    return query.value(0).toLongLong();
}

// The type in the WHERE clause makes this a one-time switch: the first call turns the gift into a
// system mail and changes one row, a second finds no gift mail and returns false. The test and the
// change are one statement, so two claims cannot both get true.
bool SocialBook::giftTaken(qint32 ownerId, qint64 mailId)
{
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("UPDATE mails SET type = ?, status = 1 WHERE id = ? AND owner_id = ? AND type = ?"));
    query.addBindValue(systemMail);
    query.addBindValue(mailId);
    query.addBindValue(ownerId);
    query.addBindValue(giftMail);
    return m_file.isOpen() && query.exec() && query.numRowsAffected() == 1;
}

QList<SocialBook::Mail> SocialBook::mailsOf(qint32 ownerId) const
{
    QList<Mail> mails;
    QSqlQuery query(m_file.database());
    // Ids rise with each mail, so they give the order of arrival; the created text starts with the
    // day and would sort wrongly.
    query.prepare(QStringLiteral("SELECT id, type, status, title, content, created, sender_id, sender_name,"
                                 " sender_avatar FROM mails WHERE owner_id = ? ORDER BY id DESC"));
    query.addBindValue(ownerId);
    if (m_file.isOpen() && query.exec())
        while (query.next())
            mails.append({.id = query.value(0).toLongLong(),
                          .ownerId = ownerId,
                          .type = query.value(1).toInt(),
                          .status = query.value(2).toInt(),
                          .title = query.value(3).toString(),
                          .content = query.value(4).toString(),
                          .createdDate = query.value(5).toString(),
                          .sender = {query.value(6).toInt(), query.value(7).toString(), query.value(8).toString()}});
    return mails;
}

// SQLite counts the rows matched, not the values altered, so marking a mail that is already read
// still returns true.
bool SocialBook::markRead(qint32 ownerId, qint64 mailId)
{
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("UPDATE mails SET status = 1 WHERE id = ? AND owner_id = ?"));
    query.addBindValue(mailId);
    query.addBindValue(ownerId);
    return m_file.isOpen() && query.exec() && query.numRowsAffected() == 1;
}

// Each id gets its own statement, so one that is unknown, repeated or another owner's adds 0 and
// the rest still go. With ids 5, 5 and 9, all the owner's, the result is 2.
int SocialBook::remove(qint32 ownerId, const QList<qint64>& mailIds)
{
    int removed = 0;
    for (const qint64 id : mailIds) {
        QSqlQuery query(m_file.database());
        query.prepare(QStringLiteral("DELETE FROM mails WHERE id = ? AND owner_id = ?"));
        query.addBindValue(id);
        query.addBindValue(ownerId);
        if (m_file.isOpen() && query.exec())
            removed += query.numRowsAffected();
    }
    return removed;
}

// The table fills in the date with CURRENT_TIMESTAMP, which is UTC, unlike the local time that
// post() writes on mails.
bool SocialBook::keepFeedback(qint32 userId, int type, const QString& content)
{
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("INSERT INTO feedback (user_id, type, content) VALUES (?, ?, ?)"));
    query.addBindValue(userId);
    query.addBindValue(type);
    query.addBindValue(notNull(content));
    return m_file.isOpen() && query.exec();
}

// A count that could not be read comes back as 0, the same as an empty table.
int SocialBook::feedbackCount() const
{
    QSqlQuery query(m_file.database());
    return m_file.isOpen() && query.exec(QStringLiteral("SELECT COUNT(*) FROM feedback")) && query.next()
               ? query.value(0).toInt()
               : 0;
}
