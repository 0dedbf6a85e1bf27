/*
 * Runs the scene manager on a live engine and window and checks loading, holding, cancelling,
 * renaming, unloading and refusing of scenes. The manager is judged by the traces its actors
 * leave: an actor enters `made` when its QML object completes, but writes to `journal` only when
 * its component life begins, goes on or ends. A held load therefore shows as a filled `made`
 * beside an empty `journal`. The fixture clears those two lists before a test, while `bound` and
 * `actors` carry over, so tests that read them reset them first. Operations advance only as frames
 * are driven, hence the `finish`, `step` and `run` calls between a request and its checks.
 */
#include "SceneManagerFixture.h"

using namespace scenetest;


TEST_F(SceneManagerTest, AdditiveLoadWaitsAtNinetyPercentUntilAllowedThenStartsOnTopAndUnloads)
{
    ASSERT_TRUE(finish(scenes->loadScene(QStringLiteral("main"))));
    EXPECT_EQ(scenes->activeScene().name(), "main");
    step();

    // With its second argument left out, this load is held, while `loadScene` above came in
    // unasked. The coroutine started below awaits the same operation, so `heard` must stay empty
    // for as long as the hold lasts.
    const SceneOperation table = scenes->loadSceneAdditive(scenes->buildIndexOf(QStringLiteral("table")));
    std::vector<QString> heard;
    Lifetime listener;
    engine->scheduler().start(listener, announceWhenDone(table, &heard));
    EXPECT_TRUE(driver->runUntil([&] { return table.progress() >= SceneOperation::heldProgress; }, 2s));
    // Goes on well past the moment the load reached its held progress, so that a hold is told
    // apart from a load that is merely slow.
    run(0.5s);
    EXPECT_DOUBLE_EQ(table.progress(), SceneOperation::heldProgress);
    EXPECT_FALSE(table.isDone());
    EXPECT_FALSE(scenes->isLoaded(QStringLiteral("table")));
    EXPECT_EQ(count("dealer.created"), 0);
    EXPECT_TRUE(heard.empty());

    // Drops the entries of the main scene's actors, so the whole journal can be compared below and
    // not just counted.
    journal.clear();
    table.setAllowSceneActivation(true);
    ASSERT_TRUE(finish(table));
    step();
    EXPECT_DOUBLE_EQ(table.progress(), 1);
    EXPECT_FALSE(table.failed());
    // Both actors are created before either is started, so a started handler can count on its
    // siblings having been created.
    EXPECT_EQ(journal, (std::vector<QString>{"dealer.created", "seat.created", "dealer.started", "seat.started"}));
    EXPECT_EQ(heard, std::vector<QString>{"awaited table"});
    EXPECT_EQ(scenes->activeScene().name(), "main");
    ASSERT_EQ(scenes->loadedScenes().size(), 2u);
    EXPECT_EQ(scenes->loadedScenes().back().root()->parentItem(), window->contentItem());
    // The document gives its root no size, so this one must have come from the manager.
    EXPECT_EQ(scenes->loadedScenes().back().root()->size(), QSizeF(window->contentItem()->size()));

    // The additive load left "main" active. Switching by hand puts the active scene on the one
    // about to go, which makes the fallback to "main" below worth checking.
    EXPECT_TRUE(scenes->setActiveScene(QStringLiteral("table")));
    journal.clear();
    // Taken before the unload, so that the handle can be asked afterwards whether its scene is
    // still there.
    const Scene loaded = scenes->scene(QStringLiteral("table"));
    const SceneOperation unload = scenes->unloadScene(QStringLiteral("table"));
    // Read before another frame is driven: the actors are told they end inside the `unloadScene`
    // call itself, in the reverse of their creation order. The rest of the unload may take until
    // the operation is done.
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
    // Brings a "table" in beside "main", so that the single load below must replace a scene with
    // the name it is itself loading. An additive load of a loaded name is refused.
    ASSERT_TRUE(finish(scenes->loadSceneAdditive(QStringLiteral("table"), true)));
    auto* channel = scenes->scene(QStringLiteral("main")).root()->findChild<QQuickItem*>(QStringLiteral("channel"));
    auto* ticker = channel->findChild<Actor*>(QStringLiteral("ticker"));
    channel->setX(30);
    // The ticker is a child of the channel and is kept along with it. The offset of 30 shows that
    // moving an item out of its scene leaves its position alone.
    scenes->keepAcrossScenes(channel);
    EXPECT_DOUBLE_EQ(channel->x(), 30);

    ASSERT_TRUE(finish(scenes->loadScene(QStringLiteral("table"))));
    run(0.1s);
    // The journal has not been cleared since set-up, so these counts cover the whole test: one
    // ending each for the lobby and the old dealer.
    EXPECT_EQ(count("lobby.destroying"), 1);
    EXPECT_EQ(count("dealer.destroying"), 1);  // the old copy of the table went too
    EXPECT_EQ(count("ticker.destroying"), 0);
    ASSERT_TRUE(ticker);
    EXPECT_TRUE(ticker->isActive());
    // The ticker asked for frames when it was created. A count that still rises after the load
    // shows that this request outlived its scene.
    const int frames = ticker->frames;
    step();
    EXPECT_GT(ticker->frames, frames);
    // The channel's `level` is bound to `ticker.level` by id. Writing through the property system
    // emits `levelChanged`, which evaluates the binding again, so 7 arrives only if the QML
    // context of the replaced document still works.
    ticker->setProperty("level", 7);  // bindings of the kept part still run
    EXPECT_EQ(channel->property("level").toInt(), 7);
    EXPECT_EQ(scenes->loadedScenes().size(), 1u);
    EXPECT_EQ(scenes->activeScene().name(), "table");
}

