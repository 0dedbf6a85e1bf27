/*
 * Plays the visual effects on the test clock and checks them at chosen moments: coin bursts, a
 * drawn circle, a picture that pops in, timed hiding and a cool-down. prefab() compiles a QML
 * template, from which an object pool or the engine makes the objects. Pooled bursts must find
 * their own way back to the pool, while a special effect must delete its object. The circle test
 * also reads a pixel of the rendered window.
 */
#include "../UiFixture.h"
#include "CoinBurst.h"
#include "LineRenderer.h"
#include "ObjectParts.h"
#include "ParticleEmitter.h"
#include "SpecialEffect.h"
#include "UIDrawCircle.h"
#include "pool/ObjectPool.h"

#include <QQmlComponent>
#include <QVector2D>

using namespace std::chrono_literals;

namespace {
class EffectsTest : public UiFixture {
protected:
    /// A template, as a table keeps one for its pool.
    std::unique_ptr<QQmlComponent> prefab(const QByteArray& source)
    {
        auto component = std::make_unique<QQmlComponent>(&qml);
        component->setData("import QtQuick\nimport Halvex.Engine\nimport Halvex.Ui\n" + source, QUrl("qrc:/test/Prefab.qml"));
        // A broken template is reported here but still returned; the ASSERT on the created object
        // then stops the test.
        EXPECT_FALSE(component->isError()) << QDebug::toString(component->errors()).toStdString();
        return component;
    }

    static double distance(QPointF a, QPointF b) { return QVector2D(a - b).length(); }
};
}  // namespace

TEST_F(EffectsTest, ACoinBurstGathersAtItsTargetAndGoesBackToItsPoolWithAllItsCoins)
{
    QQuickItem* table = loadUi("");
    // The pool gets a plain pointer to this component. Declared first, the component is destroyed
    // after the pool.
    const auto bursts = prefab("CoinBurstView {}");
    ObjectPool pool(*engine, bursts.get(), table);
    const QPointF from(200, 500), to(1000, 100);

    // The second round shows that the burst is really reused: the pool's size must still be 1, and
    // the coins must be complete again.
    for (int round = 0; round < 2; ++round) {
        CoinBurst* burst = CoinBurst::take(pool, table);
        ASSERT_TRUE(burst);
        burst->parentItem()->setPosition(from);
        burst->SetDestination(to);
        auto* coins = partOf<ParticleEmitter>(burst->parentItem());
        ASSERT_TRUE(coins);
        EXPECT_EQ(coins->particleCount(), 14);

        run(0.6s);
        std::vector<ParticleEmitter::Particle> live;
        coins->GetParticles(live);
        // Particle positions are local to the emitter, so they are mapped to the scene before the
        // comparison. From (200, 500) to (1000, 100) is about 894, so after 0.6 s each live coin
        // must be within about 671 of the target.
        for (const auto& coin : live)
            EXPECT_LT(distance(coins->mapToScene(coin.position), to), 0.75 * distance(from, to)) << "every coin heads for the target";

        run(1.6s);
        step(2);
        EXPECT_EQ(pool.idleCount(), 1) << "the burst is back in its pool after 2.2 s";
        EXPECT_EQ(pool.size(), 1) << "and is used again";
        EXPECT_EQ(coins->particleCount(), 0);
        EXPECT_GE(coins->pool()->size(), 14);
        EXPECT_EQ(coins->pool()->idleCount(), coins->pool()->size()) << "every coin's picture is back in the emitter's pool";
    }
}

TEST_F(EffectsTest, ACoinBurstWithoutParticlesGoesBackOnTheSecondFrame)
{
    QQuickItem* table = loadUi("");
    const auto bursts = prefab("Item { CoinBurst {} }");
    ObjectPool pool(*engine, bursts.get(), table);
    ASSERT_TRUE(CoinBurst::take(pool, table));
    step();
    EXPECT_EQ(pool.idleCount(), 0);
    step();
    EXPECT_EQ(pool.idleCount(), 1);
}

