#pragma once
#include <cstdint>
#include <string>
#include <vector>

/// A mono sound being made: samples in [-1, 1] at one rate.
class Signal {
public:
    Signal(int rate, double seconds);

    int rate() const { return m_rate; }
    std::size_t size() const { return m_samples.size(); }
    double seconds() const { return static_cast<double>(size()) / m_rate; }
    float& at(std::size_t i) { return m_samples[i]; }

    /// Adds `other` starting at `start` seconds. With `wrap`, what runs past the
    /// end comes in again at the start, so a loop carries its tails across the seam.
    void mix(const Signal& other, double start, double gain = 1, bool wrap = false);
    /// Brings the last `seconds` down to silence, so the sound ends without a click.
    void fadeOut(double seconds);
    /// Scales so the loudest sample reaches `peak`.
    void normalise(double peak);
    /// 16-bit PCM WAV. Returns false when the file cannot be written.
    bool writeWav(const std::string& path) const;

private:
    int m_rate;
    std::vector<float> m_samples;
};

/// A small deterministic noise source: the same sounds on every build.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_state(seed ? seed : 1) {}
    /// Uniform in [-1, 1].
    double next();

private:
    std::uint32_t m_state;
};
