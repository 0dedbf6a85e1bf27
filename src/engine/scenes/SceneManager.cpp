#include "SceneManager.h"

#include "Engine.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <cmath>
#include <memory>

Q_LOGGING_CATEGORY(lcScenes, "halvex.scenes")

namespace {
// How far beside the window a scene made ahead stands, in widths of the canvas: wide enough for what
// reaches past its root's edges (a table's drums) to lie out of the window too.
constexpr qreal outOfSightWidths = 3;
}  // namespace

SceneManager::SceneManager(Engine& engine, QQuickItem* canvas) : m_engine(engine), m_canvas(canvas) {}

SceneManager::~SceneManager() { m_life.end(); }

void SceneManager::registerScene(const QString& name, const QUrl& document)
{
    if (buildIndexOf(name) >= 0) {
        qCWarning(lcScenes) << "scene registered twice:" << name;
        return;
    }
    m_build.push_back({name, document});
}

void SceneManager::compileAhead(const QString& name)
{
    const int buildIndex = buildIndexOf(name);
    if (buildIndex < 0) {
        qCWarning(lcScenes) << "no scene to compile ahead:" << name;
        return;
    }
    const QUrl document = m_build[static_cast<std::size_t>(buildIndex)].document;
    if (std::any_of(m_compiled.begin(), m_compiled.end(), [&](const auto& compiled) { return compiled->url() == document; }))
        return;
    m_compiled.push_back(std::make_unique<QQmlComponent>(&m_engine.qml(), document, QQmlComponent::Asynchronous));
}

QString SceneManager::sceneNameAt(int buildIndex) const
{
    if (buildIndex < 0 || buildIndex >= buildSceneCount())
        return {};
    return m_build[static_cast<std::size_t>(buildIndex)].name;
}

int SceneManager::buildIndexOf(const QString& name) const
{
    for (std::size_t i = 0; i < m_build.size(); ++i)
        if (m_build[i].name == name)
            return static_cast<int>(i);
    return -1;
}

SceneOperation SceneManager::loadScene(const QString& name, bool allowActivation)
{
    return load(buildIndexOf(name), Mode::Single, allowActivation);
}

SceneOperation SceneManager::loadScene(int buildIndex, bool allowActivation)
{
    return load(buildIndex, Mode::Single, allowActivation);
}

SceneOperation SceneManager::loadSceneAdditive(const QString& name, bool allowActivation, Making making)
{
    return load(buildIndexOf(name), Mode::Additive, allowActivation, making);
}

SceneOperation SceneManager::loadSceneAdditive(int buildIndex, bool allowActivation)
{
    return load(buildIndex, Mode::Additive, allowActivation);
}

SceneOperation SceneManager::load(int buildIndex, Mode mode, bool allowActivation, Making making)
{
    SceneOperation operation;
    operation.setAllowSceneActivation(allowActivation);
    const QString name = sceneNameAt(buildIndex);
    operation.m_state->sceneName = name;
    if (name.isEmpty()) {
        qCWarning(lcScenes) << "no scene at build index" << buildIndex;
        operation.finish(true);
        return operation;
    }
    if (mode == Mode::Additive && (isLoaded(name) || isPending(name))) {
        qCWarning(lcScenes) << "scene already loaded or loading:" << name;
        operation.finish(true);
        return operation;
    }
    m_pending.push_back(name);
    m_engine.scheduler().start(m_life, run(operation, buildIndex, mode, making));
    return operation;
}

