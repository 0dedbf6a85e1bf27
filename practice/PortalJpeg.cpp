/*
 * Turns an RGB picture into a complete baseline JPEG in memory. The header segments come first,
 * then one scan in which each 8 by 8 block gives its luminance and two colour parts in turn. A
 * block is transformed, divided by the quantisation step and put in zigzag order, then written as
 * Huffman codes followed by value bits. The tables in the header and those used for coding come
 * from the same constants, so a decoder reads back what was written.
 */
#include "PortalJpeg.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace {
// Entry i is the place, row times 8 plus column, of the i-th coefficient to be written: entry 2 is
// 8, so row 1 and column 0. Low frequencies come first, which tends to gather the zeros at the end
// of the block.
constexpr std::array<int, 64> zigzag{0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                     12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                     35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                     58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};
// The standard tables of luminance: every DC size 0 to 11 and every AC run and size.
constexpr std::array<quint8, 16> dcBits{0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
constexpr std::array<quint8, 12> dcValues{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr std::array<quint8, 16> acBits{0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d};
constexpr std::array<quint8, 162> acValues{
    0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07, 0x22, 0x71, 0x14,
    0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0, 0x24, 0x33, 0x62, 0x72, 0x82, 0x09,
    0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a,
    0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64, 0x65,
    0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88,
    0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9,
    0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca,
    0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea,
    0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa};
/// One step of the quantisation, the same for every frequency: fine enough for a drawn picture.
constexpr int quantum = 4;

// The code is the low `length` bits of `bits`. A length of 0 marks a symbol the table lacks, for
// which put would write nothing.
struct Code {
    quint16 bits = 0;
    int length = 0;
};

// counts[n - 1] is how many codes have n bits, and values lists their symbols in code order. Codes
// count up within a length and are doubled when the length grows: in the DC table size 0 gets 00,
// sizes 1 to 5 get 010 to 110, and size 6 gets 1110. The counts must add up to no more than N.
template <std::size_t N>
std::array<Code, 256> codesOf(const std::array<quint8, 16>& counts, const std::array<quint8, N>& values)
{
    std::array<Code, 256> codes{};
    quint16 code = 0;
    std::size_t next = 0;
    for (int length = 1; length <= 16; ++length) {
        for (int i = 0; i < counts[length - 1]; ++i)
            codes[values[next++]] = {code++, length};
        code = static_cast<quint16>(code << 1);
    }
    return codes;
}

// Packs codes into bytes, highest bit first. An unfinished byte waits here until finish, so
// nothing else may be appended to the array between the first put and finish.
class BitWriter {
public:
    explicit BitWriter(QByteArray& out) : m_out(out) {}
    void put(quint32 bits, int length)
    {
        for (int i = length - 1; i >= 0; --i) {
            m_byte = static_cast<quint8>((m_byte << 1) | ((bits >> i) & 1));
            if (++m_filled == 8)
                flushByte();
        }
    }
    void finish()
    {
        // The last byte is padded with ones.
        while (m_filled != 0)
            put(1, 1);
    }

private:
    void flushByte()
    {
        m_out.append(static_cast<char>(m_byte));
        // Inside the scan 0xFF would start a marker, so a data byte of that value is followed by a
        // zero, which the decoder drops.
        if (m_byte == 0xFF)
            m_out.append('\0');
        m_byte = 0;
        m_filled = 0;
    }
    QByteArray& m_out;
    quint8 m_byte = 0;
    int m_filled = 0;
};

// The number of bits in the magnitude: 0 gives 0, while 5 and -5 both give 3.
int sizeOf(int value)
{
    int size = 0;
    for (int magnitude = std::abs(value); magnitude != 0; magnitude >>= 1)
        ++size;
    return size;
}

void putValue(BitWriter& writer, int value, int size)
{
    // A negative value is raised by 2^size - 1, which makes its first bit 0: at size 3, 5 is
    // written as 101 and -5 becomes 2, written as 010. For 0 the Huffman code says it all and no
    // bits follow.
    if (size > 0)
        writer.put(static_cast<quint32>(value >= 0 ? value : value + (1 << size) - 1), size);
}

void marker(QByteArray& out, quint8 kind, const QByteArray& body)
{
    out.append('\xFF').append(static_cast<char>(kind));
    // The length counts its own two bytes but not the marker's: a body of 14 bytes gives 16.
    const int length = static_cast<int>(body.size()) + 2;
    out.append(static_cast<char>(length >> 8)).append(static_cast<char>(length & 0xFF)).append(body);
}

/// The forward DCT of one block, quantised, in zigzag order.
std::array<int, 64> transform(const std::array<double, 64>& block)
{
    static const std::array<double, 64> cosines = [] {
        std::array<double, 64> c{};
        for (int x = 0; x < 8; ++x)
            for (int u = 0; u < 8; ++u)
                c[x * 8 + u] = std::cos((2 * x + 1) * u * M_PI / 16);
        return c;
    }();
    // The transform is split into a pass along the rows and one down the columns, which needs far
    // fewer products than a double sum for each coefficient.
    std::array<double, 64> rows{};
    for (int y = 0; y < 8; ++y)
        for (int u = 0; u < 8; ++u) {
            double sum = 0;
            for (int x = 0; x < 8; ++x)
                sum += block[y * 8 + x] * cosines[x * 8 + u];
            rows[y * 8 + u] = sum * (u == 0 ? M_SQRT1_2 : 1.0) / 2;
        }
    std::array<int, 64> out{};
    for (int u = 0; u < 8; ++u)
        for (int v = 0; v < 8; ++v) {
            double sum = 0;
            for (int y = 0; y < 8; ++y)
                sum += rows[y * 8 + u] * cosines[y * 8 + v];
            const double coefficient = sum * (v == 0 ? M_SQRT1_2 : 1.0) / 2;
            // A flat block of 100 has 800 as its first coefficient, kept as 200. The decoder
            // multiplies by the table that encode writes, so both must use quantum.
            out[v * 8 + u] = static_cast<int>(std::lround(coefficient / quantum));
        }
    std::array<int, 64> ordered{};
    for (int i = 0; i < 64; ++i)
        ordered[i] = out[zigzag[i]];
    return ordered;
}
}  // namespace

QByteArray PortalJpeg::encode(const QByteArray& rgb, int width, int height)
{
    // Width and height must fit the 16-bit fields of the frame header. The product is taken in
    // qsizetype because 65535 by 65535 by 3 overflows an int. Bytes beyond the picture are
    // ignored.
    if (width <= 0 || height <= 0 || width > 65535 || height > 65535 || rgb.size() < qsizetype(width) * height * 3)
        return {};
    static const std::array<Code, 256> dc = codesOf(dcBits, dcValues), ac = codesOf(acBits, acValues);
    QByteArray out("\xFF\xD8", 2);
    marker(out, 0xE0, QByteArray("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14));
    QByteArray table(1, '\0');
    table.append(QByteArray(64, static_cast<char>(quantum)));
    marker(out, 0xDB, table);
    QByteArray frame;
    // Eight bits a sample, then the height before the width, each with its high byte first.
    frame.append('\x08').append(static_cast<char>(height >> 8)).append(static_cast<char>(height & 0xFF));
    frame.append(static_cast<char>(width >> 8)).append(static_cast<char>(width & 0xFF)).append('\x03');
    // 0x11 keeps a component at full resolution both ways, and the zero picks the single
    // quantisation table.
    for (char component = 1; component <= 3; ++component)
        frame.append(component).append('\x11').append('\0');
    marker(out, 0xC0, frame);
    QByteArray huffman;
    // A table's first byte has its class in the high half, 0 for DC and 1 for AC, and its number
    // in the low half.
    huffman.append('\x00').append(reinterpret_cast<const char*>(dcBits.data()), 16).append(reinterpret_cast<const char*>(dcValues.data()), 12);
    huffman.append('\x10').append(reinterpret_cast<const char*>(acBits.data()), 16).append(reinterpret_cast<const char*>(acValues.data()), 162);
    marker(out, 0xC4, huffman);
    marker(out, 0xDA, QByteArray("\x03\x01\x00\x02\x00\x03\x00\x00\x3F\x00", 10));

    BitWriter writer(out);
    std::array<int, 3> previousDc{};
    const auto pixel = [&](int x, int y, int channel) {
        // Blocks that reach past the edge repeat the last column or row: at width 10 the second
        // block reads column 9 for x from 10 to 15. The decoder cuts the picture back to the
        // frame's size.
        const int cx = std::min(x, width - 1), cy = std::min(y, height - 1);
        return static_cast<quint8>(rgb[(qsizetype(cy) * width + cx) * 3 + channel]);
    };
    for (int by = 0; by < height; by += 8)
        for (int bx = 0; bx < width; bx += 8)
            for (int component = 0; component < 3; ++component) {
                std::array<double, 64> block{};
                for (int y = 0; y < 8; ++y)
                    for (int x = 0; x < 8; ++x) {
                        const double r = pixel(bx + x, by + y, 0), g = pixel(bx + x, by + y, 1), b = pixel(bx + x, by + y, 2);
                        const double value = component == 0   ? 0.299 * r + 0.587 * g + 0.114 * b
                                             : component == 1 ? -0.168736 * r - 0.331264 * g + 0.5 * b + 128
                                                              : 0.5 * r - 0.418688 * g - 0.081312 * b + 128;
                        block[y * 8 + x] = value - 128;
                    }
                const std::array<int, 64> coefficients = transform(block);
                // Each component is coded against its own previous block, starting from 0, so the
                // blocks must be written in the order they are visited.
                const int difference = coefficients[0] - previousDc[component];
                previousDc[component] = coefficients[0];
                const int dcSize = sizeOf(difference);
                writer.put(dc[dcSize].bits, dc[dcSize].length);
                putValue(writer, difference, dcSize);
                int run = 0;
                for (int i = 1; i < 64; ++i) {
                    if (coefficients[i] == 0) {
                        ++run;
                        continue;
                    }
                    // A symbol has room for 15 zeros at most, so 0xF0 stands for sixteen. Twenty
                    // zeros and then a 3 give one 0xF0, then run 4 with size 2, which is symbol
                    // 0x42.
                    for (; run > 15; run -= 16)
                        writer.put(ac[0xF0].bits, ac[0xF0].length);
                    // The AC table ends at size 10. Samples within 128 of zero give at most 1024,
                    // or 256 after division by 4, which takes 9 bits; a smaller quantum eats into
                    // that margin.
                    const int size = std::min(sizeOf(coefficients[i]), 10);
                    const int symbol = (run << 4) | size;
                    writer.put(ac[symbol].bits, ac[symbol].length);
                    putValue(writer, coefficients[i], size);
                    run = 0;
                }
                // Zeros at the end become one end-of-block symbol. When the last coefficient is
                // not zero the block is full and needs none.
                if (run > 0)
                    writer.put(ac[0x00].bits, ac[0x00].length);
            }
    writer.finish();
    out.append("\xFF\xD9", 2);
    return out;
}
