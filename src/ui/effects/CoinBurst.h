#pragma once
#include "Component.h"
#include "ParticleEmitter.h"

#include <QPointer>
#include <QVector3D>
#include <vector>

class ObjectPool;

/// A burst of coins that fly to a target, such as a seat's money: on a pooled
/// object beside its particle emitter. From the first frame after the object
/// is enabled, every coin is steered straight at `destination` so that it
/// arrives as its life ends; 2.2 s after the enable the object goes back to its
/// pool (without one, it hides), taking the coins' pictures back with it.
class CoinBurst : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ParticleEmitter* pSys MEMBER pSys)
    Q_PROPERTY(QVector3D destination MEMBER destination)
    Q_PROPERTY(bool isMoving READ moving)

public:
    using Component::Component;

    static constexpr double steerFrom = 0.35;
    static constexpr double timeOut = 2.2;

    /// A burst from `pool` under `parent`, which goes back to that pool. Null
    /// when the pool's template has no CoinBurst.
    static CoinBurst* take(ObjectPool& pool, QQuickItem* parent);

    /// Aims at `des` (scene coordinates) and starts the burst again.
    Q_INVOKABLE void SetDestination(QPointF des);
    void setPool(ObjectPool* pool) { m_pool = pool; }
    bool moving() const { return isMoving; }

    bool isMoving = true;
    QVector3D destination;
    bool isTimeOut = false;
    double elapsedTime = 0;
    QPointer<ParticleEmitter> pSys;

protected:
    void created() override { requestFrames(); }
    void activated() override;
    void started() override;
    void frame() override;

private:
    void steer(double dt);
    void recycle();

    std::vector<ParticleEmitter::Particle> m_Particles;
    ObjectPool* m_pool = nullptr;
};
