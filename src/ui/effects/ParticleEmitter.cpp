/*
 * Simulates short-lived particles whose pictures are borrowed from an object pool. Creation builds
 * the pool and asks for frames; enabling emits a burst, frame() then ages and moves the live
 * entries, and kill() drops an entry and hands its picture back. Emit(), frame() and
 * SetParticles() all use place() to copy a particle's state onto its picture. They share one live
 * list, whose order is also the order GetParticles() and SetParticles() rely on.
 */
#include "ParticleEmitter.h"

#include "Engine.h"
#include "Looks.h"
#include "pool/ObjectPool.h"

#include <numbers>

ParticleEmitter::~ParticleEmitter() = default;

void ParticleEmitter::created()
{
    m_pool = std::make_unique<ObjectPool>(engine(), particle, this);
    requestFrames();
}

void ParticleEmitter::destroying()
{
    // The pool has to outlive this call, because kill() returns pictures only while the pool
    // exists.
    Clear();
    m_pool.reset();
}

void ParticleEmitter::activated() { Emit(burst); }

double ParticleEmitter::around(double centre, double variation)
{
    return centre + variation * (Looks::uniform(-1, 1));
}

void ParticleEmitter::Emit(int count)
{
    if (!m_pool)
        return;
    // At or above the limit this is zero or negative, so the loop is skipped and no signal goes
    // out. With 25 alive, a limit of 30 and a count of 12, five are started.
    const int room = std::min(count, maxParticles - particleCount());
    for (int i = 0; i < room; ++i) {
        QQuickItem* item = m_pool->get(this);
        if (!item)
            break;
        Live live{{}, item};
        const double heading = around(direction, spread) * std::numbers::pi / 180;
        // A variation larger than the speed could give a negative pace, which would send the
        // particle backwards; it is held at 0 instead.
        const double pace = std::max(0.0, around(speed, speedVariation));
        live.state.velocity = {std::cos(heading) * pace, std::sin(heading) * pace};
        // Evenly over the disc: the square root keeps the middle from crowding.
        const double reach = radius * std::sqrt(Looks::uniform(0, 1));
        const double bearing = Looks::uniform(0, 2 * std::numbers::pi);
        live.state.position = {std::cos(bearing) * reach, std::sin(bearing) * reach};
        // One fixed step is the shortest life, so a large variation cannot create a particle that
        // is already dead.
        live.state.startLifetime = live.state.remainingLifetime = std::max(Clock::fixedDelta.count(), around(lifetime, lifetimeVariation));
        live.state.rotation = Looks::uniform(0, 360);
        live.state.angularVelocity = around(0, spin);
        live.state.scale = std::max(0.1, around(1, scaleVariation));
        item->setZ(i);
        place(live);
        m_live.push_back(std::move(live));
    }
    if (room > 0)
        emit particleCountChanged();
}

void ParticleEmitter::Clear()
{
    if (m_live.empty())
        return;
    while (!m_live.empty())
        kill(m_live.size() - 1);
    emit particleCountChanged();
}

void ParticleEmitter::kill(std::size_t index)
{
    // The pointer is copied first because erasing destroys the entry that holds it.
    const QPointer<QQuickItem> item = m_live[index].item;
    m_live.erase(m_live.begin() + static_cast<std::ptrdiff_t>(index));
    if (item && m_pool)
        m_pool->release(item);
}

int ParticleEmitter::GetParticles(std::vector<Particle>& out) const
{
    out.resize(m_live.size());
    for (std::size_t i = 0; i < m_live.size(); ++i)
        out[i] = m_live[i].state;
    return particleCount();
}

void ParticleEmitter::SetParticles(const std::vector<Particle>& particles, int count)
{
    // A negative count writes nothing, and a count beyond either list is cut to the shorter one.
    const std::size_t written = std::min({static_cast<std::size_t>(std::max(count, 0)), particles.size(), m_live.size()});
    for (std::size_t i = 0; i < written; ++i)
        m_live[i].state = particles[i];
    const int before = particleCount();
    // From the back, so the indexes still to look at keep their particles.
    for (std::size_t i = written; i-- > 0;) {
        if (m_live[i].state.remainingLifetime <= 0)
            kill(i);
        else
            place(m_live[i]);
    }
    if (particleCount() != before)
        emit particleCountChanged();
}

void ParticleEmitter::frame()
{
    if (m_live.empty())
        return;
    const double dt = engine().clock().deltaTime();
    const int before = particleCount();
    // Walking from the back lets kill() erase an entry without shifting those still to be visited.
    for (std::size_t i = m_live.size(); i-- > 0;) {
        Particle& p = m_live[i].state;
        p.remainingLifetime -= dt;
        // The item pointer turns null if the picture was destroyed elsewhere; its particle is then
        // dropped too.
        if (p.remainingLifetime <= 0 || !m_live[i].item) {
            kill(i);
            continue;
        }
        p.velocity.ry() += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        place(m_live[i]);
    }
    if (particleCount() != before)
        emit particleCountChanged();
}

void ParticleEmitter::place(const Live& live) const
{
    QQuickItem* item = live.item;
    if (!item)
        return;
    const Particle& p = live.state;
    // The position is the particle's centre, while an item is placed by its top left corner.
    item->setPosition(p.position - QPointF(item->width() / 2, item->height() / 2));
    item->setRotation(p.rotation);
    item->setScale(p.scale);
    // With a life of 1.2 s the fade takes the last 0.24 s, so 0.12 s before the end the opacity is
    // 0.5.
    const double fade = p.startLifetime * fadeShare;
    item->setOpacity(fade > 0 ? std::clamp(p.remainingLifetime / fade, 0.0, 1.0) : 1.0);
}
