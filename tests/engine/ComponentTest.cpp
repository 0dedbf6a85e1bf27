/*
 * Follows QML components through their life under an engine: created, activated, started, called
 * each frame, hidden, destroyed. The Probe type writes its hooks into a shared journal and counts
 * its frames, and the tests load two or three of them, advance the engine with step() or run(),
 * and compare the order. A function set on a probe lets a test change the scene in the middle of a
 * frame, where the order of calls matters most.
 */
#include "Component.h"
#include "SceneFixture.h"

#include <QQmlComponent>

#include <functional>

using namespace std::chrono_literals;

namespace {
// Shared by the probes of a test and global to the process, so SetUp empties it before each test.
std::vector<QString> journal;

/// Writes each call of its life cycle into the journal.
class Probe : public Component {
    Q_OBJECT
    Q_PROPERTY(Probe* peer MEMBER peer)
public:
    using Component::Component;
    Probe* peer = nullptr;
    int frames = 0;
    int fixedSteps = 0;
    // Set in started(): whether the peer already had its engine by then. It comes out true for a
    // probe without a peer.
    bool peerWasCreatedFirst = false;
    std::function<void()> onFrame;
    Event<> poke;

protected:
    // An entry reads "a.created", so a probe needs its objectName before its first hook runs.
    void note(const char* what) { journal.push_back(objectName() + QLatin1Char('.') + QLatin1String(what)); }
    void created() override
    {
        note("created");
        // Asked for once, here, and not again in activated(): a probe that was hidden and shown
        // gets its frames back without a new request.
        requestFrames();
        requestFixedSteps();
    }
    void activated() override { note("activated"); }
    void started() override
    {
        note("started");
        peerWasCreatedFirst = !peer || peer->hasEngine();
        // Started here and not in activated(), so showing the probe again brings no second
        // routine.
        start(tick());
    }
    void frame() override
    {
        ++frames;
        if (onFrame)
            onFrame();
    }
    void fixedStep() override { ++fixedSteps; }
    void deactivated() override { note("deactivated"); }
    void destroying() override { note("destroying"); }
    // Has no end of its own; it stops when the probe is hidden or destroyed. The wait comes first,
    // so the first entry falls at 0.5 s.
    Routine tick()
    {
        for (;;) {
            co_await wait(0.5s);
            note("tick");
        }
    }
};

class ComponentTest : public SceneFixture {
protected:
    void SetUp() override
    {
        journal.clear();
        qmlRegisterType<Probe>("Test", 1, 0, "Probe");
    }
};

// The two refer to each other, so whichever is made first has a peer that comes later.
constexpr auto twoProbes = R"(import QtQuick
import Test
Item {
    Probe { id: a; objectName: "a"; peer: b }
    Probe { id: b; objectName: "b"; peer: a }
})";

constexpr auto threeProbes = R"(import QtQuick
import Test
Item {
    Probe { objectName: "a" }
    Probe { objectName: "b" }
    Probe { objectName: "c" }
})";
}  // namespace

TEST_F(ComponentTest, FramesGoInTheOrderOfLifeAndPassOverOnesGoneOrHiddenMidFrame)
{
    load(threeProbes);
    // Lets the probes start before the recorders are set, so the order below holds whole frames
    // alone.
    step();
    Probe* a = find<Probe>("a");
    Probe* b = find<Probe>("b");
    Probe* c = find<Probe>("c");
    std::vector<QString> order;
    for (Probe* probe : {a, b, c})
        probe->onFrame = [&order, probe] { order.push_back(probe->objectName()); };
    step();
    EXPECT_EQ(order, (std::vector<QString>{"a", "b", "c"}));

    // One hidden by an earlier one's frame misses this frame; one shown again mid-frame takes it.
    order.clear();
    a->onFrame = [&] {
        order.push_back("a");
        // A toggle: the first step hides c before its turn, the second shows it again before its
        // turn.
        c->setVisible(!c->isVisible());
    };
    step();
    EXPECT_EQ(order, (std::vector<QString>{"a", "b"}));
    order.clear();
    step();
    EXPECT_EQ(order, (std::vector<QString>{"a", "b", "c"}));

    // b deletes the one before it and the one after it during its own frame.
    order.clear();
    a->onFrame = [&] { order.push_back("a"); };
    b->onFrame = [&] {
        order.push_back("b");
        // The pointer is emptied as the object goes, so running this function again would delete
        // nothing.
        delete std::exchange(a, nullptr);
        delete std::exchange(c, nullptr);
    };
    step();
    EXPECT_EQ(order, (std::vector<QString>{"a", "b"}));
    b->onFrame = [&] { order.push_back("b"); };
    // Two more frames add two more "b" entries, with neither of the deleted probes called.
    step(2);
    EXPECT_EQ(order, (std::vector<QString>{"a", "b", "b", "b"}));
}

