/*
 * Stores and looks up a player's profile, device, checked mobile number and social link in four
 * SQLite tables reached through one SqliteFile. Each method builds its own query on that shared
 * connection and executes it only once the file is known to be open. Lookups give the same empty
 * result for a miss and for a failed query, while the inserts leave SQLite's message in m_file,
 * where error() finds it. The one-to-one rules rest on the tables' keys, so a conflicting insert
 * fails; only keep() replaces what is there.
 */
#include "PlayerProfiles.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
/// An empty text, not NULL, for the columns that refuse NULL.
QString text(const QString& value) { return value.isNull() ? QStringLiteral("") : value; }
}  // namespace

// The keys carry rules that the methods lean on. NOCASE on username makes both its uniqueness and
// its comparisons ignore the case of ASCII letters, so "Anna" and "anna" are one player. In
// verified and social one column is the primary key and the other is UNIQUE, which holds the
// pairing from both sides. The mobile in profiles is not unique, so two profiles may carry the
// same unchecked number.
PlayerProfiles::PlayerProfiles(const QString& path)
    : m_file(path, QStringLiteral("profiles"),
             {QStringLiteral("CREATE TABLE IF NOT EXISTS profiles ("
                              " user_id INTEGER PRIMARY KEY,"
                              " username TEXT NOT NULL UNIQUE COLLATE NOCASE,"
                              " display_name TEXT NOT NULL, avatar INTEGER NOT NULL,"
                              " mobile TEXT NOT NULL, email TEXT NOT NULL)"),
              QStringLiteral("CREATE TABLE IF NOT EXISTS devices ("
                              " uuid TEXT PRIMARY KEY,"
                              " username TEXT NOT NULL UNIQUE COLLATE NOCASE)"),
              QStringLiteral("CREATE TABLE IF NOT EXISTS verified ("
                              " user_id INTEGER PRIMARY KEY,"
                              " mobile TEXT NOT NULL UNIQUE)"),
              QStringLiteral("CREATE TABLE IF NOT EXISTS social ("
                              " social_id TEXT PRIMARY KEY,"
                              " user_id INTEGER NOT NULL UNIQUE)")},
              {},
              // An earlier portal kept the device passwords readable here; the account book has their hashes.
              {{QStringLiteral("devices"), QStringLiteral("password"), {}}})
{
}

// Writes the whole row: REPLACE first deletes any row that has the same user_id or the same
// username, then inserts this one. Fields left at their defaults therefore overwrite what was
// stored; to change the display name alone, use rename().
bool PlayerProfiles::keep(const Profile& profile)
{
    if (!m_file.isOpen())
        return false;
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO profiles (user_id, username, display_name, avatar, mobile, email)"
                              " VALUES (?, ?, ?, ?, ?, ?)"));
    // The placeholders are filled by position, so these calls must keep the order of the column
    // list. The username goes in without text(), so a null one is refused by NOT NULL and keep()
    // returns false.
    query.addBindValue(profile.userId);
    query.addBindValue(profile.username);
    query.addBindValue(text(profile.displayName));
    query.addBindValue(profile.avatar);
    query.addBindValue(text(profile.mobile));
    query.addBindValue(text(profile.email));
    if (query.exec())
        return true;
    m_file.setError(query.lastError().text());
    return false;
}

// Shared by byName() and byId(). A column name cannot be bound as a value, so it is put into the
// SQL text, while the value searched for is bound.
std::optional<PlayerProfiles::Profile> PlayerProfiles::profileWhere(const char* column, const QVariant& value) const
{
    if (!m_file.isOpen())
        return std::nullopt;
    QSqlQuery query(m_file.database());
    // The column is one of two names of this file, never a value from outside.
    query.prepare(QStringLiteral("SELECT user_id, username, display_name, avatar, mobile, email FROM profiles WHERE %1 = ?")
                      .arg(QLatin1String(column)));
    query.addBindValue(value);
    if (!query.exec() || !query.next())
        return std::nullopt;
    // The fields are filled by position: the SELECT list, these indexes and the member order of
    // Profile must change together.
    return Profile{query.value(0).toInt(),    query.value(1).toString(), query.value(2).toString(),
                   query.value(3).toInt(),    query.value(4).toString(), query.value(5).toString()};
}

std::optional<PlayerProfiles::Profile> PlayerProfiles::byName(const QString& username) const
{
    return profileWhere("username", username);
}

