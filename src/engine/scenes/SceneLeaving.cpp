#include "SceneManager.h"

#include "Engine.h"

#include <QLoggingCategory>
#include <algorithm>

// How scenes leave: one made ahead and let go, one unloaded, each deleted over frames once the screen
// under it has settled.

Q_DECLARE_LOGGING_CATEGORY(lcScenes)

bool SceneManager::cancel(const SceneOperation& held, std::function<bool()> settled)
{
    if (held.isDone() || held.allowSceneActivation() || !isPending(held.sceneName()))
        return false;
    std::erase(m_pending, held.sceneName());
    // What it made was never seen nor alive: it only has to go, out of sight now and deleted later.
    const auto mine = std::find_if(m_ahead.begin(), m_ahead.end(),
                                   [&](const Ahead& made) { return made.operation == held.m_state.get(); });
    if (mine != m_ahead.end()) {
        Engine::Prepared made = std::move(mine->made);
        m_ahead.erase(mine);
        if (QQuickItem* root = made.item())
            root->setVisible(false);
        m_engine.scheduler().start(m_life, dropWhenSettled(std::move(made), std::move(settled)));
    }
    held.finish(true);
    return true;
}

Routine SceneManager::shownAndSettled(std::function<bool()> settled)
{
    auto shown = shownFrame();
    co_await shown;
    if (settled) {
        auto ready = waitUntil(std::move(settled));
        co_await ready;
        // Not on the frame that may first draw what the screen has made since.
        auto drawn = shownFrame();
        co_await drawn;
    }
}

Routine SceneManager::dropWhenSettled(Engine::Prepared made, std::function<bool()> settled)
{
    // Should the manager go first, what is left goes with it.
    auto ready = shownAndSettled(std::move(settled));
    co_await ready;
    // Its items a few a part, as a scene unloaded goes, its scripts stopped first, and its root last.
    std::vector<QPointer<QObject>> inside;
    auto stopping = m_pace.inTurn([&] {
        m_pace.begin(partBudget);
        Engine::stop(made.item());
        inside = Engine::deletionOrder(made.item());
        m_pace.end("scripts stopped");
    });
    co_await stopping;
    if (inside.size() > 1) {
        inside.pop_back();
        auto parts = deleteInParts(std::move(inside), &m_pace);
        co_await parts;
    }
    auto last = m_pace.inTurn([&] {
        m_pace.begin(partBudget);
        made = {};
        m_pace.end("root deleted");
    });
    co_await last;
}

Routine SceneManager::deleteInParts(std::vector<QPointer<QObject>> going, ScenePace* shared)
{
    ScenePace own;
    ScenePace& pace = shared ? *shared : own;
    std::size_t next = 0;
    const auto part = [&] {
        pace.begin(partBudget);
        std::chrono::nanoseconds longest{};
        int steps = 0;
        do {
            const std::chrono::nanoseconds before = pace.now();
            delete going[next++].data();
            longest = std::max(longest, pace.now() - before);
            ++steps;
        } while (next < going.size() && !pace.spent(longest));
        pace.end("deleted", steps, longest);
    };
    // A pace of its own gives the first part at once, and each next on the next engine frame.
    if (!shared && !going.empty())
        part();
    while (next < going.size()) {
        auto inTurn = pace.inTurn(part);
        co_await inTurn;
    }
}

SceneOperation SceneManager::unloadScene(const QString& name, std::function<bool()> settled)
{
    SceneOperation operation;
    operation.m_state->sceneName = name;
    const auto it = std::find_if(m_loaded.begin(), m_loaded.end(), [&](const Scene& s) { return s.name() == name; });
    if (it == m_loaded.end()) {
        qCWarning(lcScenes) << "scene not loaded:" << name;
        operation.finish(true);
        return operation;
    }
    QQuickItem* root = it->root();
    m_loaded.erase(it);
    if (m_active == name)
        m_active = m_loaded.empty() ? QString() : m_loaded.front().name();
    if (!isKeeper(root)) {
        // Off the screen now, not in its turn: the next part waits for a frame after it.
        m_pace.begin(partBudget);
        std::vector<QPointer<QObject>> going = m_engine.takeDown(root);
        m_pace.end("taken down");
        m_engine.scheduler().start(m_life, letGo(operation, root, std::move(going), std::move(settled)));
        return operation;
    }
    std::vector<QPointer<QQuickItem>> going(root->childItems().begin(), root->childItems().end());
    dispose(root);
    m_engine.scheduler().start(m_life, awaitDeletion(operation, std::move(going)));
    return operation;
}

Routine SceneManager::letGo(SceneOperation operation, QPointer<QQuickItem> root, std::vector<QPointer<QObject>> going,
                            std::function<bool()> settled)
{
    operation.m_state->progress = SceneOperation::heldProgress;
    // Deleting a table at once held the screen for tens of milliseconds with no frame: the screen it
    // uncovered shows first, and settles if asked, and then a part of it goes on each frame. Should the
    // manager go first, what is left goes with the canvas that still owns it.
    auto ready = shownAndSettled(std::move(settled));
    co_await ready;
    // With its scripts stopped, its own document goes a few items at a time too, not whole in one part.
    auto stopping = m_pace.inTurn([&] {
        m_pace.begin(partBudget);
        if (Engine::stop(root))
            going = Engine::deletionOrder(root);
        m_pace.end("scripts stopped");
    });
    co_await stopping;
    auto parts = deleteInParts(std::move(going), &m_pace);
    co_await parts;
    operation.finish(false);
}

bool SceneManager::isKeeper(const QQuickItem* root) const
{
    return std::find(m_keepers.begin(), m_keepers.end(), root) != m_keepers.end();
}

void SceneManager::dispose(QQuickItem* root)
{
    if (!isKeeper(root)) {
        m_engine.destroy(root);
        return;
    }
    // A document's bindings die with its root object, so a scene that lent
    // objects to later scenes leaves its root behind, empty.
    std::erase(m_keepers, root);
    m_engine.retire(root);
}

Routine SceneManager::awaitDeletion(SceneOperation operation, std::vector<QPointer<QQuickItem>> going)
{
    operation.m_state->progress = SceneOperation::heldProgress;
    auto deleted = waitUntil([going] { return std::all_of(going.begin(), going.end(), [](const auto& item) { return item.isNull(); }); });
    co_await deleted;
    operation.finish(false);
}