Routine SceneManager::run(SceneOperation operation, int buildIndex, Mode mode, Making making)
{
    const Entry entry = m_build[static_cast<std::size_t>(buildIndex)];
    // Built-in documents compile on this next frame, the same in tests as in
    // play; only a remote one would load in the background, and one compiled
    // ahead is taken as it stands, done or still compiling.
    co_await nextFrame();
    std::unique_ptr<QQmlComponent> document;
    const auto ahead = std::find_if(m_compiled.begin(), m_compiled.end(),
                                    [&](const auto& compiled) { return compiled->url() == entry.document; });
    if (ahead != m_compiled.end()) {
        document = std::move(*ahead);
        m_compiled.erase(ahead);
    } else {
        document = std::make_unique<QQmlComponent>(&m_engine.qml(), entry.document, QQmlComponent::PreferSynchronous);
    }
    while (document->isLoading()) {
        operation.m_state->progress = document->progress() * SceneOperation::heldProgress;
        co_await nextFrame();
    }
    if (!document->isReady()) {
        qCWarning(lcScenes).noquote() << "scene" << entry.name << "does not compile:" << document->errorString();
        if (!operation.isDone()) {  // a cancelled load's name may be another load's by now
            std::erase(m_pending, operation.sceneName());
            operation.finish(true);
        }
        co_return;
    }
    operation.m_state->progress = SceneOperation::heldProgress;
    // Awaiters with captures are named: GCC 12 destroys a temporary awaiter twice.
    if (!operation.allowSceneActivation()) {
        // The wait makes the scene's objects, and its art with them, so that
        // once allowed it only comes to life: once the screen has shown what
        // it holds now, so that the making holds back no frame already due.
        auto shown = afterNextShownFrame(operation);
        co_await shown;
        if (operation.isDone())
            co_return;
        if (m_canvas && !operation.allowSceneActivation()) {
            Engine::Prepared made;
            if (making == Making::InParts) {
                auto inParts = makeInParts(operation, *document, made);
                co_await inParts;
                if (operation.isDone())
                    co_return;
            } else {
                made = m_engine.prepare(*document, m_canvas, Engine::Scripts::OwnContext);
            }
            // Sized now, so that its pictures ask for their art at the size they are shown.
            if (QQuickItem* root = made.item(); root && root->width() <= 0 && root->height() <= 0)
                root->setSize(m_canvas->size());
            m_ahead.push_back(Ahead{operation.m_state.get(), std::move(made)});
            // Taken into the window's tree, the last part of its making, in a turn of its own. Hidden through
            // its first frame in the window, which makes the nodes of its items, and shown after it: the
            // renderer takes in its tree, and its still parts take their images, on later frames.
            const auto stand = [this, operation] {
                const auto mine = std::find_if(m_ahead.begin(), m_ahead.end(),
                                               [&](const Ahead& made) { return made.operation == operation.m_state.get(); });
                if (mine == m_ahead.end() || operation.isDone() || mine->stood)
                    return;
                m_pace.begin(partBudget);
                standUnseen(*mine);
                mine->stood = true;
                if (QQuickItem* root = mine->made.item(); root && !operation.allowSceneActivation())
                    root->setVisible(false);
                m_pace.end("stood beside the window");
            };
            // Made at once, it stands at once too, as it did.
            auto standing = m_pace.inTurnUnless(operation.allowSceneActivation() || making == Making::AtOnce, stand);
            co_await standing;
            if (operation.isDone())
                co_return;
            const QPointer<QQuickItem> stood = madeAhead(operation);
            if (stood && !operation.allowSceneActivation()) {
                // Its still parts take their images on the frame that follows: no other part shares it.
                const auto show = [this, operation, stood] {
                    if (!stood || operation.isDone() || madeAhead(operation) != stood)
                        return;
                    m_pace.begin(partBudget);
                    stood->setVisible(true);
                    m_pace.end("shown beside the window");
                };
                if (making == Making::AtOnce) {
                    auto drawn = shownFrame();
                    co_await drawn;
                    show();
                } else {
                    auto shown = m_pace.inTurn(show);
                    co_await shown;
                }
                if (operation.isDone())
                    co_return;
            }
        }
        auto allowed = waitUntil([operation] { return operation.allowSceneActivation() || operation.isDone(); });
        co_await allowed;
        if (operation.isDone())
            co_return;
    }
    // A held load may have been given another scene of its document meanwhile.
    activate(operation, buildIndexOf(operation.sceneName()), mode, *document);
}

