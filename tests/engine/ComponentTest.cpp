#include "Component.h"
#include "SceneFixture.h"

#include <QQmlComponent>

using namespace std::chrono_literals;

namespace {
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
    bool peerWasCreatedFirst = false;
    Event<> poke;

protected:
    void note(const char* what) { journal.push_back(objectName() + QLatin1Char('.') + QLatin1String(what)); }
    void created() override
    {
        note("created");
        requestFrames();
        requestFixedSteps();
    }
    void activated() override { note("activated"); }
    void started() override
    {
        note("started");
        peerWasCreatedFirst = !peer || peer->hasEngine();
        start(tick());
    }
    void frame() override { ++frames; }
    void fixedStep() override { ++fixedSteps; }
    void deactivated() override { note("deactivated"); }
    void destroying() override { note("destroying"); }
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

constexpr auto twoProbes = R"(import QtQuick
import Test
Item {
    Probe { id: a; objectName: "a"; peer: b }
    Probe { id: b; objectName: "b"; peer: a }
})";
}  // namespace

TEST_F(ComponentTest, EveryComponentIsCreatedBeforeAnyStarts)
{
    load(twoProbes);
    step();
    EXPECT_EQ(journal, (std::vector<QString>{"a.created", "b.created", "a.activated", "b.activated", "a.started",
                                             "b.started"}));
    EXPECT_TRUE(find<Probe>("a")->peerWasCreatedFirst);
}

TEST_F(ComponentTest, HidingDeactivatesAndStopsRoutinesAndFrames)
{
    load(twoProbes);
    auto* a = find<Probe>("a");
    run(0.6s);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.tick"), 1);
    const int frames = a->frames;
    EXPECT_NEAR(a->fixedSteps, 0.6 * 60, 2);

    a->setVisible(false);
    run(1.1s);
    EXPECT_EQ(a->frames, frames);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.tick"), 1);

    a->setVisible(true);  // activated again, with a fresh routine only if it starts one
    run(0.1s);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.activated"), 2);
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
