#include "SocialPicture.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <cmath>

namespace {
void put16(QByteArray& out, quint16 value)
{
    const quint16 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 2);
}

void put32(QByteArray& out, quint32 value)
{
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 4);
}
}  // namespace

QByteArray SocialPicture::draw(const QString& accountId)
{
    using namespace SocialPicture;
    // Two colours and a ring count from the id: the same account, the same picture.
    const QByteArray hash = QCryptographicHash::hash(accountId.toUtf8(), QCryptographicHash::Sha256);
    const auto byte = [&](int i) { return static_cast<quint8>(hash.at(i)); };
    const int rowBytes = side * 3;  // a multiple of four at 500 pixels
    const quint32 pixels = static_cast<quint32>(rowBytes * side);
    QByteArray out;
    out.reserve(54 + static_cast<int>(pixels));
    out.append("BM", 2);
    put32(out, 54 + pixels);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, side);
    put32(out, side);
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);
    put32(out, pixels);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    const int rings = 3 + byte(6) % 5;
    const double centre = side / 2.0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double r = std::hypot(x - centre, y - centre) / centre;
            const bool ring = static_cast<int>(r * rings * 2) % 2 == 0;
            const double fade = std::max(0.0, 1.0 - r * 0.6);
            const int base = ring ? 0 : 3;
            for (int c = 2; c >= 0; --c)  // blue, green, red
                out.append(static_cast<char>(static_cast<int>(byte(base + c) * fade)));
        }
    return out;
}
