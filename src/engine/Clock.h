#pragma once
#include <chrono>
#include <cstdint>

using Seconds = std::chrono::duration<double>;

/// Which time a wait or tween runs on: game time stops with the time scale,
/// unscaled time (slides, a press's feedback) does not; real time (network waits,
/// time-outs, retries, the date) is the world's, which no pace of the app's reaches.
enum class TimeBase { Scaled, Unscaled, Real };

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
    double realTime() const { return m_realTime; }
    double now(TimeBase base) const
    {
        return base == TimeBase::Scaled ? m_time : base == TimeBase::Unscaled ? m_unscaledTime : m_realTime;
    }
    double deltaTime() const { return m_delta; }
    double unscaledDeltaTime() const { return m_unscaledDelta; }
    double realDeltaTime() const { return m_realDelta; }
    double delta(TimeBase base) const
    {
        return base == TimeBase::Scaled ? m_delta : base == TimeBase::Unscaled ? m_unscaledDelta : m_realDelta;
    }
    std::uint64_t frameCount() const { return m_frame; }

    double timeScale() const { return m_timeScale; }
    void setTimeScale(double scale) { m_timeScale = scale < 0 ? 0 : scale; }

    /// How many times as fast as real time the app's own time passes, game and unscaled alike:
    /// 1 in the app; a driving tool hastens its motion with it. Real time keeps the world's pace,
    /// so no request's time-out is outrun. Apart from the time scale, so a pause and a pace
    /// neither undo nor outlast each other.
    double pace() const { return m_pace; }
    void setPace(double times) { m_pace = times < 1 ? 1 : times; }

    /// Starts a frame that lasted `real` seconds; returns how many fixed steps are due in it.
    int beginFrame(Seconds real);

private:
    double m_time = 0, m_unscaledTime = 0, m_realTime = 0;
    double m_delta = 0, m_unscaledDelta = 0, m_realDelta = 0;
    double m_timeScale = 1;
    double m_pace = 1;
    double m_fixedDebt = 0;
    std::uint64_t m_frame = 0;
};
