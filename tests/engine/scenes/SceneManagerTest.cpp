#include "Component.h"
#include "SceneFixture.h"
#include "scenes/SceneManager.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

using namespace std::chrono_literals;

namespace {
std::vector<QString> journal;
std::vector<QPointer<QQuickItem>> made;
int bound = 0;                          // slow bindings evaluated
std::vector<QPointer<QObject>> actors;  // every actor constructed

class Actor : public Component {
    Q_OBJECT
    Q_PROPERTY(int level MEMBER level NOTIFY levelChanged)
public:
    explicit Actor(QQuickItem* parent = nullptr) : Component(parent) { actors.emplace_back(this); }
    int level = 0;
    int frames = 0;
    /// A binding that takes two milliseconds.
    Q_INVOKABLE int slow(int value)
    {
        QElapsedTimer spent;
        spent.start();
        while (spent.elapsed() < 2) {
        }
        ++bound;
        return value;
    }
signals:
    void levelChanged();

protected:
    void note(const char* what) { journal.push_back(objectName() + QLatin1Char('.') + QLatin1String(what)); }
    void componentComplete() override
    {
        Component::componentComplete();
        made.emplace_back(this);
    }
    void created() override
    {
        note("created");
        requestFrames();
    }
    void started() override { note("started"); }
    void frame() override { ++frames; }
    void destroying() override { note("destroying"); }
};

/// An item whose deleting takes two milliseconds, as a table's parts together take tens.
class Lingerer : public QQuickItem {
    Q_OBJECT
public:
    ~Lingerer() override
    {
        QElapsedTimer spent;
        spent.start();
        while (spent.elapsed() < 2) {
        }
    }
};

/// The clock the scene manager's parts are measured on, in the test that sets it.
std::chrono::nanoseconds paceClock{};

/// An item whose deleting takes two milliseconds of the set clock and none of the world's.
class Weight : public QQuickItem {
    Q_OBJECT
public:
    ~Weight() override { paceClock += 2ms; }
};

Routine announceWhenDone(SceneOperation operation, std::vector<QString>* out)
{
    co_await operation;
    out->push_back(QStringLiteral("awaited ") + operation.sceneName());
}

class SceneManagerTest : public SceneFixture {
protected:
    void SetUp() override
    {
        journal.clear();
        made.clear();
        qmlRegisterType<Actor>("Test", 1, 0, "Actor");
        qmlRegisterType<Lingerer>("Test", 1, 0, "Lingerer");
        qmlRegisterType<Weight>("Test", 1, 0, "Weight");
        scenes = std::make_unique<SceneManager>(*engine, window->contentItem());
        addScene("main", R"(import QtQuick
import Test
Item {
    Actor { objectName: "lobby" }
    Item { objectName: "channel"; property int level: ticker.level
        Actor { id: ticker; objectName: "ticker" } }
})");
        addScene("table", R"(import QtQuick
import Test
Item { Actor { objectName: "dealer" } Actor { objectName: "seat" } })");
        addScene("broken", "import QtQuick\nItem { nonsense: 1 }");
    }
    void TearDown() override { scenes.reset(); }

