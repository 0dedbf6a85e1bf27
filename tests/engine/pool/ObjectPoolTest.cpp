/*
 * Checks that a pool hands out its idle objects before making new ones, and that an object given
 * back stops all it was doing. The pooled type starts a routine, a delayed call and a tween at
 * each activation and counts what runs, so work that outlives a release shows in its counters.
 */
#include "Component.h"
#include "SceneFixture.h"
#include "pool/ObjectPool.h"

#include <QQmlComponent>

using namespace std::chrono_literals;

namespace {
/// A pooled object that keeps itself busy the way chips and floating texts do.
class Busy : public Component {
    Q_OBJECT
public:
    using Component::Component;
    int creations = 0, activations = 0, ticks = 0, calls = 0;

protected:
    void created() override { ++creations; }
    // Starts one piece of work of each kind, which a release has to stop.
    void activated() override
    {
        ++activations;
        start(tick());
        invoke(QStringLiteral("later"), 0.5s, [this] { ++calls; });
        // The goal is set from the present position, so a second activation moves on from where
        // the first was stopped.
        tween(this).moveX(x() + 500, 1s);
    }

private:
    // Never ends by itself: only stopping the routine ends the count.
    Routine tick()
    {
        for (;;) {
            co_await wait(0.1s);
            ++ticks;
        }
    }
};

class ObjectPoolTest : public SceneFixture {
protected:
    void SetUp() override
    {
        qmlRegisterType<Busy>("Test", 1, 0, "Busy");
        prefab.setData("import Test\nBusy {}", QUrl(QStringLiteral("qrc:/test/Busy.qml")));
        ASSERT_TRUE(prefab.isReady()) << prefab.errorString().toStdString();
        table = load("import QtQuick\nItem {}");
        pool = std::make_unique<ObjectPool>(*engine, &prefab, table);
    }
    // The pool was given the engine, the prefab and the table, so it goes while they are still
    // there.
    void TearDown() override { pool.reset(); }

    QQmlComponent prefab{&qml};
    QQuickItem* table = nullptr;
    std::unique_ptr<ObjectPool> pool;
};
}  // namespace

TEST_F(ObjectPoolTest, AReturnedObjectStopsEverythingItWasDoing)
{
    auto* busy = pool->get<Busy>(table);
    ASSERT_TRUE(busy);
    Lifetime dealer;  // someone else's tween on the pooled object
    TweenBuilder(engine->tweener(), dealer, busy).scale(3, 1s);
    run(0.35s);
    // Ticks fall at 0.1, 0.2 and 0.3 s; the call due at 0.5 s has not come yet.
    EXPECT_EQ(busy->ticks, 3);
    const double x = busy->x(), scale = busy->scale();
    EXPECT_GT(x, 0);

    pool->release(busy);
    EXPECT_FALSE(busy->isVisible());
    EXPECT_NE(busy->parentItem(), table);
    // Long enough for ten more ticks, the delayed call and the end of both tweens, had any gone
    // on.
    run(1s);
    EXPECT_EQ(busy->ticks, 3);
    EXPECT_EQ(busy->calls, 0);
    EXPECT_DOUBLE_EQ(busy->x(), x);
    EXPECT_DOUBLE_EQ(busy->scale(), scale);
    // The dealer's tween is gone as well, though the lifetime that owns it still lasts.
    EXPECT_EQ(engine->tweener().count(), 0u);

    // Back in use: the same object, activated afresh, with only its new work running.
    EXPECT_EQ(pool->get<Busy>(table), busy);
    EXPECT_TRUE(busy->isVisible());
    EXPECT_EQ(busy->parentItem(), table);
    run(0.6s);
    EXPECT_EQ(busy->creations, 1);
    EXPECT_EQ(busy->activations, 2);
    // One call in 0.6 s is the new activation's; the first one's was dropped for good, not put
    // off.
    EXPECT_EQ(busy->calls, 1);
    EXPECT_GT(busy->ticks, 3);
}

TEST_F(ObjectPoolTest, PrewarmedObjectsWaitCreatedButInactiveAndAreTakenFirst)
{
    pool->prewarm(3);
    EXPECT_EQ(pool->idleCount(), 3);
    EXPECT_EQ(pool->size(), 3);
    // A frame passes with the objects idle, and the counts below show that it activated none.
    step();

    auto* first = pool->get<Busy>(table);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->creations, 1);
    EXPECT_EQ(first->activations, 1);
    pool->get(table);
    pool->get(table);
    EXPECT_EQ(pool->size(), 3);
    pool->get(table);  // the pool is empty: a fourth is made
    EXPECT_EQ(pool->size(), 4);

    pool->release(first);
    // Counted twice, the object could be handed to two users at once.
    pool->release(first);  // twice is once
    EXPECT_EQ(pool->idleCount(), 1);
    pool->clear();
    step();
    EXPECT_EQ(pool->idleCount(), 0);
    // `size` counts objects in use too: of four, the idle one is cleared and three stay out.
    EXPECT_EQ(pool->size(), 3);
}

TEST_F(ObjectPoolTest, RefusesObjectsItDidNotMake)
{
    // Made from the pool's own prefab but by the engine, so its type can't tell it from a pooled
    // object.
    QQuickItem* stranger = engine->instantiate(prefab, table);
    pool->release(stranger);
    EXPECT_TRUE(stranger->isVisible());
    EXPECT_EQ(stranger->parentItem(), table);
    EXPECT_EQ(pool->idleCount(), 0);
}

#include "ObjectPoolTest.moc"