TEST_F(EffectsTest, ACircleIsDrawnWithItsSegmentsAndRedrawnWhenTheyChange)
{
    loadUi(R"(LineRenderer { x: 300; y: 300; width: 40; height: 40; UIDrawCircle { objectName: "circle"; segments: 4; horizRadius: 10; vertRadius: 5 } })");
    window->show();
    auto* circle = find<UIDrawCircle>("circle");
    step();
    // Four segments need five points: the line starts at (0, vertRadius), goes round in quarter
    // turns and repeats the first point to close. In the same way 30 segments give 31 points.
    const std::vector<QVector3D> expected{{0, 5, 0}, {10, 0, 0}, {0, -5, 0}, {-10, 0, 0}, {0, 5, 0}};
    const auto& drawn = circle->_line->positions();
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_LT(drawn[i].distanceToPoint(expected[i]), 1e-4) << i;

    // The fields are written directly, with no call to redraw; the next frame has to pick up the
    // change.
    circle->_segments = 30;
    circle->_horizRadius = 100;
    step();
    EXPECT_EQ(circle->_line->positionCount(), 31);
    // The item covers 300 to 340, so its centre is at 320, and a radius of 100 puts the line at x
    // = 420, 80 pixels beyond the item's edge. This takes one image pixel per scene unit.
    const QRgb right = window->grabWindow().pixel(320 + 100, 320);
    EXPECT_TRUE(qRed(right) > 200 && qGreen(right) > 150 && qBlue(right) < 120) << "the gold line reaches past the item's own size";
}

TEST_F(EffectsTest, ASpecialEffectPopsInStaysAndRemovesItsObject)
{
    loadUi("");
    const auto effects = prefab(R"(Item { Picture { id: picture; scale: 0.4 } SpecialEffect { image: picture } })");
    const QUrl coin("qrc:/qt/qml/Halvex/Ui/effects/art/coin.svg");
    // The empty URL is the case without a picture: the image must be hidden, yet the object has to
    // live and end on the same schedule.
    for (const QUrl& sprite : {coin, QUrl()}) {
        // A QPointer turns null when its object is deleted, which is how the test sees the
        // removal; a plain pointer would dangle.
        QPointer<QQuickItem> object = engine->instantiate(*effects, find<QQuickItem>("ui_manager")->parentItem());
        ASSERT_TRUE(object);
        auto* effect = partOf<SpecialEffect>(object);
        effect->SetData(sprite, QStringLiteral("+5.000"), {0, 0, 30});
        run(0.55s);
        Picture* picture = effect->image;
        EXPECT_EQ(picture->isVisible(), !sprite.isEmpty());
        if (!sprite.isEmpty()) {
            // The template starts at a scale of 0.4, so reaching 1 shows that the pop has finished
            // by 0.55 s.
            EXPECT_DOUBLE_EQ(picture->scale(), 1);
            EXPECT_DOUBLE_EQ(picture->color().alphaF(), 1);
            // The sign flips because positive rotation turns clockwise in Qt Quick.
            EXPECT_DOUBLE_EQ(picture->rotation(), -30) << "turned counter-clockwise";
        }
        run(2.9s);
        EXPECT_TRUE(object) << "still fading at 3.45 s";
        run(0.1s);
        EXPECT_FALSE(object) << "gone once the fade ends, 3.5 s after it began";
    }
}

TEST_F(EffectsTest, TimedObjectsHideAndCoolDownOnTheClock)
{
    loadUi(R"(
Item { id: notice; objectName: "notice"; HideObj { timeHide: 3 } }
Picture { id: ring; objectName: "ring"; fillMethod: Picture.Radial }
CooldownScript { leftImage: ring }
)");
    auto* notice = find<QQuickItem>("notice");
    // The second round proves that the 3 s start afresh whenever the item is shown again.
    for (int shown = 0; shown < 2; ++shown) {
        notice->setVisible(true);
        run(2.9s);
        EXPECT_TRUE(notice->isVisible());
        run(0.2s);
        EXPECT_FALSE(notice->isVisible()) << "3 s after each time it shows";
    }
    // The two rounds above took 2 × 3.1 = 6.2 s, so this brings the clock to 15 s since the scene
    // was loaded.
    run(8.8s);
    EXPECT_NEAR(find<Picture>("ring")->fillAmount(), 0.5, 0.01) << "half the 30 s cool-down is left at 15 s";
}
