/*
 * Checks the bowl's countdown ring, its face pictures and lid, and the scatter of thrown dice. Two
 * tests run at a dealer table opened by lobby number, where 28 shows a fourth coin and 29 three
 * dice; the last loads a small scene of its own and needs no table.
 */
#include "DealerTableFixture.h"
#include "LogCapture.h"
#include "RandomPoAndRotaObj.h"

namespace {
class BowlTest : public DealerTableFixture {
protected:
    // A dash stands for a hidden label, which tells no count from a count that reached 0.
    QString shown() const { return bowl()->txtCoolDown->isVisible() ? bowl()->txtCoolDown->text() : QStringLiteral("-"); }
    QStringList faces() const
    {
        QStringList names;
        for (const Picture* face : bowl()->vis)
            names << face->source().fileName();
        return names;
    }
};
}  // namespace

TEST_F(BowlTest, TheRingCountsTheStateDownAndARestartBeginsAgain)
{
    open(29);
    bowl()->SetTime(20);
    EXPECT_EQ(shown(), "20");
    EXPECT_DOUBLE_EQ(bowl()->imgCoolDown->fillAmount(), 1);
    run(5.0s);
    EXPECT_EQ(shown(), "15");
    // Five of 20 seconds gone leaves 15 / 20 = 0.75 of the ring.
    EXPECT_NEAR(bowl()->imgCoolDown->fillAmount(), 0.75, 0.01);
    bowl()->SetTime(8);
    EXPECT_EQ(shown(), "8") << "a second count restarts the ring";
    run(8.1s);
    EXPECT_EQ(shown(), "0");
    bowl()->SetTime(0);
    EXPECT_EQ(shown(), "-");
    EXPECT_FALSE(bowl()->imgCoolDown->isVisible());
}

TEST_F(BowlTest, FacesTakeTheGamesPicturesAndAFaceWithoutOneIsSkipped)
{
    open(28);
    EXPECT_TRUE(bowl()->vis[3]->isVisible()) << "Xóc Đĩa's fourth coin";
    bowl()->SetVis({1, 0, 1, 1});
    EXPECT_EQ(faces(), (QStringList{"coin-red.svg", "coin-white.svg", "coin-red.svg", "coin-red.svg"}));

    open(29);
    EXPECT_FALSE(bowl()->vis[3]->isVisible()) << "three dice only";
    LogCapture log;
    // 3 and 6 have pictures, 7 and 0 have none: two log lines and two blank faces. The first 6
    // lands on the hidden fourth face and the last has no face left.
    bowl()->SetVis({3, 7, 0, 6, 6});
    EXPECT_EQ(faces().mid(0, 3), (QStringList{"pot-rooster.svg", "", ""}));
    EXPECT_EQ(faces()[3], "pot-shrimp.svg") << "the faces beyond the images are ignored, not the images beyond three";
    EXPECT_EQ(log.count("no picture for face"), 2);

    bowl()->Open();
    EXPECT_TRUE(bowl()->batAnim->GetBool("isOpen"));
    bowl()->StartShake();
    EXPECT_FALSE(bowl()->batAnim->GetBool("isOpen")) << "a shake closes it";
}

TEST_F(BowlTest, TwoHundredThrowsKeepTheDiceNearTheirHomes)
{
    load(R"(
import QtQuick
import Halvex.Table
Item {
    Item { id: a; x: 100; y: 50 } Item { id: b; x: 40; y: 120; rotation: 10 } Item { id: c; x: 160; y: 120 }
    RandomPoAndRotaObj { objectName: "dice"; xiNgaus: [a, b, c]; valueRandom: Qt.point(12, 8); eulerRandom: Qt.vector3d(0, 0, 30) }
}
)");
    auto* dice = find<RandomPoAndRotaObj>(QStringLiteral("dice"));
    ASSERT_TRUE(dice);
    // Must match the scene above. Offsets are measured from these homes after every throw, so
    // shifts that built up from throw to throw would soon pass 12 by 8.
    const QList<QPointF> homes{{100, 50}, {40, 120}, {160, 120}};
    const QList<double> angles{0, 10, 0};
    for (int round = 0; round < 200; ++round) {
        dice->CreateXiNgauRandom(3);
        for (int i = 0; i < 3; ++i) {
            const QPointF off = dice->xiNgaus[i]->position() - homes[i];
            ASSERT_LE(std::abs(off.x()), 12) << round;
            ASSERT_LE(std::abs(off.y()), 8) << round;
            ASSERT_LE(std::abs(dice->xiNgaus[i]->rotation() - angles[i]), 30) << round;
        }
    }
}
