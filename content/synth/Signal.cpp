/*
 * Holds a sound as floats that may pass full scale while it is built, and writes it out as 16-bit
 * samples. Mix and fade first, then normalise, then write, because writing clamps whatever is
 * still beyond [-1, 1].
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <fstream>

Signal::Signal(int rate, double seconds)
    : m_rate(rate), m_samples(static_cast<std::size_t>(std::lround(seconds * rate)), 0.0f)
{
}

// Both signals must share one rate, since samples are added index by index without resampling, and
// `start` must not be negative.
void Signal::mix(const Signal& other, double start, double gain, bool wrap)
{
    const auto offset = static_cast<std::size_t>(std::lround(start * m_rate));
    for (std::size_t i = 0; i < other.m_samples.size(); ++i) {
        std::size_t j = offset + i;
        if (j >= m_samples.size()) {
            // Without wrap all later samples would fall outside too; the empty check also keeps
            // the modulo below from dividing by zero.
            if (!wrap || m_samples.empty())
                return;
            // In a loop of 10 samples, j = 11 lands on 1; a tail longer than the loop goes round
            // again.
            j %= m_samples.size();
        }
        m_samples[j] += static_cast<float>(other.m_samples[i] * gain);
    }
}

void Signal::fadeOut(double seconds)
{
    const auto span = std::min(m_samples.size(), static_cast<std::size_t>(std::lround(seconds * m_rate)));
    // Counts back from the end: a span of 4 scales the last samples by 0, 0.25, 0.5 and 0.75, the
    // very last by 0.
    for (std::size_t i = 0; i < span; ++i)
        m_samples[m_samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(span);
}

void Signal::normalise(double peak)
{
    float loudest = 0;
    for (float s : m_samples)
        loudest = std::max(loudest, std::fabs(s));
    // Silence stays as it is, as scaling it would divide by zero.
    if (loudest <= 0)
        return;
    const auto scale = static_cast<float>(peak / loudest);
    for (float& s : m_samples)
        s *= scale;
}

namespace {
void put16(std::ofstream& out, std::uint16_t v)
{
    // Low byte first, as WAV requires, whatever the machine's own byte order.
    const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}
void put32(std::ofstream& out, std::uint32_t v)
{
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}
}  // namespace

bool Signal::writeWav(const std::string& path) const
{
    std::ofstream out(path, std::ios::binary);
    if (!out)
        return false;
    const auto data = static_cast<std::uint32_t>(m_samples.size() * 2);
    out.write("RIFF", 4);
    // The size excludes the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the data
    // header make 36.
    put32(out, 36 + data);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<std::uint32_t>(m_rate));
    put32(out, static_cast<std::uint32_t>(m_rate * 2));
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, data);
    for (float s : m_samples) {
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return static_cast<bool>(out);
}

// A xorshift step: a state of zero would stay zero for good, which is why the constructor replaces
// a zero seed by 1.
double Noise::next()
{
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return m_state / 2147483647.5 - 1.0;
}
