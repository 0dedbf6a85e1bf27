/*
 * Draws pictures pixel by pixel from formulas or hashed bits and wraps them as PNG files. Each
 * drawing function fills a raw buffer in which every row starts with a filter byte of 0, and `png`
 * compresses that buffer and frames it in checksummed chunks. `drumRgb` is the exception: it
 * returns bare pixels, and `drumPicture` adds the filter bytes. Nothing is random, so the same
 * arguments give the same picture.
 */
#include "PortalPicture.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {
quint32 crc32(const QByteArray& bytes)
{
    // Built once, on the first call: entry n is the CRC remainder of the single byte n, so the
    // loop below takes a byte at a time instead of a bit.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (const char byte : bytes)
        c = table[(c ^ static_cast<quint8>(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

QByteArray be32(quint32 value)
{
    QByteArray out(4, Qt::Uninitialized);
    qToBigEndian(value, out.data());
    return out;
}

// The length counts the data alone, while the checksum covers the type and the data, as PNG
// demands. `type` must have four characters.
QByteArray chunk(const char* type, const QByteArray& data)
{
    const QByteArray typed = QByteArray(type, 4) + data;
    return be32(static_cast<quint32>(data.size())) + typed + be32(crc32(typed));
}

/// Whether (x, y) lies on one of the three corner marks, and is dark there.
std::optional<bool> cornerMark(int x, int y, int cells)
{
    for (const auto& [cx, cy] : {std::pair{0, 0}, std::pair{cells - 7, 0}, std::pair{0, cells - 7}}) {
        const int dx = x - cx, dy = y - cy;
        if (dx < -1 || dy < -1 || dx > 7 || dy > 7)
            continue;
        if (dx < 0 || dy < 0 || dx > 6 || dy > 6)
            return false;
        // Distance from the mark's edge, 0 to 3. Only distance 1 is light, which leaves a dark
        // frame around a dark 3 × 3 core: (1, 3) gives 1 and is light, (3, 3) gives 3 and is dark.
        const int ring = std::min({dx, dy, 6 - dx, 6 - dy});
        return ring != 1;
    }
    return std::nullopt;
}

// `raw` must hold `height` rows, each a filter byte and then its pixels, in the layout
// `colourType` names: 2 for three bytes a pixel, 0 for one grey byte. The header's fixed bytes are
// a depth of 8 bits, then standard compression, standard filtering and no interlacing.
QByteArray png(int width, int height, quint8 colourType, const QByteArray& raw)
{
    QByteArray header = be32(static_cast<quint32>(width)) + be32(static_cast<quint32>(height));
    header.append('\x08').append(static_cast<char>(colourType)).append('\0').append('\0').append('\0');
    // qCompress writes a zlib stream after four bytes of length.
    const QByteArray compressed = qCompress(raw, 9).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", compressed) + chunk("IEND", {});
}
}  // namespace

QByteArray PortalPicture::drumRgb(int width, int height)
{
    const double cx = width / 2.0, cy = height / 2.0, reach = std::min(width, height) * 0.46;
    QByteArray raw;
    raw.reserve(width * 3 * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Distance from the centre measured in drum radii, so 1 is the rim whatever the
            // picture's size.
            const double r = std::hypot(x - cx, y - cy) / reach;
            const double angle = std::atan2(y - cy, x - cx);
            // Lacquer darkening outwards; gold on the rings and on the star's rays within the inner ring.
            const double shade = std::clamp(1.0 - 0.55 * r, 0.25, 1.0);
            // Rings start at each seventh of the radius, from the centre out to 6/7, and are 0.12
            // / 7 of it thick.
            const bool ring = r < 1.0 && std::fmod(r * 7.0, 1.0) < 0.12;
            // The sine's size peaks 14 times a turn, which gives 14 rays. The threshold falls with
            // r, so they widen outwards, and they stop at 0.28, just short of the ring at 2/7.
            const bool ray = r < 0.28 && std::fabs(std::sin(angle * 7.0)) > 0.82 - r;
            if (ring || ray)
                raw.append(static_cast<char>(226 * shade)).append(static_cast<char>(172 * shade)).append(static_cast<char>(60 * shade));
            else
                raw.append(static_cast<char>(94 * shade)).append(static_cast<char>(15 * shade)).append(static_cast<char>(14 * shade));
        }
    }
    return raw;
}

QByteArray PortalPicture::drumPicture(int width, int height)
{
    const QByteArray rgb = drumRgb(width, height);
    QByteArray raw;
    raw.reserve((width * 3 + 1) * height);
    for (int y = 0; y < height; ++y)
        raw.append('\0').append(rgb.mid(qsizetype(y) * width * 3, qsizetype(width) * 3));
    return png(width, height, 2, raw);
}

QByteArray PortalPicture::bannerPicture(int width, int height, bool jade)
{
    // The drum sits three quarters of the height in from the right edge: at 800 × 200 its centre
    // is (650, 100) and its radius 84.
    const double cx = width - height * 0.75, cy = height / 2.0, reach = height * 0.42;
    const double base[3] = {jade ? 12.0 : 120.0, jade ? 92.0 : 18.0, jade ? 70.0 : 16.0};
    const double bright[3] = {jade ? 40.0 : 200.0, jade ? 160.0 : 60.0, jade ? 120.0 : 30.0};
    QByteArray raw;
    raw.reserve((width * 3 + 1) * height);
    for (int y = 0; y < height; ++y) {
        raw.append('\0');
        for (int x = 0; x < width; ++x) {
            // The lower bound of 1 keeps a picture one pixel wide from dividing by zero.
            const double along = static_cast<double>(x) / std::max(width - 1, 1);
            const double r = std::hypot(x - cx, y - cy) / reach;
            const double angle = std::atan2(y - cy, x - cx);
            const bool band = y < 6 || y >= height - 6;
            const bool ring = r < 1.0 && std::fmod(r * 5.0, 1.0) < 0.16;
            const bool ray = r < 0.4 && std::fabs(std::sin(angle * 8.0)) > 0.8 - r;
            if (band || ring || ray) {
                const double glow = band ? 0.9 : 1.0;
                raw.append(static_cast<char>(236 * glow)).append(static_cast<char>(190 * glow)).append(static_cast<char>(80 * glow));
                continue;
            }
            // The lacquer brightens to the right, and a little near the drum.
            const double lift = std::clamp(along * 0.8 + (r < 1.6 ? (1.6 - r) * 0.25 : 0.0), 0.0, 1.0);
            for (int c = 0; c < 3; ++c)
                raw.append(static_cast<char>(base[c] + (bright[c] - base[c]) * lift));
        }
    }
    return png(width, height, 2, raw);
}

QByteArray PortalPicture::codePicture(const QByteArray& seed, int cells, int cellSize)
{
    // The cells' bits come from hashes of the seed, chained as far as they are needed.
    QByteArray bits;
    // Each round hashes the previous hash and adds 256 bits: 25 × 25 cells need 625, so three
    // rounds.
    QByteArray link = seed;
    while (bits.size() * 8 < cells * cells) {
        link = QCryptographicHash::hash(link, QCryptographicHash::Sha256);
        bits += link;
    }
    const int margin = 2 * cellSize;
    const int side = cells * cellSize + 2 * margin;
    QByteArray raw;
    raw.reserve((side + 1) * side);
    for (int py = 0; py < side; ++py) {
        raw.append('\0');  // no filter
        for (int px = 0; px < side; ++px) {
            const int x = (px - margin) / cellSize, y = (py - margin) / cellSize;
            bool dark = false;
            // The margin is tested on the pixel, not on the cell, because division rounds towards
            // zero: with a margin of 16 and cells of 8, pixel 10 gives -6 / 8 = 0 and would pass
            // for the first cell.
            if (px >= margin && py >= margin && x < cells && y < cells) {
                // Cells count row by row and take the lowest bit of a byte first: x 3, y 2 of 25
                // is bit 53, so byte 6, bit 5. Cells on a corner mark ignore their bit.
                const int bit = y * cells + x;
                dark = cornerMark(x, y, cells).value_or((static_cast<quint8>(bits[bit / 8]) >> (bit % 8)) & 1);
            }
            raw.append(dark ? '\x1a' : '\xff');
        }
    }
    return png(side, side, 0, raw);  // 8-bit grey
}
