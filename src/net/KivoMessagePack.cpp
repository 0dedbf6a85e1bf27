/*
 * Packs JSON text into payloads and takes it out again as records or as an untyped tree. Both
 * decoders go through unpackText, which falls back to textOrWhy when the header check finds no
 * match, and a QString carries the reason for a failure back to whoever logs it. decodeInto
 * reports to the player's log panel, while the untyped DeserializeObject writes only a debug line.
 * The decoded text is a view into the payload, so the payload must stay alive and unchanged while
 * the view is in use.
 */
#include "KivoMessagePack.h"

#include "Enums.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QtEndian>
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
    // The longest string header is five bytes, a type byte and four of length, so the buffer need
    // not grow while packing. A 40-byte text takes a two-byte header, 0xD9 0x28, and makes a
    // 42-byte payload.
    payload.reserve(text.size() + 5);
    // The packer refers to the writer and the writer to the payload, so they are declared in this
    // order.
    PayloadWriter writer{payload};
    msgpack::packer<PayloadWriter> packer(writer);
    const auto size = static_cast<std::uint32_t>(text.size());
    packer.pack_str(size);
    packer.pack_str_body(text.data(), size);
    return payload;
}

namespace {
/// Takes one string at the top and refuses anything else at once: nothing is
/// allocated, and a string claiming more bytes than there are stops the parse.
struct TextVisitor : msgpack::null_visitor {
    const char* text = nullptr;
    std::uint32_t size = 0;
    bool other = false;
    bool bad = false;

    bool visit_str(const char* v, std::uint32_t length)
    {
        text = v;
        size = length;
        return true;
    }
    bool visit_nil() { return refuse(); }
    bool visit_boolean(bool) { return refuse(); }
    bool visit_positive_integer(std::uint64_t) { return refuse(); }
    bool visit_negative_integer(std::int64_t) { return refuse(); }
    bool visit_float32(float) { return refuse(); }
    bool visit_float64(double) { return refuse(); }
    bool visit_bin(const char*, std::uint32_t) { return refuse(); }
    bool visit_ext(const char*, std::uint32_t) { return refuse(); }
    bool start_array(std::uint32_t) { return refuse(); }
    bool start_map(std::uint32_t) { return refuse(); }
    void parse_error(std::size_t, std::size_t) { bad = true; }

private:
    // Returning false makes msgpack stop the parse; the flag tells this stop apart from a
    // truncated payload.
    bool refuse()
    {
        other = true;
        return false;
    }
};
}  // namespace

QByteArrayView KivoMessagePack::textOrWhy(QByteArrayView payLoad, QString& failure)
{
    const auto size = static_cast<std::size_t>(payLoad.size());
    TextVisitor visitor;
    std::size_t offset = 0;
    // An empty payload is never parsed and ends up reported as ending inside its string.
    const bool parsed = size > 0 && msgpack::parse(payLoad.data(), size, offset, visitor);
    // This comes before the check of `parsed`: a refused value also fails the parse and would
    // otherwise be reported as cut short.
    if (visitor.other || (parsed && !visitor.text)) {
        failure = QStringLiteral("the payload is not a MessagePack string");
        return {};
    }
    if (!parsed) {
        failure = visitor.bad ? QStringLiteral("the payload holds a byte MessagePack never uses")
                              : QStringLiteral("the payload ends inside its string");
        return {};
    }
    // The parse stops after the first value, so leftovers show only in the offset: A1 61 C0 ends
    // at 2 of 3 bytes and is rejected.
    if (offset != size) {
        failure = QStringLiteral("%1 bytes follow the payload's string").arg(size - offset);
        return {};
    }
    return QByteArrayView(visitor.text, static_cast<qsizetype>(visitor.size));
}

bool KivoMessagePack::decodeInto(const QByteArray& payLoad, WarpContentTypeCode type, RecordRef record,
                                 NetFeedback& feedback)
{
    qCDebug(lcCodec).noquote() << "payLoadType:" << nameOf(type);
    std::optional<QByteArrayView> text;
    QString failure;
    if (type == WarpContentTypeCode::MESSAGE_PACK)
        text = unpackText(payLoad, failure);
    else if (type == WarpContentTypeCode::JSON)
        text = payLoad;
    else
        return false;
    if (text) {
        qCDebug(lcCodec).noquote() << QStringLiteral("Data<%1>").arg(nameOf(type)) << sizeText(text->size());
        // Read where it lies: the text is not copied out of the payload.
        if (Json::readInto(QByteArray::fromRawData(text->data(), text->size()), record))
            return true;
        // Replaces the reason only when unpacking succeeded; otherwise the one set by unpackText
        // reaches the log.
        failure = QStringLiteral("the text is not a JSON object");
    }
    feedback.log(QStringLiteral("DeserializeObject: +\n%1 (a payload of %2)").arg(failure, sizeText(payLoad.size())), true);
    return false;
}

std::optional<QJsonValue> KivoMessagePack::DeserializeObject(const QByteArray& payLoad)
{
    QString failure;
    if (const std::optional<QByteArrayView> text = unpackText(payLoad, failure)) {
        QJsonParseError error;
        const QJsonDocument document =
            QJsonDocument::fromJson(QByteArray::fromRawData(text->data(), text->size()), &error);
        // fromJson reports an error for empty text, so a document that is not an array is taken as
        // an object here.
        if (error.error == QJsonParseError::NoError)
            return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
        failure = error.errorString();
    }
    qCDebug(lcCodec).noquote() << "DeserializeObject (1 param): throw Ex:" << failure << "in" << sizeText(payLoad.size());
    return std::nullopt;
}
