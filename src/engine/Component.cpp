/*
 * Moves one scene item between created, active and destroyed, calling its hooks at each change.
 * Completion enlists it with the engine, whose flush calls engineCreate() and then updateActive();
 * later changes of visibility or running come back through updateActive(). Named calls and tweens
 * hang on m_life, routines on m_activeLife.
 */
#include "Component.h"

#include "Engine.h"

Component::Component(QQuickItem* parent) : QQuickItem(parent)
{
    m_activeLife.end();  // not active until the engine activates it
}

Component::~Component()
{
    // One deleted after its engine (left to delete as the app went) has nothing to tell it:
    // the gone engine is no longer named by the scene's QML engine.
    if (m_engine && Engine::of(this) == m_engine)
        m_engine->forget(this);
    m_activeLife.end();
    m_life.end();
}

Engine& Component::engine() const
{
    Q_ASSERT(m_engine);
    return *m_engine;
}

void Component::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    emit runningChanged();
    updateActive();
}

void Component::componentComplete()
{
    QQuickItem::componentComplete();
    m_engine = Engine::of(this);
    if (m_engine)
        m_engine->enlist(this);
    else
        qWarning() << "component outside an engine:" << metaObject()->className();
}

void Component::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged)
        updateActive();
}

void Component::engineCreate()
{
    m_created = true;
    created();
}

void Component::updateActive()
{
    // Visibility may change before creation or after the end; both are ignored, and the engine
    // calls here itself once created() has run.
    if (!m_created || m_destroyed)
        return;
    const bool active = m_running && isVisible();
    if (active == m_active)
        return;
    m_active = active;
    retake();
    if (active) {
        // Renewed before activated(), so what that subscribes has a live span; on the way out
        // deactivated() runs first, before the span ends.
        m_activeLife.renew();
        activated();
    } else {
        deactivated();
        m_activeLife.end();
    }
}

void Component::engineDestroy()
{
    if (m_destroyed)
        return;
    if (m_active) {
        m_active = false;
        retake();
        deactivated();
        m_activeLife.end();
    }
    // Set before destroying(), so that hiding the item afterwards, as the engine does when it
    // detaches a tree, returns early from updateActive().
    m_destroyed = true;
    destroying();
    m_life.end();
}

void Component::recycle()
{
    if (!m_created || m_destroyed)
        return;
    if (m_active) {
        m_active = false;
        retake();
        deactivated();
        m_activeLife.end();
    }
    // m_created and m_started keep their values, so a reused item gets activated() again but
    // neither created() nor a second started().
    m_life.renew();
}

void Component::requestFrames(bool on)
{
    if (m_wantsFrames == on)
        return;
    m_wantsFrames = on;
    retake();
}

void Component::requestFixedSteps(bool on)
{
    if (m_wantsFixedSteps == on)
        return;
    m_wantsFixedSteps = on;
    retake();
}

void Component::retake()
{
    // Makes the engine gather its list again before the next component's turn, even midway through
    // a frame.
    if (m_engine)
        m_engine->m_gathered = false;
}

RoutineHandle Component::start(Routine routine)
{
    return engine().scheduler().start(m_activeLife, std::move(routine));
}

void Component::invoke(const QString& name, Seconds delay, std::function<void()> fn)
{
    engine().scheduler().invoke(m_life, name, delay, std::move(fn));
}

void Component::invokeRepeating(const QString& name, Seconds delay, Seconds interval, std::function<void()> fn)
{
    engine().scheduler().invokeRepeating(m_life, name, delay, interval, std::move(fn));
}

void Component::cancelInvoke(const QString& name)
{
    engine().scheduler().cancelInvoke(m_life, name);
}

bool Component::isInvoking(const QString& name) const
{
    return engine().scheduler().isInvoking(m_life, name);
}

TweenBuilder Component::tween(QQuickItem* target)
{
    return TweenBuilder(engine().tweener(), m_life, target);
}

Tween Component::tweenValue(double from, double to, Seconds duration, std::function<void(double)> set)
{
    return engine().tweener().value(m_life, from, to, duration, std::move(set));
}
