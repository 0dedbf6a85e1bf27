/*
 * Each value becomes finished JSON text the moment it is added, so the object is just an ordered
 * list of keys and ready fragments. The Add overloads differ only in how they format. put() checks
 * nothing, so a caller must hand it one complete JSON value.
 */
#include "KivoDictionary.h"

#include "Json.h"
#include "KivoMessagePack.h"

#include <cmath>

KivoDictionary& KivoDictionary::Add(const QString& key, const QString& value) { return put(key, Json::quoted(value)); }

KivoDictionary& KivoDictionary::Add(const QString& key, qint32 value) { return put(key, QByteArray::number(value)); }

KivoDictionary& KivoDictionary::Add(const QString& key, qint64 value) { return put(key, QByteArray::number(value)); }

// Nine significant digits let any finite float be read back exactly; 0.1f prints as 0.100000001.
KivoDictionary& KivoDictionary::Add(const QString& key, float value)
{
    // JSON has no infinities or NaN; the server reads them as absent.
    return put(key, std::isfinite(value) ? QByteArray::number(value, 'g', 9) : QByteArray("null"));
}

KivoDictionary& KivoDictionary::Add(const QString& key, bool value) { return put(key, value ? "true" : "false"); }

KivoDictionary& KivoDictionary::Add(const QString& key, const QList<qint32>& values)
{
    QByteArray array = "[";
    // The comma goes before every element but the first: 4 and 7 give [4,7], an empty list gives
    // [].
    for (qsizetype i = 0; i < values.size(); ++i)
        array += (i ? "," : "") + QByteArray::number(values[i]);
    return put(key, array + ']');
}

KivoDictionary& KivoDictionary::put(const QString& key, QByteArray json)
{
    for (auto& [name, value] : m_fields)
        if (name == key) {
            value = std::move(json);
            return *this;
        }
    m_fields.append({key, std::move(json)});
    return *this;
}

QByteArray KivoDictionary::text() const
{
    QByteArray out = "{";
    // Only the key is quoted here; quoting the value again would turn a number into a string.
    for (qsizetype i = 0; i < m_fields.size(); ++i)
        out += (i ? "," : "") + Json::quoted(m_fields[i].first) + ':' + m_fields[i].second;
    return out + '}';
}

QByteArray KivoDictionary::ToStream() const { return KivoMessagePack::SerializeObject(text()); }
