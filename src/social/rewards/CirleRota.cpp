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
    numberBranking = numberStop - 1 < 0 ? CountNumber : numberStop - 1;
    isStopCircle = false;
    isbrakingSpeed = false;
    speedRota = speedStart;
    setTurning(true);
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
        if (std::function<void()> finish = std::exchange(actionFinish, {}))
            finish();
        return;
    }
    if (!circle)
        return;
    double z = std::fmod(circle->rotation(), 360.0);
    if (z < 0)
        z += 360;
    const double turned = z + speedRota * sign * dt;
    circle->setRotation(turned);
    const double p = turned / oneEuler;
    if (isbrakingSpeed && numberBranking - 0.3 <= p && p <= numberBranking + 0.3)
        isStopCircle = true;
    if (braking && speedRota > 0) {
        const float v = speedRota - brakingSpeed * static_cast<float>(dt);
        if (v > crawl)
            speedRota = v;
        else
            speedRota = inStopWindow(p) ? std::max(v, 0.0f) : crawl;
    }
}

void CirleRota::setTurning(bool on)
{
    if (isRunCirle == on)
        return;
    isRunCirle = on;
    emit turningChanged();
}