std::optional<PlayerProfiles::Profile> PlayerProfiles::byId(qint32 userId) const { return profileWhere("user_id", userId); }

// True only when a row was changed: an unknown userId runs without an error but affects 0 rows.
// SQLite counts a matched row even if the new name equals the old one, so repeating a rename still
// succeeds.
bool PlayerProfiles::rename(qint32 userId, const QString& displayName)
{
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("UPDATE profiles SET display_name = ? WHERE user_id = ?"));
    query.addBindValue(displayName);
    query.addBindValue(userId);
    return m_file.isOpen() && query.exec() && query.numRowsAffected() == 1;
}

// Looks at the numbers given in profiles, not at the checked ones in verified. Profiles without a
// number store '', and the second condition keeps those from making an empty number count as
// taken.
bool PlayerProfiles::mobileTaken(const QString& mobile) const
{
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("SELECT 1 FROM profiles WHERE mobile = ? AND mobile <> ''"));
    query.addBindValue(mobile);
    return m_file.isOpen() && query.exec() && query.next();
}

// A plain INSERT, so the first account made for a device stays: a second call with the same uuid,
// or with a username that another device holds, fails and sets the error.
bool PlayerProfiles::keepDevice(const QString& deviceUuid, const Device& device)
{
    if (!m_file.isOpen())
        return false;
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("INSERT INTO devices (uuid, username) VALUES (?, ?)"));
    query.addBindValue(deviceUuid);
    query.addBindValue(device.username);
    if (query.exec())
        return true;
    m_file.setError(query.lastError().text());
    return false;
}

std::optional<PlayerProfiles::Device> PlayerProfiles::device(const QString& deviceUuid) const
{
    if (!m_file.isOpen())
        return std::nullopt;
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("SELECT username FROM devices WHERE uuid = ?"));
    query.addBindValue(deviceUuid);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return Device{query.value(0).toString()};
}

QString PlayerProfiles::verifiedMobile(qint32 userId) const
{
    if (!m_file.isOpen())
        return {};
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("SELECT mobile FROM verified WHERE user_id = ?"));
    query.addBindValue(userId);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

// The order of the checks decides the answer: a player who already has a number hears
// AlreadyVerified even if the new number belongs to someone else. With a closed file
// verifiedMobile() returns empty, so the call passes the first check and ends as Failed at the
// second.
PlayerProfiles::Verification PlayerProfiles::verify(qint32 userId, const QString& mobile)
{
    if (!verifiedMobile(userId).isEmpty())
        return Verification::AlreadyVerified;
    QSqlQuery taken(m_file.database());
    taken.prepare(QStringLiteral("SELECT 1 FROM verified WHERE mobile = ?"));
    taken.addBindValue(mobile);
    if (!m_file.isOpen() || !taken.exec())
        return Verification::Failed;
    if (taken.next())
        return Verification::MobileTaken;
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("INSERT INTO verified (user_id, mobile) VALUES (?, ?)"));
    query.addBindValue(userId);
    query.addBindValue(mobile);
    // The keys of verified still guard the insert, so a number or player entered since the checks
    // gives Failed and not a second row.
    if (!query.exec()) {
        m_file.setError(query.lastError().text());
        return Verification::Failed;
    }
    return Verification::Verified;
}

// 0 stands for no owner, which works as long as no account has the id 0.
qint32 PlayerProfiles::socialOwner(const QString& socialId) const
{
    if (!m_file.isOpen())
        return 0;
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("SELECT user_id FROM social WHERE social_id = ?"));
    query.addBindValue(socialId);
    return query.exec() && query.next() ? query.value(0).toInt() : 0;
}

QString PlayerProfiles::socialIdOf(qint32 userId) const
{
    if (!m_file.isOpen())
        return {};
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("SELECT social_id FROM social WHERE user_id = ?"));
    query.addBindValue(userId);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

// Never moves an existing link: an id that is already linked, or a player who already has one,
// breaks a key and the call returns false with the error set.
bool PlayerProfiles::linkSocial(const QString& socialId, qint32 userId)
{
    if (!m_file.isOpen())
        return false;
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("INSERT INTO social (social_id, user_id) VALUES (?, ?)"));
    query.addBindValue(socialId);
    query.addBindValue(userId);
    if (query.exec())
        return true;
    m_file.setError(query.lastError().text());
    return false;
}
