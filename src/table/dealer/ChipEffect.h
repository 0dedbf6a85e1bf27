#pragma once
#include "Animator.h"
#include "Component.h"

#include <QPointer>
#include <QVector3D>

class ObjectPool;

/// A chip of a burst: it bursts out at a random angle, is pulled back a
/// moment, then flies to where the burst goes and returns to its pool there.
/// It moves the pooled item it sits on, in world units.
class ChipEffect : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Animator* animator MEMBER animator)
    Q_PROPERTY(bool isRunning READ running_ NOTIFY runningChanged_)

public:
    using Component::Component;

    static constexpr double burstSpeed = 15, maxSpeed = 20, stepScale = 8, growth = 0.005, arrived = 0.1;

    /// Starts the flight to `end` (a world position); a wider `offsetRange` makes it quicker.
    void Run(QVector3D end, float offsetRange);
    void setPool(ObjectPool* pool) { m_pool = pool; }
    /// One frame of the flight, `dt` seconds long.
    void step(double dt);

    /// The smoothing of the pull back and of the flight, by a critically damped spring.
    static double smoothDamp(double current, double target, double& velocity, double smoothTime, double maxSpeed,
                             double dt);

    QVector3D beginPosition, endPosition{5, 5, 5}, velocity;
    double smoothTime = 0.5, smoothTime2 = 0.5, startTime = 0, delayTime = 0;
    bool isRunning = false;
    QPointer<Animator> animator;

signals:
    void runningChanged_();

protected:
    void created() override { requestFrames(); }
    void frame() override;

private:
    bool running_() const { return isRunning; }
    QVector3D position() const;
    void place(QVector3D world);
    void finish();
    ObjectPool* m_pool = nullptr;
};
