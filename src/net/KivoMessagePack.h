#pragma once
#include "NetFeedback.h"
#include "codes/WarpCodes.h"
#include "records/Json.h"

#include <QByteArray>
#include <QJsonValue>
#include <optional>

/// The payload codec of the game-server connection. A payload, in both
/// directions, is UTF-8 JSON text packed as one MessagePack string in its
/// shortest form, and nothing else. Logs name a payload's length, never its
/// text. Decoding never throws: bad bytes give none and one log line.
class KivoMessagePack {
public:
    /// A record as JSON text, every field under its name, packed.
    template <Record R>
    static QByteArray SerializeObject(const R& record)
    {
        return SerializeObject(Json::write(record));
    }
    static QByteArray SerializeObject(const QByteArray& json);

    /// The same for the login record, which holds a password or an access token: it logs nothing at all.
    template <Record R>
    static QByteArray SerializeObjectLogin(const R& record)
    {
        return pack(Json::write(record));
    }
    static QByteArray SerializeObjectLogin(const QByteArray& json) { return pack(json); }

    /// A record of type R from a payload of the given content type. Keys the
    /// record lacks are ignored and fields the text lacks keep their defaults.
    /// None for a content type other than MessagePack or JSON, and none with an
    /// error line on the log panel when the bytes do not decode.
    template <Record R>
    static std::optional<R> DeserializeObject(const QByteArray& payLoad, WarpContentTypeCode type, NetFeedback& feedback)
    {
        R record{};
        if (!decodeInto(payLoad, type, RecordRef::of(record), feedback))
            return std::nullopt;
        return record;
    }

    /// The untyped JSON tree (an object or an array) of a MessagePack payload;
    /// none, with a line on the engine log, when it does not decode.
    static std::optional<QJsonValue> DeserializeObject(const QByteArray& payLoad);

    /// Packs `text` as one MessagePack string.
    static QByteArray pack(QByteArrayView text);
    /// The text of a payload that holds one MessagePack string and nothing
    /// after it, as a view over the payload; none with the reason otherwise.
    static std::optional<QByteArrayView> unpackText(QByteArrayView payLoad, QString& failure);
    /// A view over a payload that ends with the call would outlive it.
    static std::optional<QByteArrayView> unpackText(QByteArray&& payLoad, QString& failure) = delete;

private:
    static bool decodeInto(const QByteArray& payLoad, WarpContentTypeCode type, RecordRef record, NetFeedback& feedback);
};