Routine SceneManager::makeInParts(SceneOperation operation, QQmlComponent& document, Engine::Prepared& made)
{
    // The collector first, in a turn of its own, so that it finds room for the whole scene and runs in none of its parts.
    if (!operation.allowSceneActivation()) {
        co_await m_pace.collectInTurn();
        if (operation.isDone())
            co_return;
    }
    std::unique_ptr<Engine::Preparing> preparing = m_engine.prepareInParts(document, m_canvas, Engine::Scripts::OwnContext);
    if (!preparing) {
        made = m_engine.prepare(document, m_canvas, Engine::Scripts::OwnContext);
        co_return;
    }
    const auto part = [&] {
        if (operation.isDone())
            return;  // given up meanwhile
        m_pace.begin(partBudget);
        std::chrono::nanoseconds longest{};
        int slices = 0;
        if (operation.allowSceneActivation())
            preparing->finish();
        else
            preparing->advance([this, &longest, &slices, last = m_pace.now()]() mutable {
                const std::chrono::nanoseconds now = m_pace.now();
                longest = std::max(longest, now - last);
                last = now;
                ++slices;
                return m_pace.spent(longest);
            });
        m_pace.end("made", slices, longest);
    };
    // What the scene makes can outgrow the room the first collection left: the collector then runs of its own
    // accord inside one of its parts, on top of that part's steps, at much the same part each time the
    // document is made. A probe that only the collector holds tells which part that was, and the next
    // making collects in a turn of its own just before it.
    const QUrl url = document.url();
    const int collectBefore = m_collectedInPart.value(url, -1);
    QPointer<QObject> probe = collectorProbe();
    for (int parts = 0;; ++parts) {
        if (operation.isDone())
            co_return;  // given up: what was made goes with the preparation
        if (parts > 0 && parts == collectBefore && !operation.allowSceneActivation()) {
            co_await m_pace.collectInTurn();
            if (operation.isDone())
                co_return;
            probe = collectorProbe();
        }
        auto inTurn = m_pace.inTurnUnless(operation.allowSceneActivation(), part);
        co_await inTurn;
        if (operation.isDone())
            co_return;
        if (preparing->done())
            break;
        // A part often runs past its budget (Qt makes a document's objects in one go before it binds
        // them a part at a time), and with the frame's own work it outlasts the frame: the frame after
        // each part is left to the screen, so that no two parts follow with no rest for the event loop,
        // and the next waits its turn after it.
        co_await nextFrame();
        // Swept, the probe is deleted once the loop has its turn again: by now.
        if (!probe) {
            m_collectedInPart.insert(url, parts);
            probe = collectorProbe();
        }
    }
    // The last part's frame is left to the screen too: the window's first look at the whole scene, whose
    // scene graph it makes then, comes on a frame of its own, in the turn after it.
    made = preparing->take();
}

QPointer<QObject> SceneManager::collectorProbe()
{
    auto* probe = new QObject;
    m_engine.qml().newQObject(probe);  // the script's to delete, and held by nothing
    return probe;
}

QQuickItem* SceneManager::madeAhead(const SceneOperation& held) const
{
    const auto mine = std::find_if(m_ahead.begin(), m_ahead.end(),
                                   [&](const Ahead& made) { return made.operation == held.m_state.get(); });
    return mine != m_ahead.end() && mine->stood ? mine->made.item() : nullptr;
}

bool SceneManager::takeAs(const SceneOperation& held, const QString& name)
{
    const int from = buildIndexOf(held.sceneName());
    const int to = buildIndexOf(name);
    if (from < 0 || to < 0 || held.isDone() || held.allowSceneActivation() || !isPending(held.sceneName()))
        return false;
    if (from == to)
        return true;
    if (m_build[static_cast<std::size_t>(from)].document != m_build[static_cast<std::size_t>(to)].document
        || isLoaded(name) || isPending(name))
        return false;
    std::replace(m_pending.begin(), m_pending.end(), held.sceneName(), name);
    held.m_state->sceneName = name;
    return true;
}

void SceneManager::standUnseen(Ahead& ahead)
{
    QQuickItem* root = ahead.made.item();
    if (!root || !m_canvas)
        return;
    // Under all the canvas holds, wholly faded and taking no input: the window makes its scene graph and
    // its still parts take their images on the frames while the screen it is made behind stands, so the
    // frame that first shows it only draws it. It stands beside the window, not over it: the software
    // renderer paints again whatever lies under a part new to the scene, faded out or not, and with the
    // whole table new that was the whole screen it is made behind, on one frame.
    ahead.seenAs = {root->opacity(), root->isEnabled(), root->position()};
    root->setPosition(root->position() - QPointF(std::ceil(outOfSightWidths * std::max<qreal>(m_canvas->width(), root->width())), 0));
    root->setOpacity(0);
    root->setEnabled(false);
    root->setParentItem(m_canvas);
    const QList<QQuickItem*> below = m_canvas->childItems();
    if (below.first() != root)
        root->stackBefore(below.first());
}

void SceneManager::comeIntoSight(QQuickItem* root, SeenAs seenAs)
{
    if (root->parentItem() != m_canvas)
        return;
    // Over what the canvas holds, as a scene made now comes in; restacked, not put in again, so that
    // what the window made for it stays.
    const QList<QQuickItem*> under = m_canvas->childItems();
    if (under.last() != root)
        root->stackAfter(under.last());
    root->setPosition(seenAs.place);
    root->setVisible(true);
    root->setOpacity(seenAs.opacity);
    root->setEnabled(seenAs.enabled);
}

