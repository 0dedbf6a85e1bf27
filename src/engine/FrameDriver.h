#pragma once
#include "Clock.h"

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class Engine;

/// Drives the engine in real time: one precise 16 ms timer, the only one in the
/// app, measured against a monotonic clock so late frames carry their true length.
class RealTimeDriver : public QObject {
    Q_OBJECT
public:
    explicit RealTimeDriver(Engine& engine, QObject* parent = nullptr);
    void start();
    void stop();
    /// From now on app time, scaled and unscaled alike, passes `rate` (1 or more) times as fast as
    /// real time: a driving tool's fast-forward, 1 for the app's own pace.
    void setRate(double rate) { m_rate = rate < 1 ? 1 : rate; }
    double rate() const { return m_rate; }

private:
    void onTimeout();
    Engine& m_engine;
    QTimer m_timer;
    QElapsedTimer m_elapsed;
    qint64 m_last = 0;
    double m_rate = 1;
};

/// Drives the engine and Qt Quick's animations by hand, 16 ms a step, for tests
/// and the driving tool. Install it before the window exists.
class SteppedDriver : public QAnimationDriver {
    Q_OBJECT
public:
    static constexpr int stepMs = 16;

    explicit SteppedDriver(Engine& engine, QObject* parent = nullptr);
    ~SteppedDriver() override;

    /// One frame: the art asked for on the last, Qt Quick animations, the engine, posted events and deferred deletes.
    /// A frame of `steps` steps' time (1 or more) passes that time at once, as a slow frame on a device does.
    void step(int steps = 1);
    /// Steps until `seconds` of app time have passed.
    void run(Seconds seconds);
    /// Steps until `ready` holds or `limit` of app time has passed; returns whether it held.
    bool runUntil(const std::function<bool()>& ready, Seconds limit);

    /// Makes Qt Quick's animations (and QML timers) take `times` (1 or more) steps of their time in each
    /// 16 ms step, while the engine keeps its own clock; 1 for their own pace. Whole steps, so a run
    /// stays the same every time.
    void setAnimationPace(int times) { m_pace = times < 1 ? 1 : times; }

    qint64 elapsed() const override { return m_animationMs; }

private:
    Engine& m_engine;
    qint64 m_ms = 0;
    qint64 m_animationMs = 0;
    int m_pace = 1;
    QAbstractAnimation* m_keepAlive = nullptr;
};
