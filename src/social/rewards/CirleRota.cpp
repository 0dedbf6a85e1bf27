/*
 * Turns an item at a steady speed and brings it to rest on a chosen slice. Run starts the turning
 * and, timeStop seconds later, sets isbrakingSpeed; each frame then asks armBrakes whether the
 * slice before the target has come round. Once it has, RotaCirle slows the wheel, and at zero
 * speed the action given to Run is called.
 */
#include "CirleRota.h"

#include "Engine.h"

#include <algorithm>
#include <cmath>

void CirleRota::started()
{
    speedStart = speedRota;
    oneEuler = static_cast<float>(360 / std::max(1, CountNumber + 1));
    requestFrames();
}

void CirleRota::Run(std::function<void()> action)
{
    actionFinish = std::move(action);
    if (isFisnish)
        return;
    if (!hasStarted()) {
        speedStart = speedRota;
        oneEuler = static_cast<float>(360 / std::max(1, CountNumber + 1));
    }
    // The slice before the target, wrapping round at 0: target 3 gives 2, target 0 gives
    // CountNumber.
    numberBranking = numberStop - 1 < 0 ? CountNumber : numberStop - 1;
    isStopCircle = false;
    isbrakingSpeed = false;
    speedRota = speedStart;
    deceleration = brakingSpeed;
    setTurning(true);
    // A timer left from an earlier Run would otherwise arm the brakes too soon.
    cancelInvoke(QStringLiteral("arm"));
    invoke(QStringLiteral("arm"), Seconds(timeStop), [this] { isbrakingSpeed = true; });
}

double CirleRota::position() const
{
    return cirle ? cirle->rotation() / oneEuler : 0;
}

bool CirleRota::inStopWindow(double p) const
{
    const int k = numberStop;
    if (k == 0)
        return p <= 0.05;
    return sign > 0 ? (k <= p && p <= k + 0.5) : (k - 0.5 <= p && p <= k);
}

void CirleRota::frame()
{
    if (isRunCirle)
        RotaCirle(cirle, engine().clock().deltaTime());
}

void CirleRota::RotaCirle(QQuickItem* circle, double dt)
{
    const bool braking = isStopCircle;
    if (braking && speedRota <= 0) {
        setTurning(false);
        speedRota = speedStart;
        // The action is taken out before it is called, so it may call Run with a new one without
        // losing it.
        if (std::function<void()> finish = std::exchange(actionFinish, {}))
            finish();
        return;
    }
    if (!circle)
        return;
    double z = std::fmod(circle->rotation(), 360.0);
    if (z < 0)
        z += 360;
    float v = speedRota;
    if (braking && speedRota > 0)
        v = speedRota - deceleration * static_cast<float>(dt);
    // A braking frame moves at its mean speed, so the wheel covers its braking distance
    // however long its frames are.
    const double swept = (speedRota + std::max(v, 0.0f)) / 2 * dt;
    const double turned = z + swept * sign;
    circle->setRotation(turned);
    const double p = turned / oneEuler;
    if (isbrakingSpeed && !braking)
        armBrakes(p, swept / oneEuler);
    if (braking && speedRota > 0) {
        // Above crawl the speed simply falls. From there it is held at crawl until the stop window
        // is reached, and only inside it drops to 0.
        if (v > crawl)
            speedRota = v;
        else
            speedRota = inStopWindow(p) ? std::max(v, 0.0f) : crawl;
    }
}

void CirleRota::armBrakes(double p, double swept)
{
    // How far past the slice before the target the wheel stands, in slices the way it turns:
    // a long frame may carry it over that slice, and braking shortens by as much.
    const double slices = CountNumber + 1;
    // Turning forward among 8 slices, p 6.9 before slice 7 gives 7.9, brought back to -0.1; p 2.1
    // past slice 2 gives 0.1.
    double past = std::fmod((p - numberBranking) * sign, slices);
    if (past < 0)
        past += slices;
    if (past > slices / 2)
        past -= slices;
    if (past < -nearBranking || past > std::max(swept, nearBranking))
        return;
    isStopCircle = true;
    // The distance is the difference of the squared speeds over twice the braking. With start
    // speed 200, crawl 20 and braking 100 it is 198 degrees; standing 0.4 of a 45 degree slice too
    // far leaves 180, and the deceleration rises to 110.
    const double designed = (double(speedStart) * speedStart - double(crawl) * crawl) / (2.0 * brakingSpeed);
    const double distance = std::max(designed - past * oneEuler, double(oneEuler));
    deceleration = static_cast<float>((double(speedRota) * speedRota - double(crawl) * crawl) / (2 * distance));
}

void CirleRota::setTurning(bool on)
{
    if (isRunCirle == on)
        return;
    isRunCirle = on;
    emit turningChanged();
}
