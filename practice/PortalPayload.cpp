#include "PortalPayload.h"

#include <QJsonDocument>
#include <msgpack.hpp>

namespace {
struct Appender {
    QByteArray& out;
    void write(const char* bytes, std::size_t size) { out.append(bytes, static_cast<qsizetype>(size)); }
};
}  // namespace

QByteArray PortalPayload::pack(QByteArrayView json)
{
    QByteArray out;
    Appender appender{out};
    msgpack::packer<Appender> packer(appender);
    packer.pack_str(static_cast<std::uint32_t>(json.size()));
    packer.pack_str_body(json.data(), static_cast<std::uint32_t>(json.size()));
    return out;
}

std::optional<QByteArray> PortalPayload::unpack(QByteArrayView payload)
{
    const auto size = static_cast<std::size_t>(payload.size());
    // A client sends one string: anything with containers is refused before it allocates.
    const msgpack::unpack_limit limit(0, 0, size, 0, 0, 1);
    try {
        std::size_t offset = 0;
        const msgpack::object_handle handle = msgpack::unpack(payload.data(), size, offset, nullptr, nullptr, limit);
        if (handle.get().type != msgpack::type::STR || offset != size)
            return std::nullopt;
        return QByteArray(handle.get().via.str.ptr, static_cast<qsizetype>(handle.get().via.str.size));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QByteArray PortalPayload::json(const QJsonObject& body) { return QJsonDocument(body).toJson(QJsonDocument::Compact); }

std::optional<qint64> PortalPayload::wholeAmount(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (number < 0 || number > 1e15 || number != static_cast<double>(static_cast<qint64>(number)))
        return std::nullopt;
    return static_cast<qint64>(number);
}

QString PortalPayload::grouped(qint64 amount)
{
    QString digits = QString::number(amount);
    for (qsizetype at = digits.size() - 3; at > (amount < 0 ? 1 : 0); at -= 3)
        digits.insert(at, QLatin1Char('.'));
    return digits;
}
