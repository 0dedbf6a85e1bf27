#pragma once
#include <chrono>
#include <cstdint>

using Seconds = std::chrono::duration<double>;

/// Which time a wait or tween runs on: game time stops with the time scale,
/// unscaled time (network waits, slides) does not.
enum class TimeBase { Scaled, Unscaled };

/// The one clock of the app. Every wait, time-out, poll, tween and "now" reads
/// it; nothing reads the system time or starts a QTimer of its own. Real-time
/// runs and hand-stepped tests advance it the same way.
class Clock {
public:
    static constexpr Seconds fixedDelta{1.0 / 60.0};
    /// A frame longer than this is treated as this long, so a stall does not
    /// release a burst of fixed steps.
    static constexpr Seconds maximumDelta{1.0 / 3.0};

    double time() const { return m_time; }
    double unscaledTime() const { return m_unscaledTime; }
    double now(TimeBase base) const { return base == TimeBase::Scaled ? m_time : m_unscaledTime; }
    double deltaTime() const { return m_delta; }
    double unscaledDeltaTime() const { return m_unscaledDelta; }
    double delta(TimeBase base) const { return base == TimeBase::Scaled ? m_delta : m_unscaledDelta; }
    std::uint64_t frameCount() const { return m_frame; }

    double timeScale() const { return m_timeScale; }
    void setTimeScale(double scale) { m_timeScale = scale < 0 ? 0 : scale; }

    /// Starts a frame that lasted `real` seconds; returns how many fixed steps are due in it.
    int beginFrame(Seconds real);

private:
    double m_time = 0, m_unscaledTime = 0;
    double m_delta = 0, m_unscaledDelta = 0;
    double m_timeScale = 1;
    double m_fixedDebt = 0;
    std::uint64_t m_frame = 0;
};
