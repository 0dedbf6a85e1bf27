#include "KivoDictionary.h"

#include "KivoMessagePack.h"

#include <cmath>

namespace {
// A JSON string: quotes, backslashes and control characters escaped, the rest as UTF-8.
QByteArray quoted(const QString& text)
{
    static constexpr char hex[] = "0123456789abcdef";
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() + 2);
    out += '"';
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (byte < 0x20)
            out += QByteArray("\\u00") + hex[byte >> 4] + hex[byte & 0xf];
        else
            out += c;
    }
    out += '"';
    return out;
}
}  // namespace

KivoDictionary& KivoDictionary::Add(const QString& key, const QString& value) { return put(key, quoted(value)); }

KivoDictionary& KivoDictionary::Add(const QString& key, qint32 value) { return put(key, QByteArray::number(value)); }

KivoDictionary& KivoDictionary::Add(const QString& key, qint64 value) { return put(key, QByteArray::number(value)); }

KivoDictionary& KivoDictionary::Add(const QString& key, float value)
{
    // JSON has no infinities or NaN; the server reads them as absent.
    return put(key, std::isfinite(value) ? QByteArray::number(value, 'g', 9) : QByteArray("null"));
}

KivoDictionary& KivoDictionary::Add(const QString& key, bool value) { return put(key, value ? "true" : "false"); }

KivoDictionary& KivoDictionary::Add(const QString& key, const QList<qint32>& values)
{
    QByteArray array = "[";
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
    for (qsizetype i = 0; i < m_fields.size(); ++i)
        out += (i ? "," : "") + quoted(m_fields[i].first) + ':' + m_fields[i].second;
    return out + '}';
}

QByteArray KivoDictionary::ToStream() const { return KivoMessagePack::SerializeObject(text()); }
