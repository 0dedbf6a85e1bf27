/*
 * Exercises the pot display of a dealer table: its bet texts, win glow and lucky label. The tests
 * call the setters and read the labels back. Several steps lean on the state left by the one
 * before, and the timed parts advance by run().
 */
#include "SceneFixture.h"
#include "dealer/PotInfo.h"

namespace {
class PotInfoTest : public SceneFixture {
protected:
    PotInfo* pot = nullptr;

    void SetUp() override
    {
        // The glow and the lucky label start hidden, so seeing them later proves that PotInfo
        // showed them.
        load("import QtQuick\nimport Halvex.Engine\nimport Halvex.Table\nItem {\n"
             "  Label { id: all } Label { id: own } Label { id: user } Label { id: lucky; visible: false }\n"
             "  Item { id: glow; visible: false }\n"
             "  PotInfo { objectName: 'pot'; txtAllBet: all; txtOwnerBet: own; txtMoneyUser: user; txtLucky: lucky;"
             " winEfx: glow }\n}");
        pot = find<PotInfo>(QStringLiteral("pot"));
        ASSERT_TRUE(pot);
    }
};
}  // namespace

TEST_F(PotInfoTest, TheTotalReadsAsItStands)
{
    // 1499 and 1500 show that nothing is rounded or shortened, and five billion needs more than 32
    // bits.
    const struct {
        qint64 bet;
        const char* shown;
    } cases[] = {{0, "0"}, {400, "400"}, {1000, "1.000"}, {1499, "1.499"}, {1500, "1.500"},
                 {5'000'000'000, "5.000.000.000"}};
    for (const auto& c : cases) {
        pot->SetAllBet(c.bet);
        EXPECT_EQ(pot->txtAllBet->text(), QString::fromUtf8(c.shown)) << c.bet;
    }
}

TEST_F(PotInfoTest, TheOwnBetHidesAtMinusOneAndTheSpareLabelKeepsWhatItHad)
{
    EXPECT_EQ(pot->txtMoneyUser->text(), "0") << "shown as 0 once the pot is up";
    pot->SetOwnerBet(3000);
    // The order inside this call matters: the spare label takes "3.000" before the own label's
    // text becomes "-1".
    pot->SetOwnerBet(-1);
    EXPECT_FALSE(pot->txtOwnerBet->isVisible());
    EXPECT_EQ(pot->txtOwnerBet->text(), "-1");
    EXPECT_TRUE(pot->txtMoneyUser->isVisible());
    EXPECT_EQ(pot->txtMoneyUser->text(), "3.000") << "it takes the text before the call";
    // Coming back from -1, the own label's old text is "-1", so it is not copied and the spare
    // keeps "3.000" while hidden.
    pot->SetOwnerBet(2000);
    EXPECT_TRUE(pot->txtOwnerBet->isVisible());
    EXPECT_EQ(pot->txtOwnerBet->text(), "2.000");
    EXPECT_FALSE(pot->txtMoneyUser->isVisible());
    EXPECT_EQ(pot->txtMoneyUser->text(), "3.000") << "a -1 before is not taken";
}

TEST_F(PotInfoTest, TheWinGlowGrowsAndFadesAndTheLuckyLabelKeepsRealTime)
{
    pot->SetWin(true);
    run(Seconds(0.4));
    EXPECT_TRUE(pot->winEfx->isVisible());
    EXPECT_DOUBLE_EQ(pot->winEfx->scale(), 1);
    pot->SetWin(false);
    // 1.5 s falls inside the two-second linger; one more second makes 2.5 s and passes it.
    run(Seconds(1.5));
    EXPECT_TRUE(pot->winEfx->isVisible()) << "it lingers two seconds";
    run(Seconds(1.0));
    EXPECT_FALSE(pot->winEfx->isVisible());

    // The game's time stands still; the label's own delay does not.
    engine->clock().setTimeScale(0);
    // The label is given 0.4 s, and the 0.5 s run below outlasts it although the time scale is 0.
    pot->SetLucky(true, 2, 0.4F);
    EXPECT_EQ(pot->txtLucky->text(), "x2");
    EXPECT_TRUE(pot->txtLucky->isVisible());
    run(Seconds(0.5));
    EXPECT_FALSE(pot->txtLucky->isVisible());
    pot->SetLucky(true, 3, 0.4F);
    // Without the cancel, the 0.4 s timer of the call above would hide the label during the next
    // run.
    pot->SetLucky(true, 3, 0);
    run(Seconds(0.5));
    EXPECT_TRUE(pot->txtLucky->isVisible()) << "a label with no limit cancels the pending hide";

    pot->SetOwnerBet(500);
    pot->SetAllBet(9000);
    // True resets the pot for the dealer, hiding the own bet; false, below, brings it back as 0.
    pot->Reset(true);
    EXPECT_EQ(pot->txtAllBet->text(), "0");
    EXPECT_FALSE(pot->txtOwnerBet->isVisible()) << "the dealer has no own bet";
    EXPECT_FALSE(pot->txtLucky->isVisible());
    pot->Reset(false);
    EXPECT_EQ(pot->txtOwnerBet->text(), "0");
    EXPECT_TRUE(pot->txtOwnerBet->isVisible());
}