Until SceneManager::afterNextShownFrame(const SceneOperation& operation)
{
    Until shown = shownFrame();
    return Until{[shown = std::move(shown.ready), operation] {
        return shown() || operation.allowSceneActivation() || operation.isDone();
    }};
}

Until SceneManager::shownFrame()
{
    // A window that shows nothing (a hidden one, as in tests) waits one frame.
    QQuickWindow* window = m_canvas ? m_canvas->window() : nullptr;
    auto shown = std::make_shared<bool>(false);
    if (!window || !window->isExposed()) {
        m_engine.scheduler().invoke(m_life, QStringLiteral("shown"), Seconds(0), [shown] { *shown = true; });
    } else {
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(window, &QQuickWindow::frameSwapped, window, [shown, connection] {
            *shown = true;
            QObject::disconnect(*connection);
        }, Qt::QueuedConnection);
    }
    return Until{[shown] { return *shown; }};
}

void SceneManager::activate(const SceneOperation& operation, int buildIndex, Mode mode, QQmlComponent& document)
{
    const QString name = sceneNameAt(buildIndex);
    std::erase(m_pending, name);
    Engine::Prepared ahead;
    SeenAs shownAs;
    const auto mine = std::find_if(m_ahead.begin(), m_ahead.end(),
                                   [&](const Ahead& made) { return made.operation == operation.m_state.get(); });
    const bool wasAhead = mine != m_ahead.end();
    if (wasAhead) {
        ahead = std::move(mine->made);
        shownAs = mine->seenAs;
        m_ahead.erase(mine);
    }
    if (mode == Mode::Single) {
        // What other held loads made belongs to scenes this one replaces: made
        // again should they ever be allowed.
        m_ahead.clear();
        for (const Scene& scene : std::exchange(m_loaded, {}))
            dispose(scene.root());
        m_active.clear();
    }
    QQuickItem* root = nullptr;
    const bool madeAhead = ahead.item() != nullptr;
    if (madeAhead && wasAhead)
        comeIntoSight(ahead.item(), shownAs);
    if (m_canvas)
        root = madeAhead ? m_engine.bringToLife(ahead, m_canvas)
                         : m_engine.instantiate(document, m_canvas, {}, Engine::Scripts::OwnContext);
    if (!root) {
        qCWarning(lcScenes) << "scene" << name << "could not be created";
        operation.finish(true);
        return;
    }
    if (root->width() <= 0 && root->height() <= 0)
        root->setSize(m_canvas->size());
    // A scene shows at once, each picture on the frame its art is ready, never
    // as a grey box: one made ahead asked for its art while it stood unseen, so
    // its first frame waits for none of it.
    m_loaded.emplace_back(name, buildIndex, root);
    if (mode == Mode::Single || m_active.isEmpty())
        m_active = name;
    operation.finish(false);
}

Scene SceneManager::activeScene() const { return scene(m_active); }

bool SceneManager::setActiveScene(const QString& name)
{
    if (!isLoaded(name)) {
        qCWarning(lcScenes) << "cannot make an unloaded scene active:" << name;
        return false;
    }
    m_active = name;
    return true;
}

Scene SceneManager::scene(const QString& name) const
{
    for (const Scene& scene : m_loaded)
        if (scene.name() == name && scene.isLoaded())
            return scene;
    return {};
}

bool SceneManager::isLoaded(const QString& name) const { return scene(name).isLoaded(); }

bool SceneManager::isPending(const QString& name) const
{
    return std::find(m_pending.begin(), m_pending.end(), name) != m_pending.end();
}

void SceneManager::keepAcrossScenes(QQuickItem* item)
{
    if (!item || !m_canvas || item->parentItem() == m_canvas)
        return;
    const bool isRoot = std::any_of(m_loaded.begin(), m_loaded.end(), [&](const Scene& s) { return s.root() == item; });
    if (isRoot) {
        qCWarning(lcScenes) << "a scene's root cannot outlive its scene:" << item;
        return;
    }
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem())
        if (std::any_of(m_loaded.begin(), m_loaded.end(), [&](const Scene& s) { return s.root() == up; })) {
            if (!isKeeper(up))
                m_keepers.emplace_back(up);
            break;
        }
    const QPointF place = item->mapToItem(m_canvas, QPointF());
    item->setParentItem(m_canvas);
    item->setParent(m_canvas);
    item->setPosition(place);
}
