/*
 * Builds small QML scenes and runs the engine's clock by hand to check how a chip flies and how
 * the sell toggles appear. The chip is taken from a real ObjectPool, so its landing shows as the
 * pool's idle count going from 0 to 1. The toggle test reads visibility from the items that hold
 * the toggles, since those are what Show and Hide switch.
 */
#include "SceneFixture.h"
#include "UIToggle.h"
#include "dealer/ChipSprite.h"
#include "dealer/UISellPot.h"
#include "pool/ObjectPool.h"
#include "widgets/Toggle.h"

#include <QQmlComponent>

namespace {
using namespace std::chrono_literals;

class DealerChipsTest : public SceneFixture {};
}  // namespace

TEST_F(DealerChipsTest, AChipFliesInHalfASecondAfterItsDelayAndGoesBackToItsPoolOnArrival)
{
    QQuickItem* table = load("import QtQuick\nItem { width: 1280; height: 720 }");
    QQmlComponent prefab(&qml);
    prefab.setData("import QtQuick\nimport Halvex.Engine\nimport Halvex.Table\n"
                   "Item { width: 88; height: 88; Picture { id: face } ChipSprite { imgChip: face;"
                   " lstSpriteChip: ['a.svg', 'b.svg', 'c.svg', 'd.svg'] } }",
                   QUrl("qrc:/test/Chip.qml"));
    ASSERT_FALSE(prefab.isError()) << QDebug::toString(prefab.errors()).toStdString();
    ObjectPool pool(*engine, &prefab, table);
    QQuickItem* item = pool.get(table);
    ASSERT_TRUE(item);
    auto* chip = item->findChild<ChipSprite*>();
    ASSERT_TRUE(chip);
    chip->setPool(&pool);
    step();

    chip->SetSprite(2);
    EXPECT_EQ(chip->imgChip->source(), QUrl("c.svg"));
    // Pictures count from 0, so 2 is the third, c.svg, and 4 lies past the last index, 3.
    chip->SetSprite(4);
    EXPECT_EQ(chip->imgChip->source(), QUrl("c.svg")) << "a fifth picture of four changes nothing";

    chip->SetPosition({100, 100}, false, 0, false);
    EXPECT_EQ(item->mapToScene({44, 44}), QPointF(100, 100)) << "placed by its centre";
    chip->userId = 7;
    chip->pot = 3;
    chip->SetPosition({600, 400}, true, 0.2F, false);
    // Had the first move survived, the chip would drift towards y 400 instead of staying at y 100.
    chip->SetPosition({900, 100}, true, 0.2F, true);
    EXPECT_TRUE(engine->tweener().isTweening(ChipSprite::chipTweenId));
    run(0.15s);
    EXPECT_EQ(item->mapToScene({44, 44}), QPointF(100, 100)) << "it waits out its delay";
    run(0.35s);
    // 0.3 s of its half-second flight: three fifths of the way, at an even speed.
    const QPointF onTheWay = item->mapToScene({44, 44});
    // 100 + 800 * 0.6 = 580. The chip covers 1600 pixels a second, so a slack of 30 is about one
    // frame at 60 frames a second.
    EXPECT_NEAR(onTheWay.x(), 580, 30) << "the second move replaced the first, in a straight line";
    EXPECT_NEAR(onTheWay.y(), 100, 1);
    EXPECT_EQ(pool.idleCount(), 0);
    // Brings the clock to 0.8 s, past the 0.7 s at which delay and flight end.
    run(0.3s);
    step(2);
    EXPECT_EQ(pool.idleCount(), 1) << "it lands and goes back";
    EXPECT_EQ(chip->userId, -1);
}

TEST_F(DealerChipsTest, TheSellAndBuyTogglesShowAndHideByPot)
{
    load("import QtQuick\nimport Halvex.Engine\nimport Halvex.Ui\nimport Halvex.Table\nItem {\n"
         "  Item { id: a; visible: false; UIToggle { id: ta; toggle: Toggle {} } }\n"
         "  Item { id: b; visible: false; UIToggle { id: tb; toggle: Toggle {} } }\n"
         "  Item { id: c; visible: false; UIToggle { id: tc; toggle: Toggle {} } }\n"
         "  UISellPot { objectName: 'sell'; toggles: [ta, tb, tc] }\n}");
    auto* sell = find<UISellPot>(QStringLiteral("sell"));
    ASSERT_TRUE(sell);
    ASSERT_EQ(sell->toggles.size(), 3);
    const auto shown = [&] {
        QList<bool> list;
        for (UIToggle* toggle : sell->toggles)
            list << toggle->parentItem()->isVisible();
        return list;
    };
    sell->Show(true, {2});
    EXPECT_EQ(shown(), (QList<bool>{false, true, false}));
    EXPECT_TRUE(sell->toggles[1]->toggle->isOn());
    // Show takes pot numbers from 1 but Hide an index from 0: pot 2 above and index 1 here are the
    // same toggle.
    sell->Hide(1);
    EXPECT_EQ(shown(), (QList<bool>{false, false, false}));
    sell->ShowAll(false);
    EXPECT_EQ(shown(), (QList<bool>{true, true, true}));
    EXPECT_FALSE(sell->toggles[1]->toggle->isOn());
    // Index 3 is one past the last of the three toggles, and nothing may come of it.
    sell->Hide(3);
    sell->HideAll();
    EXPECT_EQ(shown(), (QList<bool>{false, false, false}));
}
