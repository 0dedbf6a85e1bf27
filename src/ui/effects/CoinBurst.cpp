/*
 * Runs one pooled coin burst from take() to recycle(). SetDestination() re-enables the object,
 * activated() then resets the clock and flags, and frame() steers the coins until the time is up.
 */
#include "CoinBurst.h"

#include "Engine.h"
#include "ObjectParts.h"
#include "pool/ObjectPool.h"

CoinBurst* CoinBurst::take(ObjectPool& pool, QQuickItem* parent)
{
    QQuickItem* object = pool.get(parent);
    if (!object)
        return nullptr;
    auto* burst = partOf<CoinBurst>(object);
    if (!burst) {
        // An object without the part goes straight back, so a failed take does not drain the pool.
        pool.release(object);
        return nullptr;
    }
    burst->setPool(&pool);
    return burst;
}

void CoinBurst::SetDestination(QPointF des)
{
    destination = QVector3D(float(des.x()), float(des.y()), 0);
    if (QQuickItem* object = parentItem()) {
        // Hiding and showing an object that is already visible makes a fresh enable, which resets
        // the run.
        object->setVisible(false);
        object->setVisible(true);
    }
}

void CoinBurst::activated()
{
    elapsedTime = 0;
    isMoving = false;
    isTimeOut = false;
}

void CoinBurst::started()
{
    if (!pSys)
        pSys = partOf<ParticleEmitter>(parentItem());
}

void CoinBurst::frame()
{
    // The flag set in one frame is acted on in the next, so the last steering step is still shown.
    if (isTimeOut) {
        isTimeOut = false;
        recycle();
        return;
    }
    const double dt = engine().clock().deltaTime();
    elapsedTime += dt;
    if (elapsedTime < steerFrom)
        isMoving = true;
    else if (elapsedTime > timeOut)
        isTimeOut = true;
    if (isMoving)
        steer(dt);
}

void CoinBurst::steer(double dt)
{
    if (!pSys) {
        isTimeOut = true;
        return;
    }
    const int count = pSys->GetParticles(m_Particles);
    const QPointF target = pSys->mapFromScene(destination.toPointF());
    for (int i = 0; i < count; ++i) {
        ParticleEmitter::Particle& coin = m_Particles[i];
        coin.velocity = {};
        // With dt 0.02 and 0.1 s left the share is 0.2, so a coin 50 px away moves 10. The cap at
        // 1 prevents overshoot.
        const double share = coin.remainingLifetime > 0 ? std::min(1.0, dt / coin.remainingLifetime) : 1.0;
        coin.position += (target - coin.position) * share;
    }
    pSys->SetParticles(m_Particles, count);
}

void CoinBurst::recycle()
{
    ObjectPool::giveBack(m_pool, parentItem());
}
