/*
 * Checks how a scene goes once it is unloaded or its held load is cancelled: it leaves the screen
 * at once, and its items are then deleted in parts over several frames. The tests hold items
 * through `QPointer`, which turns null when its object is deleted, step the frames themselves and
 * note how many items went on each. The last two tests put a clock of their own behind the pace,
 * so that the number of items in a part is exact.
 */
#include "SceneManagerFixture.h"

using namespace scenetest;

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
    // The raw pointer would dangle once the scene is deleted; this one turns null and can be
    // tested.
    const QPointer<QQuickItem> table = root;
    // Counts the pieces still alive, as a `QPointer` is true just while its object exists.
    const auto left = [&] { return std::count_if(pieces.begin(), pieces.end(), [](const auto& p) { return bool(p); }); };
    step();

    journal.clear();
    bool settled = false;
    // The manager keeps this condition after the call returns and it refers to a local, so
    // `settled` has to outlive the unload.
    const SceneOperation unload = scenes->unloadScene(QStringLiteral("table"), [&] { return settled; });
    // No frame has been stepped yet: the scene's objects are told within the call itself, while
    // they all still exist.
    EXPECT_EQ(journal, (std::vector<QString>{"seat.destroying", "dealer.destroying"}));
    EXPECT_FALSE(scenes->isLoaded(QStringLiteral("table")));
    ASSERT_TRUE(table);
    // The root is out of the window though the object lives on.
    EXPECT_EQ(table->window(), nullptr) << "still on the screen";
    // Nothing goes while the screen under it is still coming in.
    for (int i = 0; i < 5; ++i) {
        step();
        // Deletions already posted are carried out here, so one asked for too early would show in
        // the count below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(left(), 10) << "deleted before the screen under it came in";
    // An unload is done when the deletion has ended, not when the scene has left the screen.
    EXPECT_FALSE(unload.isDone());
    settled = true;

    std::vector<long> gonePerFrame;
    // Each round compares the count before and after a frame. The limit of a hundred turns a
    // deletion that never ends into a failure.
    for (long before = left(); !unload.isDone() && gonePerFrame.size() < 100; before = left()) {
        step();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gonePerFrame.push_back(before - left());
        // Deleting the root takes its children along in one go, so it has to be last for the work
        // to be spread.
        if (left() > 0) {
            EXPECT_TRUE(table) << "the root went before what it holds";
        }
    }
    EXPECT_TRUE(unload.isDone());
    EXPECT_FALSE(unload.failed());
    EXPECT_EQ(left(), 0);
    EXPECT_FALSE(table);
    // Ten pieces take twenty milliseconds in all; frames on which nothing went are not counted.
    EXPECT_GE(std::count_if(gonePerFrame.begin(), gonePerFrame.end(), [](long gone) { return gone > 0; }), 3)
        << "deleted on too few frames";
    // The scene that stays loaded must not be told that it ends.
    EXPECT_EQ(count("lobby.destroying"), 0);
}

TEST_F(SceneManagerTest, ACancelledHeldLoadLeavesTheScreenAtOnceAndIsDeletedOverFramesOnceSettled)
{
    ASSERT_TRUE(finish(scenes->loadScene(QStringLiteral("main"))));
    // With `false` the scene is made but held back, so it is reached through `madeAhead` and not
    // as a loaded scene.
    const SceneOperation held = scenes->loadSceneAdditive(QStringLiteral("table"), false);
    // Making the scene takes frames, so the test runs until its root is there.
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
    // Unlike an unload, a cancelled load is done at once, and counts as failed, while its deletion
    // still lies ahead.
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
    // The operation ended with the cancel, so the root's own end is what closes this loop.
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
    // The scene was never let in, so its objects get no word of an end.
    EXPECT_TRUE(journal.empty()) << "nothing it made was told it ends";
    // The scene loads afresh.
    ASSERT_TRUE(finish(scenes->loadSceneAdditive(QStringLiteral("table"), true)));
    EXPECT_TRUE(scenes->isLoaded(QStringLiteral("table")));
}

