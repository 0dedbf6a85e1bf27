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
        // Both ways end in one view, so a caller's loop keeps it in registers;
        // the text, if any, is a view into the payload, so it never lies at null.
        const qsizetype header = wholeStringHeader(payLoad);
        const QByteArrayView text = header > 0 ? payLoad.sliced(header) : textOrWhy(payLoad, failure);
        if (text.data()) [[likely]]
            return text;
        return std::nullopt;
    }
    /// A view over a payload that ends with the call would outlive it.
    static std::optional<QByteArrayView> unpackText(QByteArray&& payLoad, QString& failure) = delete;

private:
    /// Where the text of a payload that is exactly one string begins, read from
    /// its header alone; 0 for anything else, which the full parse then explains.
    /// A payload's length names the one header the packer writes for it (the
    /// shortest), so one load and one compare find it; any other header that
    /// holds the whole payload is found by the full parse.
    static qsizetype wholeStringHeader(QByteArrayView payLoad)
    {
        const qsizetype size = payLoad.size();
        const auto* bytes = reinterpret_cast<const uchar*>(payLoad.data());
        if (size <= 32)  // fixstr: 101xxxxx holds the length
            return size > 0 && bytes[0] == (0xA0 | (size - 1)) ? 1 : 0;
        if (size <= 2 + 0xFF)  // str 8: 0xD9, then one byte of length
            return qFromLittleEndian<quint16>(bytes) == (0xD9 | quint32(size - 2) << 8) ? 2 : 0;
        if (size <= 3 + 0xFFFF)  // str 16: 0xDA, then two bytes big-endian
            return (qFromLittleEndian<quint32>(bytes) & 0xFFFFFF)
                           == (0xDA | quint32(qToBigEndian(quint16(size - 3))) << 8)
                       ? 3
                       : 0;
        // str 32: 0xDB, then four bytes big-endian
        return bytes[0] == 0xDB && qFromBigEndian<quint32>(bytes + 1) == quint64(size - 5) ? 5 : 0;
    }
    /// The text by the full parse, or a null view with the reason why the
    /// payload is not one whole string. Returned in registers, so the caller's
    /// quick path keeps its view out of memory. Rare (the packer writes the
    /// shortest header), so out of the way: a caller's loop is laid out for
    /// the quick path, with nothing of this one's in it.
    [[gnu::cold, gnu::noinline]] static QByteArrayView textOrWhy(QByteArrayView payLoad, QString& failure);
    static bool decodeInto(const QByteArray& payLoad, WarpContentTypeCode type, RecordRef record, NetFeedback& feedback);
};