    void addScene(const char* name, const char* qml)
    {
        QFile file(folder.filePath(QString::fromLatin1(name) + QStringLiteral(".qml")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(qml);
        scenes->registerScene(QString::fromLatin1(name), QUrl::fromLocalFile(file.fileName()));
    }
    bool finish(const SceneOperation& operation) { return driver->runUntil([&] { return operation.isDone(); }, 2s); }
    int count(const char* entry) const { return static_cast<int>(std::count(journal.begin(), journal.end(), QString::fromLatin1(entry))); }

    QTemporaryDir folder;
    std::unique_ptr<SceneManager> scenes;
};
}  // namespace

TEST_F(SceneManagerTest, AdditiveLoadWaitsAtNinetyPercentUntilAllowedThenStartsOnTopAndUnloads)
{
    ASSERT_TRUE(finish(scenes->loadScene(QStringLiteral("main"))));
    EXPECT_EQ(scenes->activeScene().name(), "main");
    step();

    const SceneOperation table = scenes->loadSceneAdditive(scenes->buildIndexOf(QStringLiteral("table")));
    std::vector<QString> heard;
    Lifetime listener;
    engine->scheduler().start(listener, announceWhenDone(table, &heard));
    EXPECT_TRUE(driver->runUntil([&] { return table.progress() >= SceneOperation::heldProgress; }, 2s));
    run(0.5s);
    EXPECT_DOUBLE_EQ(table.progress(), SceneOperation::heldProgress);
    EXPECT_FALSE(table.isDone());
    EXPECT_FALSE(scenes->isLoaded(QStringLiteral("table")));
    EXPECT_EQ(count("dealer.created"), 0);
    EXPECT_TRUE(heard.empty());

    journal.clear();
    table.setAllowSceneActivation(true);
    ASSERT_TRUE(finish(table));
    step();
    EXPECT_DOUBLE_EQ(table.progress(), 1);
    EXPECT_FALSE(table.failed());
    EXPECT_EQ(journal, (std::vector<QString>{"dealer.created", "seat.created", "dealer.started", "seat.started"}));
    EXPECT_EQ(heard, std::vector<QString>{"awaited table"});
    EXPECT_EQ(scenes->activeScene().name(), "main");
    ASSERT_EQ(scenes->loadedScenes().size(), 2u);
    EXPECT_EQ(scenes->loadedScenes().back().root()->parentItem(), window->contentItem());
    EXPECT_EQ(scenes->loadedScenes().back().root()->size(), QSizeF(window->contentItem()->size()));

    EXPECT_TRUE(scenes->setActiveScene(QStringLiteral("table")));
    journal.clear();
    const Scene loaded = scenes->scene(QStringLiteral("table"));
    const SceneOperation unload = scenes->unloadScene(QStringLiteral("table"));
    EXPECT_EQ(journal, (std::vector<QString>{"seat.destroying", "dealer.destroying"}));
    EXPECT_EQ(scenes->activeScene().name(), "main");
    ASSERT_TRUE(finish(unload));
    EXPECT_FALSE(loaded.isLoaded());
    EXPECT_FALSE(scenes->isLoaded(QStringLiteral("table")));
    EXPECT_EQ(count("lobby.destroying"), 0);
}

TEST_F(SceneManagerTest, ASingleLoadReplacesEverySceneWhileKeptObjectsLiveOn)
{
    ASSERT_TRUE(finish(scenes->loadScene(QStringLiteral("main"))));
    ASSERT_TRUE(finish(scenes->loadSceneAdditive(QStringLiteral("table"), true)));
    auto* channel = scenes->scene(QStringLiteral("main")).root()->findChild<QQuickItem*>(QStringLiteral("channel"));
    auto* ticker = channel->findChild<Actor*>(QStringLiteral("ticker"));
    channel->setX(30);
    scenes->keepAcrossScenes(channel);
    EXPECT_DOUBLE_EQ(channel->x(), 30);

    ASSERT_TRUE(finish(scenes->loadScene(QStringLiteral("table"))));
    run(0.1s);
    EXPECT_EQ(count("lobby.destroying"), 1);
    EXPECT_EQ(count("dealer.destroying"), 1);  // the old copy of the table went too
    EXPECT_EQ(count("ticker.destroying"), 0);
    ASSERT_TRUE(ticker);
    EXPECT_TRUE(ticker->isActive());
    const int frames = ticker->frames;
    step();
    EXPECT_GT(ticker->frames, frames);
    ticker->setProperty("level", 7);  // bindings of the kept part still run
    EXPECT_EQ(channel->property("level").toInt(), 7);
    EXPECT_EQ(scenes->loadedScenes().size(), 1u);
    EXPECT_EQ(scenes->activeScene().name(), "table");
}

TEST_F(SceneManagerTest, AHeldLoadMakesItsSceneOutOfSightAndBringsThoseObjectsToLifeOnceAllowed)
{
    window->contentItem()->setSize(QSizeF(1280, 720));
    ASSERT_TRUE(finish(scenes->loadScene(QStringLiteral("main"))));
    step();
    made.clear();
    journal.clear();

    const SceneOperation table = scenes->loadScene(QStringLiteral("table"), false);
    EXPECT_TRUE(driver->runUntil([&] { return table.progress() >= SceneOperation::heldProgress; }, 2s));
    run(0.2s);
    ASSERT_EQ(made.size(), 2u);
    // It stands on the canvas unseen, under the scene on show: wholly faded and taking no input, so that
    // the window makes what it draws before it comes in.
    QQuickItem* const ahead = made.front()->parentItem();
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->parentItem(), window->contentItem());
    EXPECT_EQ(window->contentItem()->childItems().first(), ahead);
    EXPECT_EQ(ahead->opacity(), 0);
    EXPECT_FALSE(ahead->isEnabled());
    // Beside the window, not over it, so that nothing of the screen it is made behind is painted again for it.
    const QRectF screen(QPointF(), window->contentItem()->size());
    const QRectF aheadArea = ahead->mapRectToScene(QRectF(QPointF(-ahead->width(), -ahead->height()), 3 * ahead->size()));
    EXPECT_FALSE(aheadArea.intersects(screen)) << "stands over the window: " << aheadArea.x();
    EXPECT_EQ(aheadArea.x(), std::round(aheadArea.x())) << "off whole pixels";
    for (const auto& actor : made) {
        ASSERT_TRUE(actor);
        EXPECT_EQ(actor->window(), window.get());
    }
    EXPECT_TRUE(journal.empty());  // nothing created, nothing of the main scene ended
    EXPECT_TRUE(scenes->isLoaded(QStringLiteral("main")));
    EXPECT_FALSE(scenes->isLoaded(QStringLiteral("table")));