TEST_F(SceneManagerTest, AScenesOwnDocumentGoesAFewItemsAFrameWithItsScriptsStoppedFirstUnloadedOrLetGoAhead)
{
    // Twelve items of the scene's own document and six in a repeater's delegate, each two milliseconds to
    // delete, and a binding and a handler that would run, and fail, should any of them go while its scripts
    // still ran.
    addScene("felt", R"(import QtQuick
import Test
Item {
    Item { objectName: "rows"; Lingerer {} Lingerer {} Lingerer {} Lingerer {} Lingerer {} Lingerer {} }
    Item { objectName: "seats"
        Repeater { model: 1; Item { Lingerer {} Lingerer {} Lingerer {} Lingerer {} Lingerer {} Lingerer {} } } }
    Item { objectName: "plates"
        Lingerer { id: left } Lingerer { id: right }
        Lingerer { Lingerer {} Lingerer {} Lingerer {} } Lingerer {} }
    Actor { objectName: "watcher"; level: slow(left.z + right.z); onLevelChanged: slow(0) }
})");
    ASSERT_TRUE(finish(scenes->loadScene(QStringLiteral("main"))));
    enum class Way { Unloaded, LetGoAhead };
    // Both ways out must delete alike, so the same checks run for a scene that was let in and for
    // one held back.
    for (const Way way : {Way::Unloaded, Way::LetGoAhead}) {
        SCOPED_TRACE(way == Way::Unloaded ? "unloaded" : "let go ahead");
        const SceneOperation load = scenes->loadSceneAdditive(QStringLiteral("felt"), way == Way::Unloaded);
        ASSERT_TRUE(driver->runUntil([&] { return way == Way::Unloaded ? load.isDone() : scenes->madeAhead(load) != nullptr; }, 2s));
        step();
        QQuickItem* root = way == Way::Unloaded ? scenes->scene(QStringLiteral("felt")).root() : scenes->madeAhead(load);
        ASSERT_TRUE(root);
        const QPointer<QQuickItem> table = root;
        // This search follows object parents, which is why the delegate's items need the search
        // below.
        const QList<QQuickItem*> found = root->findChildren<QQuickItem*>();
        std::vector<QPointer<QQuickItem>> items(found.begin(), found.end());
        ASSERT_GE(items.size(), 12u);
        const auto left = [&] { return std::count_if(items.begin(), items.end(), [](const auto& item) { return bool(item); }); };
        // The delegate is held by no object, so no search of the scene's objects finds what it holds.
        std::vector<QPointer<QQuickItem>> delegated;
        // `childItems` follows the visual tree instead. The repeater itself holds no items, so the
        // six found are those of its one delegate.
        for (const QQuickItem* placed : root->findChild<QQuickItem*>(QStringLiteral("seats"))->childItems())
            for (QQuickItem* held : placed->childItems())
                delegated.emplace_back(held);
        ASSERT_EQ(delegated.size(), 6u);
        const auto delegatedLeft = [&] {
            return std::count_if(delegated.begin(), delegated.end(), [](const auto& item) { return bool(item); });
        };
        int framesDelegatedWent = 0;
        // Read once the scene stands, since making it evaluates the binding; what counts is a run
        // after this.
        const int boundBefore = bound;

        if (way == Way::Unloaded)
            scenes->unloadScene(QStringLiteral("felt"));
        else
            ASSERT_TRUE(scenes->cancel(load));
        std::vector<long> gonePerFrame;
        // Neither way is given a condition to wait for, so deletion may start with the first
        // frame. Both counts are taken again before each round.
        for (long before = left(), delegatedBefore = delegatedLeft(); table && gonePerFrame.size() < 100;
             before = left(), delegatedBefore = delegatedLeft()) {
            step();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            gonePerFrame.push_back(before - left());
            // Adds one for a frame on which at least one of the delegate's items went, however
            // many.
            framesDelegatedWent += delegatedLeft() < delegatedBefore;
        }
        EXPECT_FALSE(table);
        EXPECT_EQ(left(), 0);
        EXPECT_GE(std::count_if(gonePerFrame.begin(), gonePerFrame.end(), [](long gone) { return gone > 0; }), 3)
            << "its own document went whole, in one part";
        EXPECT_EQ(delegatedLeft(), 0);
        // The items could also go with the repeater that made them; two frames or more show that
        // they were taken apart first.
        EXPECT_GE(framesDelegatedWent, 2) << "the delegate's items went with its repeater, in one part";
        EXPECT_EQ(bound, boundBefore) << "a binding or handler of the scene ran as its items went";
    }
}

TEST_F(SceneManagerTest, ScenesGoingAtOnceTakeTurnsAPartBetweenShownFramesEachAsLongAsItsBudgetOnTheSetClock)
{
    // On this clock time passes when the test's own objects move it, so a slow machine can't
    // change how much fits in a part.
    scenes->pace().setClock([] { return paceClock; });
    addScene("next", "import QtQuick\nItem {}");
    ASSERT_TRUE(finish(scenes->loadScene(QStringLiteral("main"))));
    QQmlComponent piece(&engine->qml());
    piece.setData("import Test\nWeight {}", QUrl());
    // Puts ten pieces under a scene's root and gives back pointers that tell when each is gone.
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
    // The order counts: the frames taken without shown frames land at index 0, those with them at
    // index 1.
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
        // No frame is stepped between the unload and the cancel, so both deletions are waiting
        // when the next one comes.
        const SceneOperation unload = scenes->unloadScene(QStringLiteral("table"));
        ASSERT_TRUE(scenes->cancel(next));

        std::vector<std::pair<long, long>> gone;  // of each, on each engine frame
        for (long a = left(unloaded), b = left(letGo); (a > 0 || b > 0) && gone.size() < 100;
             a = left(unloaded), b = left(letGo)) {
            // The engine frame comes first, then word that the window has shown one, then whatever
            // that word posted; the round's count takes in all three.
            step();
            if (framesShown)
                emit window->frameSwapped();
            QCoreApplication::sendPostedEvents();
            gone.emplace_back(a - left(unloaded), b - left(letGo));
        }
        EXPECT_EQ(left(unloaded) + left(letGo), 0);
        for (std::size_t i = 0; i < gone.size(); ++i) {
            const auto [a, b] = gone[i];
            // A part belongs to one scene; the two share the frames by turns, not by halves.
            EXPECT_FALSE(a > 0 && b > 0) << "both went on engine frame " << i;
            // Five milliseconds a part: a third piece's two would pass it, and it waits.
            EXPECT_LE(a + b, 2) << "a part ran past its budget on engine frame " << i;
            // Without a shown frame, an engine frame has to pass empty between two parts. The
            // first round has none before it to look at.
            if (!framesShown && i > 0 && a + b > 0) {
                EXPECT_EQ(gone[i - 1].first + gone[i - 1].second, 0) << "parts on engine frames " << i - 1 << " and " << i
                                                                     << " with no frame shown between";
            }
        }
        framesTaken.push_back(gone.size());
        // The next round loads the same scene again, so this unload must have ended.
        ASSERT_TRUE(finish(unload));
    }
    // Twenty pieces at two a part need ten frames or more; with an empty frame between parts they
    // need at least nineteen.
    EXPECT_LT(framesTaken[1], framesTaken[0]) << "a frame shown after a part did not give the next its turn";
}

