#pragma once
#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QTimer>

/// Qt Quick's animations in real time, on the drive's pace: while a road hastens the app's own clock,
/// its Behaviors and NumberAnimations (and QML timers) run that many times as fast too, and at their
/// own pace again after. Installed by the drive alone, before the window exists; it stands in for
/// Qt's own driver, one frame each 16 ms.
class QuickPace : public QAnimationDriver {
    Q_OBJECT
public:
    explicit QuickPace(QObject* parent = nullptr);
    ~QuickPace() override;

    /// From now on animation time passes `times` (1 or more) times as fast as real time.
    void setPace(double times);
    double pace() const { return m_pace; }

    /// Animation time since the driver last started, in milliseconds: real time, times the pace
    /// in force while it passed.
    qint64 elapsed() const override;

protected:
    void start() override;
    void stop() override;

private:
    // The animation time and the real time when the pace last changed, or the driver started.
    double m_baseMs = 0;
    qint64 m_baseRealNs = 0;
    double m_pace = 1;
    QElapsedTimer m_real;
    QTimer m_frames;
};