TEST_F(SceneManagerTest, AHeldLoadMakesItsSceneOutOfSightAndBringsThoseObjectsToLifeOnceAllowed)
{
    // Gives the window a real area, since the test for overlap further down would prove nothing
    // against an empty rectangle.
    window->contentItem()->setSize(QSizeF(1280, 720));
    ASSERT_TRUE(finish(scenes->loadScene(QStringLiteral("main"))));
    step();
    // Completion fills `made` even for actors that have no life yet, so after this the list holds
    // just what the held load makes.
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
    // Qt Quick paints siblings of equal z in list order, so the first child lies under the others
    // and the last lies on top.
    EXPECT_EQ(window->contentItem()->childItems().first(), ahead);
    EXPECT_EQ(ahead->opacity(), 0);
    EXPECT_FALSE(ahead->isEnabled());
    // Beside the window, not over it, so that nothing of the screen it is made behind is painted again for it.
    const QRectF screen(QPointF(), window->contentItem()->size());
    // Takes the root with a margin of its own size on every side, so content that overhangs the
    // root is covered too. For an unscaled root of 1280 by 720 at x, the area spans x - 1280 to x
    // + 2560; moved sideways alone, it clears the window from x = 2560 on, or from x = -2560 down.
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
    // The old scene ends completely, last created first, before anything of the new one is
    // created.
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
    // This time "main" is the held scene and "table" the loaded one, so an entry from lobby or
    // ticker could only come from the held load.
    journal.clear();
    const SceneOperation again = scenes->loadSceneAdditive(QStringLiteral("main"), false);
    EXPECT_TRUE(driver->runUntil([&] { return again.progress() >= SceneOperation::heldProgress; }, 2s));
    step();
    // Copied because the next load adds its own actors to `made`. The guarded pointers turn null
    // once their objects are deleted.
    const std::vector<QPointer<QQuickItem>> overtaken = made;
    ASSERT_EQ(overtaken.size(), 2u);
    ASSERT_TRUE(finish(scenes->loadScene(QStringLiteral("table"))));
    step();
    // Carries out pending `deleteLater` requests now, so that the null checks don't depend on when
    // the event loop gets to them.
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
    // Destroys the manager with a load still held. The reset in `TearDown` then finds an empty
    // pointer and does nothing.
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
    // No frame has run since the request, so there is nothing to take down yet; the operation
    // still ends at once as done and failed.
    EXPECT_TRUE(scenes->cancel(early));
    EXPECT_TRUE(early.isDone() && early.failed());
    run(0.3s);
    EXPECT_TRUE(made.empty()) << "a load cancelled before its frame makes nothing";

    // Asks for the same name again, which works only if the cancelled load has given it up.
    const SceneOperation held = scenes->loadSceneAdditive(QStringLiteral("table"), false);
    EXPECT_TRUE(driver->runUntil([&] { return held.progress() >= SceneOperation::heldProgress; }, 2s));
    step();
    const std::vector<QPointer<QQuickItem>> prepared = made;
    ASSERT_EQ(prepared.size(), 2u);
    EXPECT_TRUE(scenes->cancel(held));
    EXPECT_FALSE(scenes->cancel(held)) << "once is all";
    // Permission that comes after the cancelling must not revive the load; the frames run next
    // would give it the chance.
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
    // Two names now lead to one file. `takeAs` needs this, because the objects already made can
    // only stand for a scene of the same document.
    scenes->registerScene(QStringLiteral("table_old"), QUrl::fromLocalFile(folder.filePath(QStringLiteral("table.qml"))));
    made.clear();
    journal.clear();

    const SceneOperation held = scenes->loadSceneAdditive(QStringLiteral("table"), false);
    EXPECT_TRUE(driver->runUntil([&] { return held.progress() >= SceneOperation::heldProgress; }, 2s));
    step();
    // Kept as a plain address to compare with the root of the loaded scene later: the same item
    // must come in, not a second one built under the new name.
    QQuickItem* const prepared = scenes->madeAhead(held);
    ASSERT_TRUE(prepared);
    // Refused: another document, a name loaded already; the load is left as it was.
    EXPECT_FALSE(scenes->takeAs(held, QStringLiteral("broken")));
    EXPECT_FALSE(scenes->takeAs(held, QStringLiteral("main")));
    EXPECT_EQ(held.sceneName(), "table");
    EXPECT_TRUE(scenes->takeAs(held, QStringLiteral("table_old")));
    EXPECT_EQ(held.sceneName(), "table_old");
    // The new name counts as taken from the moment of renaming, before the scene is in, so a
    // second load of it is refused on the spot.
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
    // Resets all four records, including `actors` and `bound`, which set-up leaves alone. Without
    // this, the main scene's actors would be counted as part of the making.
    const auto makeInParts = [&] {
        made.clear();
        journal.clear();
        actors.clear();
        bound = 0;
        return scenes->loadSceneAdditive(QStringLiteral("slow"), false, SceneManager::Making::InParts);
    };
    // Stops at the first slow binding, which catches the making partway: twelve bindings of two
    // milliseconds need at least 24 in all.
    const auto makingBegun = [&] { return driver->runUntil([&] { return bound > 0; }, 2s); };

    // Made a part a frame, unseen and without life, then brought to life in the document's order.
    SceneOperation held = makeInParts();
    ASSERT_TRUE(makingBegun());
    EXPECT_LT(bound, 12) << "one frame made it all";
    // The frame after each part is left to the screen.
    std::vector<int> parts;
    // Notes how many bindings each frame evaluated. If `bound` stands at 3 and then reads 3 and 6
    // after two steps, `parts` becomes 0, 3. The limit of 100 ends the loop should the scene never
    // be ready.
    for (int before = bound; !scenes->madeAhead(held) && parts.size() < 100; before = bound) {
        step();
        parts.push_back(bound - before);
    }
    ASSERT_NE(scenes->madeAhead(held), nullptr);
    // Hidden through its first frame in the window, where its nodes are made, and shown on the next.
    EXPECT_FALSE(scenes->madeAhead(held)->isVisible()) << "taken in whole on its first frame";
    EXPECT_EQ(scenes->madeAhead(held)->window(), window.get());
    step();
    // Shown in the next part's turn: on a window that shows nothing, the engine frame after.
    EXPECT_TRUE(driver->runUntil([&] { return scenes->madeAhead(held)->isVisible(); }, 0.02s));
    EXPECT_EQ(parts.front(), 0) << "a part followed the first with no rest";
    // A frame that made something must be followed by one that made nothing; several idle frames
    // in a row are allowed.
    for (std::size_t i = 1; i < parts.size(); ++i)
        if (parts[i - 1] > 0) {
            EXPECT_EQ(parts[i], 0) << "two parts on frames " << i - 1 << " and " << i;
        }
    const std::vector<QPointer<QQuickItem>> prepared = made;
    // Twelve from the repeater and the one named "last".
    ASSERT_EQ(prepared.size(), 13u);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(prepared.front()->parentItem()->opacity(), 0) << "unseen till it comes in";
    held.setAllowSceneActivation(true);
    ASSERT_TRUE(finish(held));
    step();
    EXPECT_EQ(made.size(), 13u) << "nothing made again";
    // Thirteen created entries and then thirteen started ones. Index 12 is thus the last creation,
    // which belongs to the actor that stands last in the document.
    ASSERT_EQ(journal.size(), 26u);
    EXPECT_EQ(journal.front(), "slow0.created");
    EXPECT_EQ(journal[12], "last.created");
    EXPECT_EQ(prepared.front()->window(), window.get());
    ASSERT_TRUE(finish(scenes->unloadScene(QStringLiteral("slow"))));

    // Given up halfway, what it made goes untold; allowed halfway, the rest is made at once and comes in.
    held = makeInParts();
    ASSERT_TRUE(makingBegun());
    // Uses `actors`, filled on construction, because objects caught halfway may not have completed
    // and would be absent from `made`. The copy is needed as the next making clears the list.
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

TEST_F(SceneManagerTest, AMakingTheCollectorCameInsideCollectsInATurnOfItsOwnBeforeThatPartTheNextTime)
{
    // In "heavy" the collector runs while the ninth actor is made, as a heap that the scene fills calls it.
    const char* actors = R"(import QtQuick
import Test
Item {
    Repeater { model: 12; Actor { required property int index; level: slow(index)
        Component.onCompleted: if (index === 8 && parent.objectName === "heavy") gc() } }
    objectName: "%1"
})";
    // Filling in `%1` gives two documents that differ only in the root's name. The repeater
    // parents its items to that root, so `parent.objectName` lets the ninth actor call `gc()` in
    // "heavy" alone. The temporary bytes live until `addScene` has written them out.
    addScene("heavy", QString::fromLatin1(actors).arg(QStringLiteral("heavy")).toUtf8().constData());
    addScene("light", QString::fromLatin1(actors).arg(QStringLiteral("light")).toUtf8().constData());
    ASSERT_TRUE(finish(scenes->loadScene(QStringLiteral("main"))));
    step();
    qml.setIncubationController(window->incubationController());
    // The collections the scene manager's turns ran while it was made, until it stood beside the window.
    const auto collectedMaking = [&](const QString& name) {
        bound = 0;
        // The counter runs on for the manager's whole life, so a making is measured by the
        // difference.
        const int before = scenes->pace().collections();
        SceneOperation held = scenes->loadSceneAdditive(name, false, SceneManager::Making::InParts);
        EXPECT_TRUE(driver->runUntil([&] { return scenes->madeAhead(held) != nullptr; }, 2s));
        const int collected = scenes->pace().collections() - before;
        // Frees the name, so that the same scene can be made a second time and measured again.
        EXPECT_TRUE(scenes->cancel(held));
        run(0.2s);
        return collected;
    };
    // The first making counts 1 for both scenes: the `gc()` that "heavy" calls from its own
    // document is not in the manager's count. On the second making "heavy" counts 2, the usual one
    // before the first part and one more before the part where the collector came in; "light"
    // stays at 1.
    const struct {
        const char* scene;
        int collectedAgain;
    } cases[] = {{"heavy", 2}, {"light", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        EXPECT_EQ(collectedMaking(QString::fromLatin1(c.scene)), 1) << "only the collection before its first part";
        EXPECT_GT(bound, 4) << "made in one part";
        EXPECT_EQ(collectedMaking(QString::fromLatin1(c.scene)), c.collectedAgain);
    }
}

TEST_F(SceneManagerTest, ADocumentCompiledAheadMakesNothingUntilItsLoadCreatesWhatWasCompiled)
{
    scenes->compileAhead(QStringLiteral("table"));
    // A name that was never registered must pass without effect.
    scenes->compileAhead(QStringLiteral("nowhere"));
    // The QML engine's loader thread compiles beside the frames.
    QElapsedTimer compiling;
    compiling.start();
    // The condition reads a real clock, because the loader thread needs real time however quickly
    // the frames are driven. The limit of 600 seconds is there just so that it does not end the
    // wait first.
    driver->runUntil([&] { return compiling.elapsed() > 300; }, 600s);
    EXPECT_TRUE(made.empty());
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(scenes->loadedScenes().empty());
    // Changed on disk once compiled: the load creates what was compiled.
    QFile table(folder.filePath(QStringLiteral("table.qml")));
    // The new text is the same as that of the "broken" scene, which fails to load. A load that
    // succeeds below can't have read the file again.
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
    // In order: an unknown name, an index beyond the three registered scenes, a scene loaded
    // already and one that isn't loaded. The checks follow with no frame between, so a refusal
    // must be complete when the call returns.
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
    // Unlike the refusals above, this name is registered and its document fails on a property that
    // `Item` doesn't have. The load is therefore waited for before it is judged.
    const SceneOperation broken = scenes->loadScene(QStringLiteral("broken"));
    ASSERT_TRUE(finish(broken));
    EXPECT_TRUE(broken.failed());
    EXPECT_FALSE(scenes->setActiveScene(QStringLiteral("table")));
    // A single load replaces what is loaded, so a failing one must find its fault before the old
    // scene is touched: "main" is still active and its lobby was never told to end.
    EXPECT_EQ(scenes->activeScene().name(), "main");
    EXPECT_EQ(scenes->loadedScenes().size(), 1u);
    EXPECT_EQ(count("lobby.destroying"), 0);
}
