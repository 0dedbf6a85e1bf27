/*
 * Looks in the hash first and asks the settings store only on a miss, while additions and removals
 * go to both. Without a store the hash still works, but its values last only as long as the
 * process.
 */
#include "CachingPlayerPrefs.h"

#include "SettingsStore.h"

Q_LOGGING_CATEGORY(lcPrefsCache, "halvex.prefs")

QString CachingPlayerPrefs::storedText(const QString& key) const
{
    if (!m_store) {
        qCWarning(lcPrefsCache) << "no settings store yet; nothing is kept across runs";
        return {};
    }
    return m_store->getString(key, QString());
}

QString CachingPlayerPrefs::Get(const QString& key)
{
    if (const auto cached = dicPlayerPrefes.constFind(key); cached != dicPlayerPrefes.cend())
        return *cached;
    const QString text = storedText(key);
    // An empty text is not cached, so an absent key asks the store again at every read.
    if (text.isEmpty())
        return QStringLiteral("");
    qCDebug(lcPrefsCache) << "add dicPlayerPrefs in method get";
    dicPlayerPrefes.insert(key, text);
    return text;
}

void CachingPlayerPrefs::Add(const QString& key, const QString& content)
{
    qCDebug(lcPrefsCache).noquote() << "===>>key: " + key;
    const bool replacing = dicPlayerPrefes.contains(key);
    dicPlayerPrefes.insert(key, content);
    if (m_store)
        m_store->setString(key, content);
    else
        qCWarning(lcPrefsCache) << "no settings store yet; nothing is kept across runs";
    qCDebug(lcPrefsCache) << (replacing ? "replace dicPlayerPrefs" : "add dicPlayerPrefs");
}

void CachingPlayerPrefs::Remove(const QString& key)
{
    dicPlayerPrefes.remove(key);
    // storedText gives an empty text when there is no store, so m_store is never null inside this
    // branch.
    if (!storedText(key).isEmpty())
        m_store->deleteKey(key);
}
