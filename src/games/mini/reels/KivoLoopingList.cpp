#include "KivoLoopingList.h"

#include "Engine.h"
#include "Scheduler.h"

#include <QQmlEngine>
#include <cmath>

void KivoLoopingList::setItemTemplate(QQmlComponent* made)
{
    m_template = made;
    if (!made)
        return;
    // The scene's script made it: the column keeps it from the collector.
    QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
    made->setParent(this);
}

void KivoLoopingList::created()
{
    if (m_template && rect)
        m_pool = std::make_unique<ObjectPool>(engine(), m_template, this);
    // The scene lays no items: the window's resting ones come from the pool.
    while (m_pool && allItems.size() < restCount)
        takeItem();
    placeItems();
}

void KivoLoopingList::prepare()
{
    if (m_pool)
        m_pool->prewarm(spinItems() - int(allItems.size()));
}

void KivoLoopingList::started()
{
    if (rect)
        m_origin = rect->y();
}

QQuickItem* KivoLoopingList::takeItem()
{
    if (!m_pool || !rect)
        return nullptr;
    QQuickItem* item = m_pool->get(rect);
    if (!item)
        return nullptr;
    allItems.append(item);
    const int index = int(allItems.size()) - 1;
    item->setPosition(QPointF(0, (restCount - 1 - index) * (cellHeight + spacing)));
    return item;
}

void KivoLoopingList::placeItems()
{
    for (int i = 0; i < allItems.size(); ++i)
        if (QQuickItem* item = allItems[i])
            item->setPosition(QPointF(0, (restCount - 1 - i) * (cellHeight + spacing)));
}

void KivoLoopingList::Spin(double time, const QList<int>& results)
{
    m_shown = true;
    setVisible(true);
    if (resultPanel)
        resultPanel->setVisible(false);
    if (results.isEmpty()) {
        // Nothing to land on: the column is put back at rest rather than left turning for good.
        rest();
        return;
    }
    engine().scheduler().start(life(), DoSpin(time, results));
}

void KivoLoopingList::slide(double time, int count, const QString& tweenId, std::function<void()> done)
{
    if (!rect)
        return;
    QPointer<QQuickItem> strip = rect;
    m_origin = strip->y();
    const double distance = count * (cellHeight + spacing);
    // Items above the window come down into it; on whole pixels, so software drawing copies the textures.
    Tween move = tweenValue(m_origin, m_origin + distance, Seconds(time), [strip](double y) {
                     if (strip)
                         strip->setY(std::round(y));
                 }).ease(QEasingCurve::Linear);
    if (!tweenId.isEmpty())
        move.id(tweenId);
    move.onComplete([this, strip, done = std::move(done)] {
        if (strip)
            strip->setY(m_origin);
        done();
        rest();
    });
}

void KivoLoopingList::giveBack(int count, bool andLast)
{
    if (andLast && !allItems.isEmpty()) {
        if (QQuickItem* last = allItems.takeLast(); last && m_pool)
            m_pool->release(last);
    }
    for (int i = 0; i < count && !allItems.isEmpty(); ++i)
        if (QQuickItem* first = allItems.takeFirst(); first && m_pool)
            m_pool->release(first);
    placeItems();
}

void KivoLoopingList::rest()
{
    m_shown = false;
    setVisible(false);
    if (resultPanel)
        resultPanel->setVisible(true);
}
