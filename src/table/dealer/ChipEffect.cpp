/*
 * Flies a pooled chip in two phases. Run() draws random timings and a burst velocity, then step()
 * moves the chip each frame: first damped back towards its start until delayTime has passed, then
 * on to endPosition. Velocity carries over between frames and phases. On arrival finish() stops
 * the flight, hides the chip and hands it to its pool.
 */
#include "ChipEffect.h"

#include "Engine.h"
#include "Looks.h"
#include "Space.h"
#include "pool/ObjectPool.h"

#include <QtMath>
#include <algorithm>

double ChipEffect::smoothDamp(double current, double target, double& velocity, double smoothTime, double maxSpeed,
                              double dt)
{
    // The floor keeps the division below from meeting zero.
    smoothTime = std::max(0.0001, smoothTime);
    const double omega = 2 / smoothTime;
    const double x = omega * dt;
    const double decay = 1 / (1 + x + 0.48 * x * x + 0.235 * x * x * x);
    const double maxChange = maxSpeed * smoothTime;
    // Limiting the distance limits the speed: a maxSpeed of 20 with a smoothTime of 0.5 lets at
    // most 10 units count.
    const double change = std::clamp(current - target, -maxChange, maxChange);
    const double aim = current - change;
    const double temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    double next = aim + (change + temp) * decay;
    // No overshoot past the target.
    if ((target - current > 0) == (next > target)) {
        next = target;
        // As next now equals target, this sets the velocity to 0. It needs a dt above zero, which
        // step() makes sure of.
        velocity = (next - target) / dt;
    }
    return next;
}

// World positions refer to the chip's centre, while the item's own position is its top left
// corner, so half the size is added here and taken off again in place().
QVector3D ChipEffect::position() const
{
    const QQuickItem* chip = parentItem();
    if (!chip)
        return {};
    const QPointF centre = chip->position() + QPointF(chip->width() / 2, chip->height() / 2);
    const QPointF world = Space::fromCanvas(centre);
    return {static_cast<float>(world.x()), static_cast<float>(world.y()), 0};
}

void ChipEffect::place(QVector3D world)
{
    QQuickItem* chip = parentItem();
    if (!chip)
        return;
    const QPointF centre = Space::toCanvas(QPointF(world.x(), world.y()));
    chip->setPosition(centre - QPointF(chip->width() / 2, chip->height() / 2));
}

void ChipEffect::Run(QVector3D end, float offsetRange)
{
    QQuickItem* chip = parentItem();
    if (chip)
        chip->setScale(Looks::uniform(0.5, 1));
    if (animator) {
        animator->speed = Looks::uniform(0.5, 2);
        emit animator->speedChanged();
        animator->SetBool(QStringLiteral("isRunning"), true);
    }
    startTime = engine().clock().now(TimeBase::Scaled);
    delayTime = Looks::uniform(0.3, 1);
    // The pull back aims at where the chip stands now, so it must be placed before Run() is
    // called.
    beginPosition = position();
    endPosition = end;
    // With an offsetRange of 0 this draws between 0.4 and 1 and the next line between 0.75 and
    // 2.5; with 4 they draw between 0.2 and 0.6, and 0.25 and 1.5.
    smoothTime = Looks::uniform(4 - 0.5 * offsetRange, 10 - offsetRange) * 0.1;
    smoothTime2 = Looks::uniform(3 - 0.5 * offsetRange, 10 - offsetRange) * 0.25;
    const double angle = qDegreesToRadians(static_cast<double>(Looks::below(360)));
    velocity = QVector3D(static_cast<float>(burstSpeed * std::cos(angle)), static_cast<float>(burstSpeed * std::sin(angle)), 0);
    isRunning = true;
    emit runningChanged_();
}

void ChipEffect::frame() { step(engine().clock().deltaTime()); }

void ChipEffect::step(double dt)
{
    if (!isRunning || dt <= 0)
        return;
    QVector3D at = position();
    double vx = velocity.x(), vy = velocity.y();
    if (engine().clock().now(TimeBase::Scaled) - startTime < delayTime) {
        // Out with the burst's speed, and pulled back to where it began.
        at.setX(static_cast<float>(smoothDamp(at.x(), beginPosition.x(), vx, smoothTime, 1e9, dt)));
        at.setY(static_cast<float>(smoothDamp(at.y(), beginPosition.y(), vy, smoothTime, 1e9, dt)));
    } else {
        // The flight runs on stretched time: a frame of 0.016 s counts as 0.128 s.
        const double step = stepScale * dt;
        at.setX(static_cast<float>(smoothDamp(at.x(), endPosition.x(), vx, smoothTime2, maxSpeed, step)));
        at.setY(static_cast<float>(smoothDamp(at.y(), endPosition.y(), vy, smoothTime2, maxSpeed, step)));
    }
    velocity = QVector3D(static_cast<float>(vx), static_cast<float>(vy), 0);
    place(at);
    // Growth goes by steps, not seconds: from a scale of 0.5 to full size takes 100 of them.
    if (QQuickItem* chip = parentItem())
        chip->setScale(std::min(1.0, chip->scale() + growth));
    // Only x and y count, as the chip moves in a plane. The test holds in both phases.
    if (QVector2D(at.x() - endPosition.x(), at.y() - endPosition.y()).length() <= arrived)
        finish();
}

void ChipEffect::finish()
{
    isRunning = false;
    emit runningChanged_();
    if (animator)
        animator->SetBool(QStringLiteral("isRunning"), false);
    if (QQuickItem* chip = parentItem())
        chip->setVisible(false);
    ObjectPool::giveBack(m_pool, parentItem());
}
