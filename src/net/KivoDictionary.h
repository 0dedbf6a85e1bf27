#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

/// A JSON object built key by key, for request payloads that are easier to
/// assemble than to declare as a record. Fields keep the order they were
/// added in and print compactly; adding a key again replaces its value in place.
class KivoDictionary {
public:
    KivoDictionary& Add(const QString& key, const QString& value);
    KivoDictionary& Add(const QString& key, const char* value) { return Add(key, QString::fromUtf8(value)); }
    KivoDictionary& Add(const QString& key, qint32 value);
    KivoDictionary& Add(const QString& key, qint64 value);
    /// Stored and printed at single precision, as the server reads it.
    KivoDictionary& Add(const QString& key, double value) { return Add(key, static_cast<float>(value)); }
    KivoDictionary& Add(const QString& key, float value);
    KivoDictionary& Add(const QString& key, bool value);
    KivoDictionary& Add(const QString& key, const QList<qint32>& values);

    /// The object as compact JSON text.
    QByteArray text() const;
    /// The text packed as a payload.
    QByteArray ToStream() const;

private:
    KivoDictionary& put(const QString& key, QByteArray json);
    QList<std::pair<QString, QByteArray>> m_fields;
};