    table.setAllowSceneActivation(true);
    ASSERT_TRUE(finish(table));
    step();
    EXPECT_EQ(journal, (std::vector<QString>{"ticker.destroying", "lobby.destroying", "dealer.created", "seat.created",
                                             "dealer.started", "seat.started"}));
    ASSERT_EQ(made.size(), 2u);  // the objects made while held, not made again
    for (const auto& actor : made) {
        ASSERT_TRUE(actor);
        EXPECT_EQ(actor->window(), window.get());
    }
    EXPECT_EQ(window->contentItem()->childItems().last(), ahead) << "over what was there, as a scene made now";
    EXPECT_EQ(ahead->position(), QPointF()) << "not back in its place";
    EXPECT_EQ(ahead->opacity(), 1);
    EXPECT_TRUE(ahead->isEnabled());
    EXPECT_EQ(scenes->activeScene().name(), "table");

    // What a held load made goes, its components told nothing, when a single load comes in before it.
    made.clear();
    journal.clear();
    const SceneOperation again = scenes->loadSceneAdditive(QStringLiteral("main"), false);
    EXPECT_TRUE(driver->runUntil([&] { return again.progress() >= SceneOperation::heldProgress; }, 2s));
    step();
    const std::vector<QPointer<QQuickItem>> overtaken = made;
    ASSERT_EQ(overtaken.size(), 2u);
    ASSERT_TRUE(finish(scenes->loadScene(QStringLiteral("table"))));
    step();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(std::none_of(overtaken.begin(), overtaken.end(), [](const auto& actor) { return bool(actor); }));
    EXPECT_EQ(count("lobby.created") + count("lobby.destroying") + count("ticker.created"), 0);

