#include "KivoMessagePack.h"

#include "Enums.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <msgpack.hpp>

namespace {
Q_LOGGING_CATEGORY(lcCodec, "halvex.codec")
}  // namespace

namespace {
/// Lets the packer write straight into the payload.
struct PayloadWriter {
    QByteArray& out;
    void write(const char* bytes, std::size_t size) { out.append(bytes, static_cast<qsizetype>(size)); }
};

QString sizeText(qsizetype bytes) { return QStringLiteral("%1 bytes").arg(bytes); }
}  // namespace

QByteArray KivoMessagePack::SerializeObject(const QByteArray& json)
{
    qCDebug(lcCodec).noquote() << "message:" << sizeText(json.size());
    return pack(json);
}

QByteArray KivoMessagePack::pack(QByteArrayView text)
{
    QByteArray payload;
    payload.reserve(text.size() + 5);
    PayloadWriter writer{payload};
    msgpack::packer<PayloadWriter> packer(writer);
    const auto size = static_cast<std::uint32_t>(text.size());
    packer.pack_str(size);
    packer.pack_str_body(text.data(), size);
    return payload;
}

std::optional<QByteArray> KivoMessagePack::unpackText(const QByteArray& payLoad, QString& failure)
{
    const auto size = static_cast<std::size_t>(payLoad.size());
    // One string and nothing else: no containers, binaries or extensions, and
    // no string longer than the bytes that carry it, so nothing is allocated on a claim.
    const msgpack::unpack_limit limit(0, 0, size, 0, 0, 1);
    try {
        std::size_t offset = 0;
        const msgpack::object_handle handle = msgpack::unpack(payLoad.constData(), size, offset, nullptr, nullptr, limit);
        const msgpack::object& value = handle.get();
        if (value.type != msgpack::type::STR) {
            failure = QStringLiteral("the payload is not a MessagePack string");
            return std::nullopt;
        }
        return QByteArray(value.via.str.ptr, static_cast<qsizetype>(value.via.str.size));
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
        return std::nullopt;
    }
}

bool KivoMessagePack::decodeInto(const QByteArray& payLoad, WarpContentTypeCode type, RecordRef record,
                                 NetFeedback& feedback)
{
    qCDebug(lcCodec).noquote() << "payLoadType:" << nameOf(type);
    std::optional<QByteArray> text;
    QString failure;
    if (type == WarpContentTypeCode::MESSAGE_PACK)
        text = unpackText(payLoad, failure);
    else if (type == WarpContentTypeCode::JSON)
        text = payLoad;
    else
        return false;
    if (text) {
        qCDebug(lcCodec).noquote() << QStringLiteral("Data<%1>").arg(nameOf(type)) << sizeText(text->size());
        if (Json::readInto(*text, record))
            return true;
        failure = QStringLiteral("the text is not a JSON object");
    }
    feedback.log(QStringLiteral("DeserializeObject: +\n%1 (a payload of %2)").arg(failure, sizeText(payLoad.size())), true);
    return false;
}

std::optional<QJsonValue> KivoMessagePack::DeserializeObject(const QByteArray& payLoad)
{
    QString failure;
    if (const std::optional<QByteArray> text = unpackText(payLoad, failure)) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(*text, &error);
        if (error.error == QJsonParseError::NoError)
            return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
        failure = error.errorString();
    }
    qCDebug(lcCodec).noquote() << "DeserializeObject (1 param): throw Ex:" << failure << "in" << sizeText(payLoad.size());
    return std::nullopt;
}
