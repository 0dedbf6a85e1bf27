#pragma once
#include <QPointer>
#include <QQuickItem>
#include <initializer_list>
#include <utility>
#include <vector>

class Engine;
class QQmlComponent;

/// Scene objects made from one template and used again instead of being
/// destroyed: cards, chips, coins and floating texts. An object that comes back
/// is hidden, kept under the pool, and its pending work ends: routines, delayed
/// calls and tweens of its components, and tweens that move any of its items.
/// Its components are created once; each get() activates them again.
class ObjectPool {
public:
    /// Idle objects wait, hidden, under `home` (usually the owner's own item).
    ObjectPool(Engine& engine, QQmlComponent* prefab, QQuickItem* home);
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    /// An idle object, or a new one, shown under `parent`. Null (logged) when
    /// the template cannot be made.
    QQuickItem* get(QQuickItem* parent);
    template <typename T>
    T* get(QQuickItem* parent)
    {
        return qobject_cast<T*>(get(parent));
    }

    /// Takes `item` back. An object of another pool, or one already back, is left alone.
    void release(QQuickItem* item);
    /// What a pooled effect does when it is over: `item` goes back to `pool` if
    /// it came from there, and is hidden otherwise (one placed in a scene by hand).
    static void giveBack(ObjectPool* pool, QQuickItem* item);

    /// Makes objects ahead of need until `count` are idle.
    void prewarm(int count);
    /// Makes at most `step` more toward `size` objects in all; false once the pool holds that many.
    bool fillToward(int size, int step);
    /// One step of filling, for the first pool still short of its size; false once every pool is full.
    static bool fillFirstShort(std::initializer_list<std::pair<ObjectPool*, int>> pools, int step);
    /// Destroys the idle objects; those in use stay where they are and may still come back.
    void clear();

    int idleCount() const;
    /// Every object this pool made that still exists, idle or in use.
    int size() const;
    bool owns(const QQuickItem* item) const;

private:
    QQuickItem* make(QQuickItem* parent);
    void prune();

    Engine& m_engine;
    QPointer<QQmlComponent> m_prefab;
    QPointer<QQuickItem> m_holder;
    std::vector<QPointer<QQuickItem>> m_idle;
    std::vector<QPointer<QQuickItem>> m_made;
};