    // And so it does when the scenes go with it.
    addScene("extra", "import QtQuick\nimport Test\nItem { Actor { objectName: \"extra\" } }");
    made.clear();
    const SceneOperation held = scenes->loadSceneAdditive(QStringLiteral("extra"), false);
    EXPECT_TRUE(driver->runUntil([&] { return held.progress() >= SceneOperation::heldProgress; }, 2s));
    step();
    ASSERT_EQ(made.size(), 1u);
    scenes.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(made.front());
    EXPECT_EQ(count("extra.created") + count("extra.destroying"), 0);
}

TEST_F(SceneManagerTest, ACancelledHeldLoadLetsGoOfWhatItMadeAndTheSceneLoadsAfresh)
{
    ASSERT_TRUE(finish(scenes->loadScene(QStringLiteral("main"))));
    step();
    made.clear();
    journal.clear();

    // Cancelled before it has made anything, and after.
    const SceneOperation early = scenes->loadSceneAdditive(QStringLiteral("table"), false);
    EXPECT_TRUE(scenes->cancel(early));
    EXPECT_TRUE(early.isDone() && early.failed());
    run(0.3s);
    EXPECT_TRUE(made.empty()) << "a load cancelled before its frame makes nothing";

    const SceneOperation held = scenes->loadSceneAdditive(QStringLiteral("table"), false);
    EXPECT_TRUE(driver->runUntil([&] { return held.progress() >= SceneOperation::heldProgress; }, 2s));
    step();
    const std::vector<QPointer<QQuickItem>> prepared = made;
    ASSERT_EQ(prepared.size(), 2u);
    EXPECT_TRUE(scenes->cancel(held));
    EXPECT_FALSE(scenes->cancel(held)) << "once is all";
    held.setAllowSceneActivation(true);
    run(0.3s);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(std::none_of(prepared.begin(), prepared.end(), [](const auto& actor) { return bool(actor); }));
    EXPECT_FALSE(scenes->isLoaded(QStringLiteral("table")));
    EXPECT_TRUE(journal.empty()) << "nothing it made came to life or was told it ends";

    // The scene loads again, and a load that came in cannot be cancelled.
    made.clear();
    const SceneOperation again = scenes->loadSceneAdditive(QStringLiteral("table"), true);
    ASSERT_TRUE(finish(again));
    EXPECT_FALSE(again.failed());
    EXPECT_FALSE(scenes->cancel(again));
    step();
    EXPECT_EQ(count("dealer.started") + count("seat.started"), 2);
    EXPECT_TRUE(scenes->isLoaded(QStringLiteral("table")));
}

TEST_F(SceneManagerTest, AHeldLoadTakenAsAnotherSceneOfItsDocumentComesInUnderThatName)
{
    ASSERT_TRUE(finish(scenes->loadScene(QStringLiteral("main"))));
    step();
    scenes->registerScene(QStringLiteral("table_old"), QUrl::fromLocalFile(folder.filePath(QStringLiteral("table.qml"))));
    made.clear();
    journal.clear();

    const SceneOperation held = scenes->loadSceneAdditive(QStringLiteral("table"), false);
    EXPECT_TRUE(driver->runUntil([&] { return held.progress() >= SceneOperation::heldProgress; }, 2s));
    step();
    QQuickItem* const prepared = scenes->madeAhead(held);
    ASSERT_TRUE(prepared);
    // Refused: another document, a name loaded already; the load is left as it was.
    EXPECT_FALSE(scenes->takeAs(held, QStringLiteral("broken")));
    EXPECT_FALSE(scenes->takeAs(held, QStringLiteral("main")));
    EXPECT_EQ(held.sceneName(), "table");
    EXPECT_TRUE(scenes->takeAs(held, QStringLiteral("table_old")));
    EXPECT_EQ(held.sceneName(), "table_old");
    EXPECT_TRUE(scenes->loadSceneAdditive(QStringLiteral("table_old"), true).failed()) << "the new name is loading";

    held.setAllowSceneActivation(true);
    ASSERT_TRUE(finish(held));
    EXPECT_FALSE(held.failed());
    EXPECT_TRUE(scenes->isLoaded(QStringLiteral("table_old")));
    EXPECT_FALSE(scenes->isLoaded(QStringLiteral("table")));
    EXPECT_EQ(scenes->scene(QStringLiteral("table_old")).root(), prepared) << "what was made ahead came in";
    EXPECT_FALSE(scenes->takeAs(held, QStringLiteral("table"))) << "a load that came in keeps its name";
    ASSERT_TRUE(finish(scenes->unloadScene(QStringLiteral("table_old"))));
    EXPECT_FALSE(scenes->isLoaded(QStringLiteral("table_old")));
}

TEST_F(SceneManagerTest, AHeldLoadMadeInPartsSpreadsItsObjectsOverFramesAndComesInAsOneScene)
{
    // Each actor's binding takes two milliseconds, so that no frame's part can make them all.
    addScene("slow", R"(import QtQuick
import Test
Item {
    Repeater { model: 12; Actor { required property int index; objectName: "slow" + index; level: slow(index) } }
    Actor { objectName: "last" }
})");
    ASSERT_TRUE(finish(scenes->loadScene(QStringLiteral("main"))));
    step();
    // As a view sets its window's controller, which incubates on a timer of its own.
    qml.setIncubationController(window->incubationController());
    const auto makeInParts = [&] {
        made.clear();
        journal.clear();
        actors.clear();
        bound = 0;
        return scenes->loadSceneAdditive(QStringLiteral("slow"), false, SceneManager::Making::InParts);
    };
    const auto makingBegun = [&] { return driver->runUntil([&] { return bound > 0; }, 2s); };

    // Made a part a frame, unseen and without life, then brought to life in the document's order.
    SceneOperation held = makeInParts();
    ASSERT_TRUE(makingBegun());
    EXPECT_LT(bound, 12) << "one frame made it all";
    // The frame after each part is left to the screen.
    std::vector<int> parts;
    for (int before = bound; !scenes->madeAhead(held) && parts.size() < 100; before = bound) {
        step();
        parts.push_back(bound - before);
    }
    ASSERT_NE(scenes->madeAhead(held), nullptr);
    // Hidden through its first frame in the window, where its nodes are made, and shown on the next.
    EXPECT_FALSE(scenes->madeAhead(held)->isVisible()) << "taken in whole on its first frame";
    EXPECT_EQ(scenes->madeAhead(held)->window(), window.get());
    step();
    EXPECT_TRUE(scenes->madeAhead(held)->isVisible());
    EXPECT_EQ(parts.front(), 0) << "a part followed the first with no rest";
    for (std::size_t i = 1; i < parts.size(); ++i)
        if (parts[i - 1] > 0) {
            EXPECT_EQ(parts[i], 0) << "two parts on frames " << i - 1 << " and " << i;
        }
    const std::vector<QPointer<QQuickItem>> prepared = made;
    ASSERT_EQ(prepared.size(), 13u);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(prepared.front()->parentItem()->opacity(), 0) << "unseen till it comes in";
    held.setAllowSceneActivation(true);
    ASSERT_TRUE(finish(held));
    step();
    EXPECT_EQ(made.size(), 13u) << "nothing made again";
    ASSERT_EQ(journal.size(), 26u);
    EXPECT_EQ(journal.front(), "slow0.created");
    EXPECT_EQ(journal[12], "last.created");
    EXPECT_EQ(prepared.front()->window(), window.get());
    ASSERT_TRUE(finish(scenes->unloadScene(QStringLiteral("slow"))));

    // Given up halfway, what it made goes untold; allowed halfway, the rest is made at once and comes in.
    held = makeInParts();
    ASSERT_TRUE(makingBegun());
    const std::vector<QPointer<QObject>> half = actors;
    ASSERT_FALSE(half.empty());
    ASSERT_TRUE(scenes->cancel(held));
    run(0.2s);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(std::none_of(half.begin(), half.end(), [](const auto& actor) { return bool(actor); }));
    EXPECT_TRUE(journal.empty());
    held = makeInParts();
    ASSERT_TRUE(makingBegun());
    held.setAllowSceneActivation(true);
    ASSERT_TRUE(finish(held));
    EXPECT_FALSE(held.failed());
    step();
    EXPECT_EQ(count("last.started"), 1);
    EXPECT_TRUE(scenes->isLoaded(QStringLiteral("slow")));
}

TEST_F(SceneManagerTest, AnUnloadedSceneLeavesTheScreenAtOnceAndIsDeletedOverFramesOnceTheScreenUnderItSettles)
{
    ASSERT_TRUE(finish(scenes->loadScene(QStringLiteral("main"))));
    ASSERT_TRUE(finish(scenes->loadSceneAdditive(QStringLiteral("table"), true)));
    QQuickItem* root = scenes->scene(QStringLiteral("table")).root();
    // Ten documents made inside it, as a table's pools make its cards and chips: twenty milliseconds to delete.
    QQmlComponent piece(&engine->qml());
    piece.setData("import Test\nLingerer {}", QUrl());
    std::vector<QPointer<QQuickItem>> pieces;
    for (int i = 0; i < 10; ++i)
        pieces.emplace_back(engine->instantiate(piece, root));
    const QPointer<QQuickItem> table = root;
    const auto left = [&] { return std::count_if(pieces.begin(), pieces.end(), [](const auto& p) { return bool(p); }); };
    step();

    journal.clear();
    bool settled = false;
    const SceneOperation unload = scenes->unloadScene(QStringLiteral("table"), [&] { return settled; });
    EXPECT_EQ(journal, (std::vector<QString>{"seat.destroying", "dealer.destroying"}));
    EXPECT_FALSE(scenes->isLoaded(QStringLiteral("table")));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->window(), nullptr) << "still on the screen";
    // Nothing goes while the screen under it is still coming in.
    for (int i = 0; i < 5; ++i) {
        step();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(left(), 10) << "deleted before the screen under it came in";
    EXPECT_FALSE(unload.isDone());
    settled = true;

    std::vector<long> gonePerFrame;
    for (long before = left(); !unload.isDone() && gonePerFrame.size() < 100; before = left()) {
        step();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gonePerFrame.push_back(before - left());
        if (left() > 0) {
            EXPECT_TRUE(table) << "the root went before what it holds";
        }
    }
    EXPECT_TRUE(unload.isDone());
    EXPECT_FALSE(unload.failed());
    EXPECT_EQ(left(), 0);
    EXPECT_FALSE(table);
    EXPECT_GE(std::count_if(gonePerFrame.begin(), gonePerFrame.end(), [](long gone) { return gone > 0; }), 3)
        << "deleted on too few frames";
    EXPECT_EQ(count("lobby.destroying"), 0);
}

TEST_F(SceneManagerTest, ACancelledHeldLoadLeavesTheScreenAtOnceAndIsDeletedOverFramesOnceSettled)
{
    ASSERT_TRUE(finish(scenes->loadScene(QStringLiteral("main"))));
    const SceneOperation held = scenes->loadSceneAdditive(QStringLiteral("table"), false);
    ASSERT_TRUE(driver->runUntil([&] { return scenes->madeAhead(held) != nullptr; }, 2s));
    const QPointer<QQuickItem> table = scenes->madeAhead(held);
    // Ten documents made inside it, twenty milliseconds to delete.
    QQmlComponent piece(&engine->qml());
    piece.setData("import Test\nLingerer {}", QUrl());
    std::vector<QPointer<QQuickItem>> pieces;
    for (int i = 0; i < 10; ++i)
        pieces.emplace_back(engine->instantiate(piece, table));
    const auto left = [&] { return std::count_if(pieces.begin(), pieces.end(), [](const auto& p) { return bool(p); }); };
    step();

    journal.clear();
    bool settled = false;
    ASSERT_TRUE(scenes->cancel(held, [&] { return settled; }));
    EXPECT_TRUE(held.isDone() && held.failed());
    ASSERT_TRUE(table);
    EXPECT_FALSE(table->isVisible()) << "still on the screen";
    // Nothing goes while the screen that let it go is still coming in.
    for (int i = 0; i < 5; ++i) {
        step();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(table);
    EXPECT_EQ(left(), 10) << "deleted before the screens settled";

    settled = true;
    std::vector<long> gonePerFrame;
    for (long before = left(); table && gonePerFrame.size() < 100; before = left()) {
        step();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gonePerFrame.push_back(before - left());
        if (left() > 0) {
            EXPECT_TRUE(table) << "the root went before what it holds";
        }
    }
    EXPECT_FALSE(table);
    EXPECT_EQ(left(), 0);
    EXPECT_GE(std::count_if(gonePerFrame.begin(), gonePerFrame.end(), [](long gone) { return gone > 0; }), 3)
        << "deleted on too few frames";
    EXPECT_TRUE(journal.empty()) << "nothing it made was told it ends";
    // The scene loads afresh.
    ASSERT_TRUE(finish(scenes->loadSceneAdditive(QStringLiteral("table"), true)));
    EXPECT_TRUE(scenes->isLoaded(QStringLiteral("table")));
}

TEST_F(SceneManagerTest, AScenesOwnDocumentGoesAFewItemsAFrameWithItsScriptsStoppedFirstUnloadedOrLetGoAhead)
{
    // Twelve items of the scene's own document, each two milliseconds to delete, and a binding and a
    // handler that would run, and fail, should any of them go while its scripts still ran.
    addScene("felt", R"(import QtQuick
import Test
Item {
    Item { objectName: "rows"; Lingerer {} Lingerer {} Lingerer {} Lingerer {} Lingerer {} Lingerer {} }
    Item { objectName: "plates"
        Lingerer { id: left } Lingerer { id: right }
        Lingerer { Lingerer {} Lingerer {} Lingerer {} } Lingerer {} }
    Actor { objectName: "watcher"; level: slow(left.z + right.z); onLevelChanged: slow(0) }
})");
    ASSERT_TRUE(finish(scenes->loadScene(QStringLiteral("main"))));
    enum class Way { Unloaded, LetGoAhead };
    for (const Way way : {Way::Unloaded, Way::LetGoAhead}) {
        SCOPED_TRACE(way == Way::Unloaded ? "unloaded" : "let go ahead");
        const SceneOperation load = scenes->loadSceneAdditive(QStringLiteral("felt"), way == Way::Unloaded);
        ASSERT_TRUE(driver->runUntil([&] { return way == Way::Unloaded ? load.isDone() : scenes->madeAhead(load) != nullptr; }, 2s));
        step();
        QQuickItem* root = way == Way::Unloaded ? scenes->scene(QStringLiteral("felt")).root() : scenes->madeAhead(load);
        ASSERT_TRUE(root);
        const QPointer<QQuickItem> table = root;
        const QList<QQuickItem*> found = root->findChildren<QQuickItem*>();
        std::vector<QPointer<QQuickItem>> items(found.begin(), found.end());
        ASSERT_GE(items.size(), 12u);
        const auto left = [&] { return std::count_if(items.begin(), items.end(), [](const auto& item) { return bool(item); }); };
        const int boundBefore = bound;

        if (way == Way::Unloaded)
            scenes->unloadScene(QStringLiteral("felt"));
        else
            ASSERT_TRUE(scenes->cancel(load));
        std::vector<long> gonePerFrame;
        for (long before = left(); table && gonePerFrame.size() < 100; before = left()) {
            step();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            gonePerFrame.push_back(before - left());
        }
        EXPECT_FALSE(table);
        EXPECT_EQ(left(), 0);
        EXPECT_GE(std::count_if(gonePerFrame.begin(), gonePerFrame.end(), [](long gone) { return gone > 0; }), 3)
            << "its own document went whole, in one part";
        EXPECT_EQ(bound, boundBefore) << "a binding or handler of the scene ran as its items went";
    }
}

TEST_F(SceneManagerTest, ScenesGoingAtOnceTakeTurnsAPartBetweenShownFramesEachAsLongAsItsBudgetOnTheSetClock)
{
    scenes->pace().setClock([] { return paceClock; });
    addScene("next", "import QtQuick\nItem {}");
    ASSERT_TRUE(finish(scenes->loadScene(QStringLiteral("main"))));
    QQmlComponent piece(&engine->qml());
    piece.setData("import Test\nWeight {}", QUrl());
    const auto weigh = [&](QQuickItem* root) {
        std::vector<QPointer<QQuickItem>> pieces;
        for (int i = 0; i < 10; ++i)
            pieces.emplace_back(engine->instantiate(piece, root));
        return pieces;
    };
    const auto left = [](const std::vector<QPointer<QQuickItem>>& pieces) {
        return std::count_if(pieces.begin(), pieces.end(), [](const auto& p) { return bool(p); });
    };

    std::vector<std::size_t> framesTaken;
    for (const bool framesShown : {false, true}) {
        SCOPED_TRACE(framesShown ? "the window shows a frame on each engine frame" : "a window that shows nothing");
        // A table unloaded and the next one made ahead let go on the same frame, ten pieces in each, every
        // piece two milliseconds of the set clock to delete.
        ASSERT_TRUE(finish(scenes->loadSceneAdditive(QStringLiteral("table"), true)));
        const std::vector<QPointer<QQuickItem>> unloaded = weigh(scenes->scene(QStringLiteral("table")).root());
        const SceneOperation next = scenes->loadSceneAdditive(QStringLiteral("next"), false);
        ASSERT_TRUE(driver->runUntil([&] { return scenes->madeAhead(next) != nullptr; }, 2s));
        const std::vector<QPointer<QQuickItem>> letGo = weigh(scenes->madeAhead(next));
        step(3);
        const SceneOperation unload = scenes->unloadScene(QStringLiteral("table"));
        ASSERT_TRUE(scenes->cancel(next));

        std::vector<std::pair<long, long>> gone;  // of each, on each engine frame
        for (long a = left(unloaded), b = left(letGo); (a > 0 || b > 0) && gone.size() < 100;
             a = left(unloaded), b = left(letGo)) {
            step();
            if (framesShown)
                emit window->frameSwapped();
            QCoreApplication::sendPostedEvents();
            gone.emplace_back(a - left(unloaded), b - left(letGo));
        }
        EXPECT_EQ(left(unloaded) + left(letGo), 0);
        for (std::size_t i = 0; i < gone.size(); ++i) {
            const auto [a, b] = gone[i];
            EXPECT_FALSE(a > 0 && b > 0) << "both went on engine frame " << i;
            // Five milliseconds a part: a third piece's two would pass it, and it waits.
            EXPECT_LE(a + b, 2) << "a part ran past its budget on engine frame " << i;
            if (!framesShown && i > 0 && a + b > 0) {
                EXPECT_EQ(gone[i - 1].first + gone[i - 1].second, 0) << "parts on engine frames " << i - 1 << " and " << i
                                                                     << " with no frame shown between";
            }
        }
        framesTaken.push_back(gone.size());
        ASSERT_TRUE(finish(unload));
    }
    EXPECT_LT(framesTaken[1], framesTaken[0]) << "a frame shown after a part did not give the next its turn";
}

TEST_F(SceneManagerTest, ADocumentCompiledAheadMakesNothingUntilItsLoadCreatesWhatWasCompiled)
{
    scenes->compileAhead(QStringLiteral("table"));
    scenes->compileAhead(QStringLiteral("nowhere"));
    // The QML engine's loader thread compiles beside the frames.
    QElapsedTimer compiling;
    compiling.start();
    driver->runUntil([&] { return compiling.elapsed() > 300; }, 600s);
    EXPECT_TRUE(made.empty());
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(scenes->loadedScenes().empty());
    // Changed on disk once compiled: the load creates what was compiled.
    QFile table(folder.filePath(QStringLiteral("table.qml")));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly | QIODevice::Truncate));
    table.write("import QtQuick\nItem { nonsense: 1 }");
    table.close();
    const SceneOperation load = scenes->loadScene(QStringLiteral("table"));
    ASSERT_TRUE(finish(load));
    EXPECT_FALSE(load.failed());
    step();
    EXPECT_EQ(count("dealer.started") + count("seat.started"), 2);
    EXPECT_EQ(scenes->activeScene().name(), "table");
}

TEST_F(SceneManagerTest, RefusalsAreDoneAndFailedAndChangeNothing)
{
    ASSERT_TRUE(finish(scenes->loadScene(QStringLiteral("main"))));
    const SceneOperation refused[] = {
        scenes->loadScene(QStringLiteral("nowhere")),
        scenes->loadScene(42),
        scenes->loadSceneAdditive(QStringLiteral("main"), true),
        scenes->unloadScene(QStringLiteral("table")),
    };
    for (const auto& operation : refused) {
        EXPECT_TRUE(operation.isDone());
        EXPECT_TRUE(operation.failed());
    }
    const SceneOperation broken = scenes->loadScene(QStringLiteral("broken"));
    ASSERT_TRUE(finish(broken));
    EXPECT_TRUE(broken.failed());
    EXPECT_FALSE(scenes->setActiveScene(QStringLiteral("table")));
    EXPECT_EQ(scenes->activeScene().name(), "main");
    EXPECT_EQ(scenes->loadedScenes().size(), 1u);
    EXPECT_EQ(count("lobby.destroying"), 0);
}

#include "SceneManagerTest.moc"
