/*
 * Makes a screen at most once at a time, on request or at start, and places it beside the holder.
 * Holders with a `serves` name also offer their maker to C++ callers until destroyed. make()
 * prepares the item, publishes it, then brings it to life.
 */
#include "ScreenHolder.h"

#include "Engine.h"
#include "ScreenHook.h"
#include "UIManager.h"

#include <QElapsedTimer>
#include <utility>

void ScreenHolder::created()
{
    if (!m_serves.isEmpty())
        ScreenMakers::offer(m_serves, this, maker());
    if (m_madeAtStart)
        make();
}

void ScreenHolder::destroying()
{
    if (!m_serves.isEmpty())
        ScreenMakers::withdraw(m_serves, this);
}

QQuickItem* ScreenHolder::make()
{
    if (m_item || m_making)
        return m_item;
    QElapsedTimer timer;
    timer.start();
    QQuickItem* place = parentItem();
    // An inline template wins over a document.
    QQmlComponent* screenTemplate = m_template ? m_template.data() : m_source.get(this);
    const qint64 readNs = timer.nsecsElapsed();
    if (!screenTemplate || !place || !hasEngine()) {
        qCWarning(lcUi) << "a screen holder without its template or its place:" << objectName();
        return nullptr;
    }
    // A binding that reads the screen while it is being made gets null, not a second one.
    m_making = true;
    Engine::Prepared prepared = engine().prepare(*screenTemplate, this);
    QQuickItem* screen = prepared.item();
    if (!screen) {
        // Cleared so that a later call can try again.
        m_making = false;
        return nullptr;
    }
    // Published before bringToLife(), so bindings on `item` are updated before the components hear
    // created().
    m_item = screen;
    emit made();
    engine().bringToLife(prepared, place);
    // stackAfter() needs siblings, so it follows the step that is given the holder's parent.
    screen->stackAfter(this);
    m_making = false;
    // What a screen's first opening costs, its document's reading apart.
    qCDebug(lcUi).nospace() << "made " << (m_template ? objectName() : m_source.source().fileName()) << " in "
                            << timer.nsecsElapsed() / 1e6 << " ms, its template read in " << readNs / 1e6 << " ms";
    return m_item;
}