TEST_F(SceneManagerTest, APartRunsOnceAFrameIsShownTakesWhatTheNextLeavesBesideItsCostAndStopsOnceItLosesItsCore)
{
    QQmlComponent piece(&engine->qml());
    piece.setData("import Test\nWeight {}", QUrl());
    // Every piece two milliseconds of the set clock to delete; the thread's own work a share of that.
    struct Case {
        const char* what;
        int frameCostMs;  // 0: the screen stands still and shows no frame
        // Quarters of the passing time in which the thread works: 4 is all of it, 1 means that it
        // mostly waits.
        int workShareOfFour;
        // The largest number of pieces that may go in one round, which some round must also reach.
        long mostAPart;
    };
    // Two pieces cost 4 ms and a third would make 6, past the 5 ms budget, so 2 is the most.
    // Dearer frames leave room for one. One piece still goes when less than the least part is
    // left, or deletion would never end. In the last case a piece moves the clock by 2 ms and the
    // work clock by a quarter of that, which stops the part after one.
    const Case cases[] = {
        {"a still screen, the thread at work throughout", 0, 4, 2},
        {"frames costing 6 ms leave a whole part", 6, 4, 2},
        {"frames costing 10 ms leave under two pieces", 10, 4, 1},
        {"frames costing 15 ms leave less than the least part", 15, 4, 1},
        {"a still screen, the thread working a quarter of the time", 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new pace for each case, so that frame costs seen in one do not carry over to the next.
        ScenePace pace(*engine, window->contentItem());
        pace.setClock([] { return paceClock; });
        // Derived from the same clock, so the two differ by the chosen share alone.
        pace.setWorkClock([share = c.workShareOfFour] { return paceClock * share / 4; });
        std::vector<QPointer<QQuickItem>> pieces;
        for (int i = 0; i < 12; ++i)
            pieces.emplace_back(engine->instantiate(piece, window->contentItem()));
        const auto left = [&] { return std::count_if(pieces.begin(), pieces.end(), [](const auto& p) { return bool(p); }); };
        // Plays one frame of the window: asked for, paid for, shown. The clock moves between the
        // request and the swap, so that the time between them is the frame's cost.
        const auto showFrame = [&] {
            QEvent ask(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(window.get(), &ask);
            paceClock += std::chrono::milliseconds(c.frameCostMs);
            emit window->frameSwapped();
            // Runs what the shown frame has posted before the pieces are counted.
            QCoreApplication::sendPostedEvents();
        };
        // Deletes bare items of the window, with no scene or unload around them, so that the pace
        // alone decides the parts.
        const RoutineHandle deleting = engine->scheduler().start(
            engine->life(), SceneManager::deleteInParts({pieces.begin(), pieces.end()}, &pace));
        long most = 0;
        long onEngineFrames = 0;  // while frames follow, a part runs once one is shown, not as the next is asked
        for (int frame = 0; frame < 100 && left() > 0; ++frame) {
            const long before = left();
            if (c.frameCostMs > 0)
                showFrame();
            // Counted between the shown frame and the engine frame, to tell on which of the two a
            // part ran.
            const long shown = left();
            step();
            most = std::max(most, before - left());
            // On a still screen parts have no shown frame to follow and must run on engine frames,
            // so those are not held against it.
            if (c.frameCostMs > 0)
                onEngineFrames += shown - left();
        }
        EXPECT_EQ(left(), 0) << "something was left undeleted";
        // Equality fails a part that stops too early as well as one that runs too long.
        EXPECT_EQ(most, c.mostAPart);
        EXPECT_EQ(onEngineFrames, 0) << "a part ran on the engine frame that asks the next frame";
        // The routine has to end by itself once the last piece is gone.
        EXPECT_FALSE(deleting.running());
    }
}
