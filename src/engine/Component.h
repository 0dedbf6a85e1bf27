#pragma once
#include "Event.h"
#include "Lifetime.h"
#include "Routine.h"
#include "Tween.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class Engine;

/// A piece of scene behaviour: a Qt Quick item whose life the engine drives.
///
/// In a scene every component is created before any is started. The engine then
/// calls, never from a constructor or destructor:
///   created()     once, when every component of its scene exists
///   activated()   whenever it becomes active (visible and running)
///   started()     once, before its first frame
///   frame()       every frame while active, if it asked with requestFrames()
///   fixedStep()   at 60 Hz while active, if it asked with requestFixedSteps()
///   deactivated() whenever it stops being active
///   destroying()  once, before it goes
/// Work it starts names life() (ends when it is destroyed) or activeLife()
/// (ends each time it is deactivated). When its object goes back to a pool,
/// both end and life() begins afresh, so a pooled component subscribes in
/// activated() rather than created().
class Component : public QQuickItem {
    Q_OBJECT
    // Not "Component" in QML, which would hide QML's own Component type.
    QML_NAMED_ELEMENT(EngineComponent)
    QML_UNCREATABLE("EngineComponent is a base for behaviours")
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)

public:
    explicit Component(QQuickItem* parent = nullptr);
    ~Component() override;

    bool running() const { return m_running; }
    void setRunning(bool running);
    /// Visible in its window and running.
    bool isActive() const { return m_active; }
    bool hasStarted() const { return m_started; }

    const Lifetime& life() const { return m_life; }
    const Lifetime& activeLife() const { return m_activeLife; }

    Engine& engine() const;
    bool hasEngine() const { return m_engine != nullptr; }

signals:
    void runningChanged();

protected:
    virtual void created() {}
    virtual void activated() {}
    virtual void started() {}
    virtual void frame() {}
    virtual void fixedStep() {}
    virtual void deactivated() {}
    virtual void destroying() {}

    void requestFrames(bool on = true);
    void requestFixedSteps(bool on = true);

    /// Subscribes until this component is deactivated.
    template <typename... Args, typename Fn>
    SubscriptionId whileActive(Event<Args...>& event, Fn&& fn)
    {
        return event.subscribe(m_activeLife, std::forward<Fn>(fn));
    }
    /// Subscribes until this component is destroyed.
    template <typename... Args, typename Fn>
    SubscriptionId whileAlive(Event<Args...>& event, Fn&& fn)
    {
        return event.subscribe(m_life, std::forward<Fn>(fn));
    }

    /// Starts a routine that stops when this component is deactivated or destroyed.
    RoutineHandle start(Routine routine);
    /// Delayed and repeating calls by name; they end with this component.
    void invoke(const QString& name, Seconds delay, std::function<void()> fn);
    void invokeRepeating(const QString& name, Seconds delay, Seconds interval, std::function<void()> fn);
    void cancelInvoke(const QString& name);
    bool isInvoking(const QString& name) const;
    /// Tweens on `target` that end with this component.
    TweenBuilder tween(QQuickItem* target);
    /// Tweens of a plain value that end with this component.
    Tween tweenValue(double from, double to, Seconds duration, std::function<void(double)> set);

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    friend class Engine;
    void updateActive();
    void engineCreate();
    void engineDestroy();
    void recycle();
    /// Tells the engine that what this takes part in each frame may differ.
    void retake();

    Engine* m_engine = nullptr;
    Lifetime m_life;
    Lifetime m_activeLife;
    bool m_running = true;
    bool m_active = false;
    bool m_created = false;
    bool m_started = false;
    bool m_destroyed = false;
    bool m_wantsFrames = false;
    bool m_wantsFixedSteps = false;
};
