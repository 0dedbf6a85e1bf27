#include "Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {
/// Fills fields from a JSON object, or a slot from one JSON value.
class Reader final : public FieldVisitor {
public:
    Reader(QJsonObject object, QJsonValue slot) : m_object(std::move(object)), m_slot(std::move(slot)) {}

    void field(const char* key, bool& value) override
    {
        if (const QJsonValue v = at(key); v.isBool())
            value = v.toBool();
    }
    void field(const char* key, qint16& value) override { integer(key, value); }
    void field(const char* key, qint32& value) override { integer(key, value); }
    void field(const char* key, qint64& value) override { integer(key, value); }
    void field(const char* key, float& value) override
    {
        if (const QJsonValue v = at(key); v.isDouble())
            value = static_cast<float>(v.toDouble());
    }
    void field(const char* key, double& value) override
    {
        if (const QJsonValue v = at(key); v.isDouble())
            value = v.toDouble();
    }
    void field(const char* key, QString& value) override
    {
        if (const QJsonValue v = at(key); v.isString()) {
            value = v.toString();
            if (value.isNull())
                value = QLatin1String("");  // present and empty is not none
        }
    }
    void field(const char* key, QJsonValue& value) override
    {
        if (const QJsonValue v = at(key); !v.isUndefined())
            value = v;
    }
    void field(const char* key, RecordRef record) override
    {
        if (const QJsonValue v = at(key); v.isObject()) {
            Reader nested(v.toObject(), {});
            record.visit(record.record, nested);
        }
    }
    void field(const char* key, SlotsRef held) override
    {
        const QJsonValue v = at(key);
        if (held.kind == SlotsRef::Kind::List) {
            if (!v.isArray())
                return;
            held.clear(held.container);
            const QJsonArray array = v.toArray();
            for (qsizetype i = 0; i < array.size(); ++i) {
                held.appendDefault(held.container);
                Reader element({}, array.at(i));
                held.visitAt(held.container, i, element);
            }
            return;
        }
        if (v.isUndefined() || v.isNull())
            return;
        held.appendDefault(held.container);
        Reader inner({}, v);
        held.visitAt(held.container, 0, inner);
    }

private:
    QJsonValue at(const char* key) const { return key ? m_object.value(QLatin1String(key)) : m_slot; }

    template <typename Int>
    void integer(const char* key, Int& value)
    {
        const QJsonValue v = at(key);
        if (!v.isDouble())
            return;
        // toInteger() keeps all 64 bits and refuses numbers with a fraction.
        constexpr qint64 sentinel = std::numeric_limits<qint64>::min();
        const qint64 whole = v.toInteger(sentinel);
        const bool isWhole = whole != sentinel || v.toDouble() == static_cast<double>(sentinel);
        if (isWhole && whole >= std::numeric_limits<Int>::min() && whole <= std::numeric_limits<Int>::max())
            value = static_cast<Int>(whole);
    }

    QJsonObject m_object;
    QJsonValue m_slot;
};


