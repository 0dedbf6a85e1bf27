#pragma once
#include "Component.h"

#include <QPointer>
#include <functional>

/// One turning wheel of the lucky wheel. It turns its object whole at its
/// start speed; once `timeStop` seconds have passed, the next time it passes
/// near the slice before its target it brakes to a crawl of 10 degrees a
/// second, crawls into the target's window and brakes to rest there. It
/// brakes over the distance that `brakingSpeed` gives from that slice, less
/// what a long frame carried it past, so a slow device's frames land it as a
/// fast one's do. A wheel still too fast in the window goes round again at
/// the crawl.
class CirleRota : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* cirle MEMBER cirle)
    Q_PROPERTY(int countNumber MEMBER CountNumber)
    Q_PROPERTY(double speedRota MEMBER speedRota)
    Q_PROPERTY(int sign MEMBER sign)
    Q_PROPERTY(double brakingSpeed MEMBER brakingSpeed)
    Q_PROPERTY(int numberStop MEMBER numberStop)
    Q_PROPERTY(double timeStop MEMBER timeStop)
    Q_PROPERTY(bool isFisnish MEMBER isFisnish)
    Q_PROPERTY(bool turning READ turning NOTIFY turningChanged)

public:
    using Component::Component;

    /// The crawl between braking and the target's window, in degrees a second.
    static constexpr float crawl = 10;

    /// Spins toward `numberStop`; `action` runs once when the wheel rests.
    void Run(std::function<void()> action);
    /// Brakes from the next frame without waiting for the armed pass.
    void Stop()
    {
        isStopCircle = true;
        deceleration = brakingSpeed;
    }
    /// One frame of motion of `circle` over `dt` seconds.
    void RotaCirle(QQuickItem* circle, double dt);

    bool turning() const { return isRunCirle; }
    /// Where the wheel stands, in slices.
    double position() const;
    float sliceAngle() const { return oneEuler; }

    QPointer<QQuickItem> cirle;
    int CountNumber = 11;
    float speedRota = 10;
    int sign = 1;
    float brakingSpeed = 0;
    int numberStop = 5;
    float timeStop = 2;
    bool isFisnish = false;

signals:
    void turningChanged();

protected:
    void started() override;
    void frame() override;

private:
    /// Whether `p` lies in the window where the wheel may come to rest on `numberStop`.
    bool inStopWindow(double p) const;
    /// Starts braking when the wheel, at `p` after a frame that turned it `swept` slices,
    /// is at or just past the slice before its target.
    void armBrakes(double p, double swept);

    /// How near the slice before the target, in slices, braking may start.
    static constexpr double nearBranking = 0.3;
    void setTurning(bool on);

    float speedStart = 10;
    float oneEuler = 30;
    /// This spin's braking, in degrees a second each second.
    float deceleration = 0;
    int numberBranking = 4;
    bool isRunCirle = false;
    bool isStopCircle = false;
    bool isbrakingSpeed = false;
    std::function<void()> actionFinish;
};
