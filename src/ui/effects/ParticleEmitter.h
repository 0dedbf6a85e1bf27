#pragma once
#include "Component.h"

#include <QPointF>
#include <QPointer>
#include <QQmlComponent>
#include <memory>
#include <vector>

#include "pool/ObjectPool.h"

/// A small particle system of pooled pictures on the engine's clock. Each time
/// it is enabled it bursts `burst` particles from within `radius` of its own
/// point: each flies off
/// within `spread` degrees either side of `direction` (degrees clockwise from
/// the right, as items turn: −90 is up), falls with `gravity`, turns and fades
/// in its last fifth, and its picture goes back to the pool when its life ends.
/// Positions are in the emitter's own coordinates. Callers may read and write
/// the live particles, as effects that steer them do.
class ParticleEmitter : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* particle MEMBER particle REQUIRED)
    Q_PROPERTY(int maxParticles MEMBER maxParticles)
    Q_PROPERTY(int burst MEMBER burst)
    Q_PROPERTY(double radius MEMBER radius)
    Q_PROPERTY(double lifetime MEMBER lifetime)
    Q_PROPERTY(double lifetimeVariation MEMBER lifetimeVariation)
    Q_PROPERTY(double speed MEMBER speed)
    Q_PROPERTY(double speedVariation MEMBER speedVariation)
    Q_PROPERTY(double direction MEMBER direction)
    Q_PROPERTY(double spread MEMBER spread)
    Q_PROPERTY(double gravity MEMBER gravity)
    Q_PROPERTY(double scaleVariation MEMBER scaleVariation)
    Q_PROPERTY(double spin MEMBER spin)
    Q_PROPERTY(int particleCount READ particleCount NOTIFY particleCountChanged)

public:
    struct Particle {
        QPointF position;
        QPointF velocity;
        double remainingLifetime = 0;
        double startLifetime = 0;
        double rotation = 0;
        double angularVelocity = 0;
        double scale = 1;
    };

    /// The share of its life over which a particle fades out.
    static constexpr double fadeShare = 0.2;

    using Component::Component;
    ~ParticleEmitter() override;

    /// Copies the live particles into `out` (resized to fit); returns how many there are.
    int GetParticles(std::vector<Particle>& out) const;
    /// Writes back the first `count` particles, in the order GetParticles gave
    /// them; one whose remaining lifetime is not above 0 dies now.
    void SetParticles(const std::vector<Particle>& particles, int count);
    /// Starts up to `count` particles, as far as `maxParticles` allows.
    Q_INVOKABLE void Emit(int count);
    /// Ends every particle at once.
    Q_INVOKABLE void Clear();

    int particleCount() const { return static_cast<int>(m_live.size()); }
    /// The pool the pictures come from and go back to.
    ObjectPool* pool() const { return m_pool.get(); }

    QPointer<QQmlComponent> particle;
    int maxParticles = 30;
    int burst = 12;
    double radius = 0;
    double lifetime = 1.2;
    double lifetimeVariation = 0.3;
    double speed = 420;
    double speedVariation = 160;
    double direction = -90;
    double spread = 70;
    double gravity = 900;
    double scaleVariation = 0.25;
    double spin = 360;

signals:
    void particleCountChanged();

protected:
    void created() override;
    void activated() override;
    void deactivated() override { Clear(); }
    void destroying() override;
    void frame() override;

private:
    struct Live {
        Particle state;
        QPointer<QQuickItem> item;
    };
    double around(double centre, double variation);
    void place(const Live& live) const;
    void kill(std::size_t index);

    std::unique_ptr<ObjectPool> m_pool;
    std::vector<Live> m_live;
};
