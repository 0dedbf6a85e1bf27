/*
 * Holds the settings in memory as one JSON object and mirrors it to a file. The constructor loads
 * the file once, and reads afterwards touch only memory. Setters tag the value with its type and
 * go through store(), which rewrites the whole file when the value differs; the deletions call
 * save() themselves. A getter checks the tag and returns its fallback on a mismatch.
 */
#include "SettingsStore.h"

#include "BoundedRead.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSaveFile>

Q_LOGGING_CATEGORY(lcSettings, "halvex.settings")

namespace {
// Integers are kept as text so that 64-bit values survive the JSON round trip.
constexpr QLatin1String intPrefix("i:");
// The text "42" is kept as "s:42" and the integer 42 as "i:42", so getInt on the first returns its
// fallback.
constexpr QLatin1String textPrefix("s:");
}  // namespace

SettingsStore::SettingsStore(QString path) : m_path(std::move(path))
{
    load();
}

void SettingsStore::load()
{
    QFile file(m_path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcSettings) << "settings unreadable, starting empty:" << file.errorString();
        return;
    }
    const std::optional<QByteArray> text = readAtMost(file);
    if (!text) {
        qCWarning(lcSettings) << "settings file is larger than" << storedFileLimit << "bytes, starting empty";
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(lcSettings) << "settings file is corrupt, starting empty";
        return;
    }
    // Assigned only after every check has passed, so each early return leaves the settings empty.
    m_values = document.object();
}

void SettingsStore::save()
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    // The new content replaces the old file only at commit(); if opening or writing fails,
    // commit() is not reached and the old file stays.
    m_writeOk = file.open(QIODevice::WriteOnly)
                && file.write(QJsonDocument(m_values).toJson(QJsonDocument::Compact)) >= 0 && file.commit();
    if (!m_writeOk)
        qCWarning(lcSettings) << "settings not saved:" << file.errorString();
}

QString SettingsStore::getString(const QString& key, const QString& fallback) const
{
    // A missing key gives an empty string, which lacks the tag. A stored empty text is "s:" and
    // comes back as empty, not as the fallback.
    const QString raw = m_values.value(key).toString();
    return raw.startsWith(textPrefix) ? raw.mid(textPrefix.size()) : fallback;
}

qint64 SettingsStore::getInt(const QString& key, qint64 fallback) const
{
    const QString raw = m_values.value(key).toString();
    bool ok = false;
    // Without the tag `ok` stays false; "i:12x" or a number beyond 64 bits clears it too.
    const qint64 value = raw.startsWith(intPrefix) ? raw.mid(intPrefix.size()).toLongLong(&ok) : 0;
    return ok ? value : fallback;
}

void SettingsStore::setString(const QString& key, const QString& value)
{
    store(key, textPrefix + value);
}

void SettingsStore::setInt(const QString& key, qint64 value)
{
    store(key, intPrefix + QString::number(value));
}

void SettingsStore::store(const QString& key, const QString& raw)
{
    // The file already holds what it would be written with: a start that
    // stores the same configuration again writes nothing.
    if (const auto held = m_values.constFind(key); held != m_values.constEnd() && held->toString() == raw)
        return;
    m_values.insert(key, raw);
    save();
}

void SettingsStore::deleteKey(const QString& key)
{
    if (!m_values.contains(key))
        return;
    m_values.remove(key);
    save();
}

void SettingsStore::deleteAll()
{
    m_values = {};
    save();
}
