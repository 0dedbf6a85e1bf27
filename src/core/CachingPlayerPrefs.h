#pragma once
#include "Json.h"
#include "Singleton.h"

#include <QHash>
#include <QLoggingCategory>
#include <QString>

class SettingsStore;

Q_DECLARE_LOGGING_CATEGORY(lcPrefsCache)

/// Downloaded documents and one-shot marks, kept as text in the settings store
/// and cached for the process. An empty text means absent. A key is taken into
/// the cache the first time it is read with a value; from then on the cached
/// value wins until Add() replaces it. Logs name keys, never values, and no
/// credential or token is kept here.
class CachingPlayerPrefs : public Singleton<CachingPlayerPrefs> {
public:
    /// A cache over `store`, or over nothing until the app gives it one.
    explicit CachingPlayerPrefs(SettingsStore* store = nullptr) : m_store(store) {}

    /// The store the values persist in; the app sets it before first use.
    void setStore(SettingsStore* store) { m_store = store; }

    /// The value of `key`, or the empty text when neither the cache nor the store has one.
    QString Get(const QString& key);
    /// Sets the value in the cache and in the store.
    void Add(const QString& key, const QString& content);
    /// Drops the key from the cache and the store.
    void Remove(const QString& key);
    bool checkCaching(const QString& key) { return !Get(key).isEmpty(); }

    /// The stored JSON document of `key` read into a T, or `fallback` when the
    /// key is absent or its text is not a JSON object.
    template <Record T>
    T ConvertPlayerPrefsToObject(const QString& key, T fallback)
    {
        const QString text = Get(key);
        if (text.isEmpty())
            return fallback;
        if (auto record = Json::tryRead<T>(text.toUtf8()))
            return std::move(*record);
        qCWarning(lcPrefsCache).noquote() << "stored document is not readable, using the fallback:" << key;
        return fallback;
    }

private:
    QString storedText(const QString& key) const;

    SettingsStore* m_store = nullptr;
    QHash<QString, QString> dicPlayerPrefes;
};
