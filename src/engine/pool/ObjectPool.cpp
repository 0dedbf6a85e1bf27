/*
 * Hands out scene items and takes them back, moving each between a caller's parent and a hidden
 * holder. One list tracks what was made, another what is idle; both hold guarded pointers, since
 * an item can be destroyed with its parent while in use. Two properties on the item itself tell
 * its pool and whether it is idle, and they must change together with the idle list.
 */
#include "ObjectPool.h"

#include "Engine.h"

#include <QLoggingCategory>
#include <QQmlComponent>

Q_LOGGING_CATEGORY(lcPool, "halvex.pool")

namespace {
/// Each object says which pool made it and whether it waits there, so a return costs the same however large the pool.
constexpr auto madeBy = "_halvexPool";
constexpr auto waiting = "_halvexIdle";

// Moves both the visual parent and the owner, so an item in use is deleted with the parent it was
// lent to, and an idle one with the holder.
void adopt(QQuickItem* item, QQuickItem* parent)
{
    item->setParentItem(parent);
    item->setParent(parent);
}
}  // namespace

ObjectPool::ObjectPool(Engine& engine, QQmlComponent* prefab, QQuickItem* home)
    : m_engine(engine), m_prefab(prefab), m_holder(new QQuickItem(home))
{
    // Hidden, so idle objects and those made ahead of need are never active.
    m_holder->setVisible(false);
    m_holder->setParent(home);
}

ObjectPool::~ObjectPool()
{
    // The holder is already gone when its home was destroyed first.
    if (m_holder)
        m_engine.destroy(m_holder);
}

QQuickItem* ObjectPool::make(QQuickItem* parent)
{
    if (!m_prefab) {
        qCWarning(lcPool) << "pool template is gone";
        return nullptr;
    }
    QQuickItem* item = m_engine.instantiate(*m_prefab, parent);
    if (item) {
        item->setProperty(madeBy, QVariant::fromValue(static_cast<void*>(this)));
        m_made.emplace_back(item);
    }
    return item;
}

QQuickItem* ObjectPool::get(QQuickItem* parent)
{
    if (!parent) {
        qCWarning(lcPool) << "pooled object asked for without a parent";
        return nullptr;
    }
    // Only dead pointers at the back are dropped here; those further down wait until they surface
    // or the list is pruned.
    while (!m_idle.empty() && !m_idle.back())
        m_idle.pop_back();
    if (m_idle.empty())
        return make(parent);
    QQuickItem* item = m_idle.back();
    m_idle.pop_back();
    item->setProperty(waiting, false);
    adopt(item, parent);
    item->setVisible(true);
    return item;
}

void ObjectPool::release(QQuickItem* item)
{
    if (!item || !m_holder)
        return;
    if (!owns(item)) {
        qCWarning(lcPool) << "object returned to a pool that did not make it:" << item;
        return;
    }
    // A second return would list the item twice, and two later callers would be given the same
    // object.
    if (item->property(waiting).toBool())
        return;
    item->setVisible(false);
    m_engine.recycle(item);
    adopt(item, m_holder);
    item->setProperty(waiting, true);
    m_idle.emplace_back(item);
}

bool ObjectPool::fillToward(int size, int step)
{
    if (this->size() >= size)
        return false;
    // With 4 made, 1 of them idle, a size of 10 and a step of 3, this asks for 1 + min(3, 6) = 4
    // idle, which makes 3 more.
    prewarm(idleCount() + std::min(step, size - this->size()));
    return true;
}

bool ObjectPool::fillFirstShort(std::initializer_list<std::pair<ObjectPool*, int>> pools, int step)
{
    for (const auto& [pool, size] : pools)
        if (pool && pool->fillToward(size, step))
            return true;
    return false;
}

void ObjectPool::prewarm(int count)
{
    prune();
    while (m_holder && idleCount() < count) {
        QQuickItem* item = make(m_holder);
        // Without this exit a template that cannot be made would keep the loop running, as the
        // idle count would not rise.
        if (!item)
            return;
        item->setVisible(false);
        item->setProperty(waiting, true);
        m_idle.emplace_back(item);
    }
}

void ObjectPool::clear()
{
    prune();
    for (auto& item : m_idle) {
        // Taken off the made list first, so the size no longer counts it, however soon the engine
        // deletes it.
        std::erase(m_made, item);
        m_engine.destroy(item);
    }
    m_idle.clear();
}

int ObjectPool::idleCount() const
{
    return static_cast<int>(std::count_if(m_idle.begin(), m_idle.end(), [](const auto& item) { return item; }));
}

int ObjectPool::size() const
{
    return static_cast<int>(std::count_if(m_made.begin(), m_made.end(), [](const auto& item) { return item; }));
}

bool ObjectPool::owns(const QQuickItem* item) const
{
    return item && item->property(madeBy).value<void*>() == static_cast<const void*>(this);
}

void ObjectPool::prune()
{
    std::erase_if(m_idle, [](const auto& item) { return !item; });
    std::erase_if(m_made, [](const auto& item) { return !item; });
}

void ObjectPool::giveBack(ObjectPool* pool, QQuickItem* item)
{
    if (!item)
        return;
    if (pool && pool->owns(item))
        pool->release(item);
    else
        item->setVisible(false);
}
