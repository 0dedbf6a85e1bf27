/*
 * Computes each voice sample by sample, as sines or noise shaped by envelopes over time. No state
 * outlives a call, so equal arguments at an equal rate give equal samples. Sums may pass 1, so
 * callers are expected to scale the result before it is written as a WAV, where anything beyond
 * full scale is clamped.
 */
#include "Instruments.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double tau = 2 * std::numbers::pi;

// Linear rise from 0 to 1, then flat: with a rise of 0.002 s, t = 0.001 gives 0.5. Starting at
// zero keeps a voice from opening with a click.
double attack(double t, double rise) { return t < rise ? t / rise : 1.0; }
}  // namespace

// Equal temperament around 69 = 440 Hz: twelve steps up double it, so 81 gives 880 Hz.
double Instruments::noteFrequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

Signal Instruments::pluck(double frequency, double seconds, double bend) const
{
    Signal s(m_rate, seconds);
    // One running phase for each partial. The bend changes the frequency during the note, so the
    // phase is summed step by step; taking it from f * t would make the pitch wrong while f moves.
    double phase[8] = {};
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / m_rate;
        // The press: up by `bend` semitones over 0.15 s from the middle of the note, then back.
        const double mid = seconds * 0.45;
        // A bell curve of height `bend` around mid + 0.15 s. A note of 1 s peaks at 0.6 s and is
        // down to 37% of the bend 0.12 s to either side; a negative bend dips instead.
        const double press = bend == 0 ? 0 : bend * std::exp(-std::pow((t - mid - 0.15) / 0.12, 2));
        const double f = frequency * std::pow(2.0, press / 12.0);
        double v = 0;
        for (int k = 1; k <= 8; ++k) {
            // The k * k term stretches the upper partials as a stiff string does: the eighth
            // sounds at about 8.36 times f, not 8.
            phase[k - 1] += tau * f * k * (1 + 0.0007 * k * k) / m_rate;
            // Higher partials start quieter and die sooner: the decay rate is 2.8 a second for the
            // first and 14 for the eighth.
            v += std::sin(phase[k - 1]) * std::pow(k, -1.3) * std::exp(-t * (1.2 + 1.6 * k));
        }
        // The last 50 ms fall to nearly zero, since the string may still be ringing where the
        // signal ends.
        const double release = t > seconds - 0.05 ? (seconds - t) / 0.05 : 1.0;
        s.at(i) = static_cast<float>(v * attack(t, 0.003) * release);
    }
    return s;
}

Signal Instruments::bell(double frequency, double seconds) const
{
    Signal s(m_rate, seconds);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / m_rate;
        // The overtones at 2.76 and 5.4 times the pitch are off the harmonic series, which makes
        // it sound like metal; they fade two and nearly four times as fast as the fundamental.
        const double v = std::sin(tau * frequency * t) * std::exp(-t * 3.0) +
                         0.35 * std::sin(tau * frequency * 2.76 * t) * std::exp(-t * 6.0) +
                         0.15 * std::sin(tau * frequency * 5.4 * t) * std::exp(-t * 11.0);
        const double release = t > seconds - 0.05 ? (seconds - t) / 0.05 : 1.0;
        s.at(i) = static_cast<float>(v * attack(t, 0.002) * release);
    }
    return s;
}

Signal Instruments::drone(double frequency, double seconds) const
{
    // Whole cycles in the span, so the drone meets itself where a loop restarts.
    const auto whole = [seconds](double f) { return std::round(f * seconds) / seconds; };
    // Over 19.2 s, 146.83 Hz makes 2819.18 cycles and is moved to 2819, about 146.82 Hz. There is
    // no attack or release, as either would leave a dip at the seam.
    Signal s(m_rate, seconds);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / m_rate;
        const double swell = 0.75 + 0.25 * std::sin(tau * t / seconds);  // one slow breath per loop
        const double v = std::sin(tau * whole(frequency) * t) + 0.5 * std::sin(tau * whole(frequency * 2.006) * t) +
                         0.2 * std::sin(tau * whole(frequency * 3) * t);
        s.at(i) = static_cast<float>(v * swell);
    }
    return s;
}

Signal Instruments::drum(double seconds) const
{
    Signal s(m_rate, seconds);
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / m_rate;
        // The pitch drops from 125 Hz towards 55 Hz and is near 58.5 Hz after 0.1 s; the phase is
        // summed because the frequency keeps changing.
        phase += tau * (55 + 70 * std::exp(-t * 30)) / m_rate;
        s.at(i) = static_cast<float>(std::sin(phase) * std::exp(-t * 9) * attack(t, 0.002));
    }
    return s;
}

Signal Instruments::woodblock(double frequency) const
{
    Signal s(m_rate, 0.08);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / m_rate;
        const double v = std::sin(tau * frequency * t) + 0.5 * std::sin(tau * frequency * 1.71 * t);
        s.at(i) = static_cast<float>(v * std::exp(-t * 70) * attack(t, 0.001));
    }
    return s;
}

// The seed changes only the noise of the click; the four partials are the same for each chip.
Signal Instruments::clack(std::uint32_t seed) const
{
    Signal s(m_rate, 0.09);
    Noise noise(seed);
    const double partials[] = {2350, 3900, 5230, 6810};
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / m_rate;
        double v = 0;
        for (double f : partials)
            v += std::sin(tau * f * t) * std::exp(-t * (55 + f / 90));
        v += noise.next() * std::exp(-t * 900) * 1.5;
        s.at(i) = static_cast<float>(v * attack(t, 0.0005));
    }
    return s;
}

Signal Instruments::swish(std::uint32_t seed) const
{
    Signal s(m_rate, 0.2);
    Noise noise(seed);
    double low = 0, band = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / m_rate;
        // Two one-pole filters make a soft band around a few kilohertz.
        const double white = noise.next();
        // `band` follows the already updated `low` more slowly, so their difference drops both the
        // highest and the lowest noise. The factors apply per sample, so another rate shifts the
        // band.
        low += 0.35 * (white - low);
        band += 0.08 * (low - band);
        const double shaped = low - band;
        // Both branches meet at 1 when t = 0.03, so the envelope has no jump.
        const double envelope = t < 0.03 ? t / 0.03 : std::exp(-(t - 0.03) * 22);
        // The card lands: a dull tap at the end of the slide.
        const double tap = t > 0.11 ? std::sin(tau * 170 * (t - 0.11)) * std::exp(-(t - 0.11) * 60) * 0.5 : 0;
        s.at(i) = static_cast<float>(shaped * envelope * 2.2 + tap);
    }
    return s;
}

Signal Instruments::tick() const
{
    Signal s(m_rate, 0.05);
    // A fixed seed, so each tick is identical at a given rate.
    Noise noise(7);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / m_rate;
        const double v = std::sin(tau * 1750 * t) * std::exp(-t * 160) + 0.4 * std::sin(tau * 3500 * t) * std::exp(-t * 260) +
                         0.3 * noise.next() * std::exp(-t * 1500);
        s.at(i) = static_cast<float>(v * attack(t, 0.0004));
    }
    return s;
}
