#pragma once
#include "Record.h"

#include <QByteArray>
#include <QJsonObject>

/// Reading and writing records as JSON.
///
/// Reading never fails half-way: a missing, null or mistyped field keeps its
/// initial value and the rest still decodes; keys the record lacks are ignored.
/// Writing keeps the declared order of the fields (QJsonObject would sort them).
namespace Json {
/// Fills `record` from JSON text; false (record untouched) when the text is not a JSON object.
bool readInto(const QByteArray& json, RecordRef record);
void readInto(const QJsonValue& json, RecordRef record);
QByteArray write(RecordRef record);
/// `text` as a JSON string: quotes, backslashes and control characters escaped, the rest as UTF-8.
QByteArray quoted(const QString& text);

template <Record R>
R read(const QByteArray& json)
{
    R record{};
    readInto(json, RecordRef::of(record));
    return record;
}

template <Record R>
R read(const QJsonValue& json)
{
    R record{};
    readInto(json, RecordRef::of(record));
    return record;
}

/// Like read(), but says whether the text was a JSON object at all.
template <Record R>
std::optional<R> tryRead(const QByteArray& json)
{
    R record{};
    if (!readInto(json, RecordRef::of(record)))
        return std::nullopt;
    return record;
}

template <Record R>
QByteArray write(const R& record)
{
    // Visiting does not change a record that is written.
    return write(RecordRef::of(const_cast<R&>(record)));
}
}  // namespace Json
