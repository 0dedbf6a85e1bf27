#pragma once
#include "NetFeedback.h"
#include "codes/WarpCodes.h"
#include "records/Json.h"

#include <QByteArray>
#include <QJsonValue>
#include <QtEndian>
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
    static std::optional<QByteArrayView> unpackText(QByteArrayView payLoad, QString& failure)
    {
        if (const qsizetype header = wholeStringHeader(payLoad)) [[likely]]
            return payLoad.sliced(header);
        return refusedText(payLoad, failure);
    }
    /// A view over a payload that ends with the call would outlive it.
    static std::optional<QByteArrayView> unpackText(QByteArray&& payLoad, QString& failure) = delete;

private:
    /// Where the text of a payload that is exactly one string begins, read from
    /// its header alone; 0 for anything else, which the full parse then explains.
    static qsizetype wholeStringHeader(QByteArrayView payLoad)
    {
        if (payLoad.isEmpty())
            return 0;
        const auto* bytes = reinterpret_cast<const uchar*>(payLoad.data());
        const quint8 head = bytes[0];
        qsizetype header = 1;
        qsizetype length = 0;
        if ((head & 0xE0) == 0xA0)
            length = head & 0x1F;
        else if (head == 0xD9 && payLoad.size() >= 2)
            header = 2, length = bytes[1];
        else if (head == 0xDA && payLoad.size() >= 3)
            header = 3, length = qFromBigEndian<quint16>(bytes + 1);
        else if (head == 0xDB && payLoad.size() >= 5)
            header = 5, length = qsizetype(qFromBigEndian<quint32>(bytes + 1));
        else
            return 0;
        return header + length == payLoad.size() ? header : 0;
    }
    /// Why a payload is not one whole string, by the full parse.
    [[gnu::noinline]] static std::optional<QByteArrayView> refusedText(QByteArrayView payLoad, QString& failure);
    static bool decodeInto(const QByteArray& payLoad, WarpContentTypeCode type, RecordRef record, NetFeedback& feedback);
};
