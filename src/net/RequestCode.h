#pragma once
#include "Enums.h"

#include <QString>
#include <type_traits>

/// A code given as an enumeration value or a plain number: its text (the
/// value's name, or its digits when it has none) and its number.
class WireCode {
public:
    template <typename E>
        requires std::is_enum_v<E>
    WireCode(E value) : m_key(nameOf(value)), m_value(static_cast<qint32>(value))
    {
    }
    WireCode(qint32 value) : m_key(QString::number(value)), m_value(value) {}

    const QString& key() const { return m_key; }
    qint32 value() const { return m_value; }

private:
    QString m_key;
    qint32 m_value;
};

/// What names a request: its pending key and the code that goes on the wire.
/// An enumeration value is keyed by its name, a plain number by its digits,
/// and a text of a code, a hyphen and a sub-type ("96-6") by the whole text,
/// with only the code before the hyphen on the wire. Keys compare as texts, so
/// values of different enumerations that share a name share a key.
class RequestCode {
public:
    template <typename E>
        requires std::is_enum_v<E>
    RequestCode(E value) : RequestCode(WireCode(value))
    {
    }
    RequestCode(qint32 value) : RequestCode(WireCode(value)) {}
    RequestCode(const WireCode& code) : m_key(code.key()), m_wire(code.value()) {}
    RequestCode(const QString& text) : m_key(text), m_wire(text.section(QLatin1Char('-'), 0, 0).toInt()) {}
    RequestCode(const char* text) : RequestCode(QString::fromUtf8(text)) {}

    const QString& key() const { return m_key; }
    qint32 wire() const { return m_wire; }

private:
    QString m_key;
    qint32 m_wire;
};
