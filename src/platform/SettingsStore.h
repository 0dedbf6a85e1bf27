#pragma once
#include <QJsonObject>
#include <QString>

/// The device's persistent key-value settings: texts and integers in one JSON
/// file of the data folder. Every change replaces the file atomically, and a
/// value set to what it holds already writes nothing; a file that cannot be
/// read as a settings object is treated as absent.
class SettingsStore {
public:
    explicit SettingsStore(QString path);

    QString path() const { return m_path; }

    bool hasKey(const QString& key) const { return m_values.contains(key); }
    /// The text under `key`, or `fallback` when there is none or it is not text.
    QString getString(const QString& key, const QString& fallback = {}) const;
    /// The integer under `key`, or `fallback` when there is none or it is not a number.
    qint64 getInt(const QString& key, qint64 fallback = 0) const;

    void setString(const QString& key, const QString& value);
    void setInt(const QString& key, qint64 value);
    void deleteKey(const QString& key);
    void deleteAll();

    /// Whether the last write reached the disk.
    bool lastWriteSucceeded() const { return m_writeOk; }

private:
    void load();
    void store(const QString& key, const QString& raw);
    void save();

    QString m_path;
    QJsonObject m_values;
    bool m_writeOk = true;
};