QByteArray scalar(const QJsonValue& value)
{
    if (value.isString())
        return Json::quoted(value.toString());
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

/// Writes fields as JSON text in the order they are visited.
class Writer final : public FieldVisitor {
public:
    QByteArray take() { return std::move(m_out); }

    void field(const char* key, bool& value) override { put(key, value ? "true" : "false"); }
    void field(const char* key, qint16& value) override { put(key, QByteArray::number(value)); }
    void field(const char* key, qint32& value) override { put(key, QByteArray::number(value)); }
    void field(const char* key, qint64& value) override { put(key, QByteArray::number(value)); }
    void field(const char* key, float& value) override { real(key, value, 9); }
    void field(const char* key, double& value) override { real(key, value, QLocale::FloatingPointShortest); }
    void field(const char* key, QString& value) override { put(key, value.isNull() ? "null" : Json::quoted(value)); }
    void field(const char* key, QJsonValue& value) override
    {
        if (value.isObject())
            put(key, QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
        else if (value.isArray())
            put(key, QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
        else if (value.isUndefined())
            put(key, "null");
        else
            put(key, scalar(value));
    }
    void field(const char* key, RecordRef record) override
    {
        open(key, '{');
        record.visit(record.record, *this);
        close('}');
    }
    void field(const char* key, SlotsRef held) override
    {
        if (held.kind != SlotsRef::Kind::List) {
            if (held.size(held.container) == 0)
                put(key, "null");
            else {
                separate(key);
                m_suppressKey = true;
                held.visitAt(held.container, 0, *this);
            }
            return;
        }
        open(key, '[');
        for (qsizetype i = 0; i < held.size(held.container); ++i)
            held.visitAt(held.container, i, *this);
        close(']');
    }

private:
    void real(const char* key, double value, int precision)
    {
        put(key, std::isfinite(value) ? QByteArray::number(value, 'g', precision) : QByteArray("null"));
    }
    // Writes the comma and key before a value; an optional's inner value has had them already.
    void separate(const char* key)
    {
        if (std::exchange(m_suppressKey, false))
            return;
        if (!m_first.empty()) {
            if (!m_first.back())
                m_out += ',';
            m_first.back() = false;
        }
        if (key) {
            m_out += '"';
            m_out += key;  // our own field names: nothing to escape
            m_out += "\":";
        }
    }
    void put(const char* key, const QByteArray& value)
    {
        separate(key);
        m_out += value;
    }
    void open(const char* key, char bracket)
    {
        separate(key);
        m_out += bracket;
        m_first.push_back(true);
    }
    void close(char bracket)
    {
        m_out += bracket;
        m_first.pop_back();
    }

    QByteArray m_out;
    std::vector<char> m_first;  // per open object or array: nothing written yet
    bool m_suppressKey = false;
};
}  // namespace

namespace {
constexpr char leastMagnitude[] = "9223372036854775808";  // of the least 64-bit integer
constexpr qsizetype leastDigits = sizeof(leastMagnitude) - 1;

/// The end of the number at `at` (a '-'), and whether it lies below the least
/// 64-bit integer; only numbers without an exponent are told apart.
bool sinksBelowLeast(const char* at, const char* end, const char** numberEnd)
{
    const char* digits = at + 1;
    const char* p = digits;
    while (p < end && *p >= '0' && *p <= '9')
        ++p;
    const qsizetype count = p - digits;
    bool fraction = false;
    if (p < end && *p == '.')
        for (++p; p < end && *p >= '0' && *p <= '9'; ++p)
            fraction = fraction || *p != '0';
    *numberEnd = p;
    if (count != leastDigits)
        return count > leastDigits;
    const int order = std::memcmp(digits, leastMagnitude, leastDigits);
    return order > 0 || (order == 0 && fraction);
}

/// Qt reads a number as a 64-bit integer whenever its double is whole and in
/// range, so a number just below the least 64-bit integer would read as that
/// integer. Such numbers become one that no integer field takes; the text is
/// copied only when it holds one.
QByteArray withoutSunkenIntegers(const QByteArray& json)
{
    const char* begin = json.constData();
    const char* end = begin + json.size();
    const auto longNegative = [&](const char* from) {
        for (const char* p = from; (p = static_cast<const char*>(std::memchr(p, '-', std::size_t(end - p)))); ++p) {
            qsizetype digits = 0;
            while (p + 1 + digits < end && p[1 + digits] >= '0' && p[1 + digits] <= '9')
                ++digits;
            if (digits >= leastDigits)
                return true;
        }
        return false;
    };
    if (!longNegative(begin))
        return json;
    QByteArray out;
    const char* copied = begin;
    bool inString = false;
    for (const char* p = begin; p < end; ++p) {
        if (inString) {
            if (*p == '\\')
                ++p;
            else if (*p == '"')
                inString = false;
            continue;
        }
        if (*p == '"') {
            inString = true;
        } else if (*p == '-') {
            const char* numberEnd = p;
            if (sinksBelowLeast(p, end, &numberEnd)) {
                out.append(copied, p - copied).append("-1e300");
                copied = numberEnd;
            }
            p = numberEnd - 1;
        }
    }
    if (copied == begin)
        return json;
    out.append(copied, end - copied);
    return out;
}
}  // namespace

bool Json::readInto(const QByteArray& json, RecordRef record)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(withoutSunkenIntegers(json), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    readInto(document.object(), record);
    return true;
}

void Json::readInto(const QJsonValue& json, RecordRef record)
{
    if (!json.isObject())
        return;
    Reader reader(json.toObject(), {});
    record.visit(record.record, reader);
}

QByteArray Json::write(RecordRef record)
{
    Writer writer;
    writer.field(nullptr, record);
    return writer.take();
}

QByteArray Json::quoted(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() + 2);
    out += '"';
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            static constexpr char hex[] = "0123456789abcdef";
            switch (c) {
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += "\\u00"; out += hex[byte >> 4]; out += hex[byte & 0xf];
            }
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}