TEST_F(ComponentTest, OneMadeDuringAFrameStartsInTheNext)
{
    QQuickItem* root = load(threeProbes);
    step();
    QQmlComponent made(&qml);
    made.setData("import Test\nProbe { objectName: \"d\" }", QUrl(QStringLiteral("qrc:/test/Made.qml")));
    QPointer<Probe> d;
    find<Probe>("b")->onFrame = [&] {
        // b's function runs again on the next step; the check keeps it from making a second d.
        if (!d)
            d = qobject_cast<Probe*>(engine->instantiate(made, root));
    };
    step();
    ASSERT_TRUE(d) << made.errorString().toStdString();
    // Activation comes within the frame that made it, while started() and the first frame() wait
    // for the next step.
    EXPECT_TRUE(d->isActive());
    EXPECT_FALSE(d->hasStarted());
    EXPECT_EQ(d->frames, 0);
    step();
    EXPECT_TRUE(d->hasStarted());
    EXPECT_EQ(d->frames, 1);
}

TEST_F(ComponentTest, EveryComponentIsCreatedBeforeAnyStarts)
{
    load(twoProbes);
    step();
    // The hooks go in whole rounds, not probe by probe, so started() can rely on its peers. a is
    // the telling one, as its peer is declared after it.
    EXPECT_EQ(journal, (std::vector<QString>{"a.created", "b.created", "a.activated", "b.activated", "a.started",
                                             "b.started"}));
    EXPECT_TRUE(find<Probe>("a")->peerWasCreatedFirst);
}

TEST_F(ComponentTest, HidingDeactivatesAndStopsRoutinesAndFrames)
{
    load(twoProbes);
    auto* a = find<Probe>("a");
    // One tick falls due at 0.5 s, the next not before 1.0 s.
    run(0.6s);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.tick"), 1);
    const int frames = a->frames;
    EXPECT_NEAR(a->fixedSteps, 0.6 * 60, 2);

    a->setVisible(false);
    run(1.1s);
    EXPECT_EQ(a->frames, frames);
    // Had the routine lived on, 1.1 s hidden would have added two ticks.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.tick"), 1);

    a->setVisible(true);  // activated again, with a fresh routine only if it starts one
    run(0.1s);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.activated"), 2);
    // started() runs once in a life: showing the probe again activates it but does not start it.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.started"), 1);
}

TEST_F(ComponentTest, DestroyRunsTheLastHooksAndEndsEverythingOwned)
{
    QQuickItem* root = load(twoProbes);
    step();
    auto* b = find<Probe>("b");
    int heard = 0;
    b->poke.subscribe(find<Probe>("a")->life(), [&] { ++heard; });
    engine->destroy(root->findChild<Probe*>("a"));
    // Raised before any step, so the subscription must end within destroy() itself. The object may
    // linger until the next step, after which find() no longer sees it.
    b->poke.raise();
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(journal.back(), "a.destroying");
    step();
    EXPECT_EQ(find<Probe>("a"), nullptr);
}

TEST_F(ComponentTest, AComponentThatOutlivesItsEngineForgetsIt)
{
    QQmlComponent component(&qml);
    component.setData(twoProbes, QUrl(QStringLiteral("qrc:/test/Outliving.qml")));
    // Made directly and held here, so that the scene can outlast the engine.
    std::unique_ptr<QObject> scene(component.create());
    ASSERT_TRUE(scene) << component.errorString().toStdString();
    engine->flush();
    step();
    auto* a = scene->findChild<Probe*>(QStringLiteral("a"));
    ASSERT_TRUE(a && a->hasEngine());
    driver.reset();
    engine.reset();
    EXPECT_FALSE(a->hasEngine());
    scene.reset();  // its components go after the engine, and touch nothing of it
}

#include "ComponentTest.moc"
