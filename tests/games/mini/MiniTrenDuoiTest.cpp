/*
 * Plays the Trên Dưới window through draws, guesses, collects and ends, with the server's side
 * written by hand. drawn answers a request under code 110, while ended comes as a notice under
 * code 72, as the server can end a game unasked. Most checks come in pairs just before and just
 * after a moment on the stepped clock, so the lengths given to stage.run are part of what is
 * tested.
 */
#include "LogCapture.h"
#include "MiniWindowFixture.h"
#include "trenduoi/MiniTrenDuoi.h"

namespace {
using namespace mini_window;

/// Trên Dưới's window, subscribed at its first stake.
class MiniTrenDuoiTest : public MiniWindowFixture {
protected:
    MiniTrenDuoi* game = nullptr;

    void SetUp() override
    {
        game = open<MiniTrenDuoi>("MiniTrenDuoi", MiniGameWindows::HighLow, 110);
        ASSERT_TRUE(game);
        ASSERT_EQ(host.miniTrenDuoi().window(), game);
        ASSERT_TRUE(game->isShow());
    }
    /// A draw of `rank` (face 1) with what each guess pays.
    void drawn(int rank, qint64 high, qint64 low, qint64 win, qint64 chips, int aces = 0, int countDown = 120)
    {
        // chips is the balance after the draw and winChips what a collect would pay now. An offer
        // of 0 closes that guess. The default countDown of 120 reads as "02:00".
        respond(110, 0, R"({"type":202,"cards":[{"card":)" + QByteArray::number(rank) + R"(,"face":1}],"high":)"
                            + QByteArray::number(high) + R"(,"low":)" + QByteArray::number(low) + R"(,"winChips":)"
                            + QByteArray::number(win) + R"(,"chips":)" + QByteArray::number(chips) + R"(,"numA":)"
                            + QByteArray::number(aces) + R"(,"timeCountDown":)" + QByteArray::number(countDown) + "}");
    }
    void ended(qint64 win, qint64 chips, bool fundWon = false)
    {
        notify(72, R"({"winChips":)" + QByteArray::number(win) + R"(,"chips":)" + QByteArray::number(chips)
                       + R"(,"isWinJackpot":)" + (fundWon ? "true" : "false") + "}");
    }
};
}  // namespace

TEST_F(MiniTrenDuoiTest, ADrawShowsItsOffersAfterTheReelAndAGuessThatPaysNothingOneWayIsClosed)
{
    game->Spin_Click();
    EXPECT_EQ(sent(), QList<int>{110});
    drawn(7, 1714, 2400, 1000, 99'000);
    EXPECT_TRUE(game->isSpin());
    EXPECT_EQ(game->txtTime(), "02:00");
    // The balance is taken with the reply, while the reel still turns; just the offers are held
    // back, until some moment between 1.8 and 2 s.
    EXPECT_EQ(ZODIR::me->gold, 99'000);
    stage.run(1.8s);
    EXPECT_EQ(game->txtHigh(), "0") << "the offers wait for the reel";
    stage.run(0.2s);
    EXPECT_FALSE(game->isSpin());
    EXPECT_EQ(game->txtHigh(), "1.714");
    EXPECT_EQ(game->txtLow(), "2.400");
    EXPECT_TRUE(game->collectOn());
    EXPECT_TRUE(game->luckyShown());

    game->HighLow_Click(true);
    EXPECT_EQ(sent(), QList<int>{110});
    // The second draw is an ace, with a high offer of 0 and one ace counted, so the high guess
    // closes and the first ace slot fills.
    drawn(1, 0, 1714, 1714, 99'000, 1);
    stage.run(2s);
    EXPECT_FALSE(game->highOn()) << "nothing stands above an ace";
    EXPECT_TRUE(game->txtHigh().isEmpty());
    EXPECT_TRUE(game->lowOn());
    EXPECT_EQ(game->resultCards().size(), 2);
    EXPECT_EQ(game->aceCards()[0].card, 1) << "the ace lights its slot";
    EXPECT_EQ(game->aceCards()[1].card, 0);
}

TEST_F(MiniTrenDuoiTest, LuckyMultiplesShowFactorTimesTheServersOffer)
{
    drawn(7, 1714, 2400, 1000, 99'000);
    stage.run(2s);
    const struct {
        int index;
        const char* high;
        const char* low;
    } table[] = {{0, "1.714", "2.400"}, {1, "1.714", "2.400"}, {3, "5.142", "7.200"}};
    for (const auto& row : table) {
        game->DoChangeValue(row.index);
        EXPECT_EQ(game->txtHigh(), row.high) << row.index;
        EXPECT_EQ(game->txtLow(), row.low) << row.index;
    }
}

TEST_F(MiniTrenDuoiTest, AnEndWaitsForTheDrawsRevealAndACollectFloatsItsWinAndTakesTheBalance)
{
    drawn(7, 1714, 2400, 1000, 99'000);
    // Sent with no time run since the draw, so the reel is still turning and the end has to wait
    // for it.
    ended(0, 99'000);
    stage.run(2.3s);
    EXPECT_TRUE(game->isStart()) << "an end that comes mid-draw waits 2.4 s";
    stage.run(0.2s);
    EXPECT_FALSE(game->isStart());
    EXPECT_EQ(game->curSession(), 0) << "a loss starts the lucky count again";
    EXPECT_FALSE(game->luckyShown());

    // A second game in the same window, this time run past its reveal before the end comes, so the
    // end is played without the long wait.
    drawn(9, 1500, 3000, 1000, 98'000);
    stage.run(2s);
    game->NewMatch_Click();
    EXPECT_EQ(sent(), QList<int>{110});
    EXPECT_EQ(game->currentBet(), 1000) << "the stake stays the one played";
    // 98,000 and the win of 1,714 make 99,714. The two short runs that follow part the floating
    // text, there by 0.12 s, from the balance, which is written by 0.24 s.
    ended(1714, 99'714);
    stage.run(0.12s);
    EXPECT_EQ(floating(), QStringList{"+1.714 XU"});
    EXPECT_EQ(ZODIR::me->gold, 98'000);
    stage.run(0.12s);
    EXPECT_EQ(ZODIR::me->gold, 99'714);
    EXPECT_TRUE(game->stakeOpen(100'000)) << "every stake opens after the game";
}

TEST_F(MiniTrenDuoiTest, AFundWonAtTheEndLightsTheLayersSharedPanelWhileTheWinFloats)
{
    EXPECT_FALSE(stage.find<Effect_Jackpot>("mini_jackpot")) << "the panel is made when a fund is first won";
    ended(100'030, 200'030, true);
    stage.run(0.12s);
    auto* shared = stage.find<Effect_Jackpot>("mini_jackpot");
    // The host must hand out the very panel found in the scene, not one of its own. The assertion
    // also stops the test before a null panel is read.
    ASSERT_TRUE(shared && host.jackpotEfx() == shared);
    ASSERT_EQ(shared->effectWin.size(), 2);
    EXPECT_TRUE(shared->isVisible());
    EXPECT_TRUE(shared->effectWin[0]->isVisible()) << "the fund's look";
    EXPECT_FALSE(shared->effectWin[1]->isVisible());
    EXPECT_TRUE(shared->moneyWin->text().isEmpty()) << "the amount is the floating text's";
    EXPECT_EQ(floating(), QStringList{"+100.030 XU"});
    EXPECT_FALSE(game->effect_Jackpot && game->effect_Jackpot->isVisible()) << "the window's own panel is the draw's";
    stage.run(4s);
    EXPECT_FALSE(shared->isVisible());

    // The same panel now exists from the first win, so this checks that it stays hidden and not
    // that it is missing.
    ended(1714, 201'744);
    stage.run(0.2s);
    EXPECT_FALSE(shared->isVisible()) << "a plain win is no fund";
}

TEST_F(MiniTrenDuoiTest, ALossTellsThePlayerAndAnyEndTakesTheServersBalance)
{
    LogCapture log;
    // Sets the record to the balance the end will name, so that this end brings no money and
    // counts as a loss. The second end names 104,000 against 99,000 and tells none.
    ZODIR::me->gold = 99'000;
    ended(0, 99'000);
    stage.run(0.2s);
    EXPECT_EQ(log.count(QString::fromUtf8(MiniTrenDuoi::lostText)), 1);
    // Money come in meanwhile: no loss to tell, and the balance is still the server's.
    ended(0, 104'000);
    stage.run(0.2s);
    EXPECT_EQ(log.count(QString::fromUtf8(MiniTrenDuoi::lostText)), 1);
    EXPECT_EQ(ZODIR::me->gold, 104'000);
}

TEST_F(MiniTrenDuoiTest, TheCountdownReadsMinutesAndSecondsAndNoneHidesIt)
{
    game->SetTime(75);
    EXPECT_EQ(game->txtTime(), "01:15");
    // 74.5 s are left here and 73.5 s after the next run, which read as 01:14 and 01:13.
    stage.run(0.5s);
    EXPECT_EQ(game->txtTime(), "01:14") << "whole seconds, rounded down";
    stage.run(1s);
    EXPECT_EQ(game->txtTime(), "01:13");
    game->SetTime(0);
    EXPECT_FALSE(game->timeShown());
    EXPECT_EQ(MiniTrenDuoi::clock(0), "00:00");
}

TEST_F(MiniTrenDuoiTest, ACloseMidDrawLeavesRightAfterTheReveal)
{
    drawn(7, 1714, 2400, 1000, 99'000);
    // The click is just noted while the reel turns; the request goes out between 1.8 and 2 s, and
    // the window hides when the type 24 reply arrives.
    game->Close_Click();
    EXPECT_TRUE(game->autoLeave());
    stage.run(1.8s);
    EXPECT_TRUE(sent().isEmpty());
    stage.run(0.2s);
    EXPECT_EQ(sent(), QList<int>{110}) << "the unsubscribe, 1.9 s after the draw";
    respond(110, 0, R"({"type":24,"id":110})");
    EXPECT_FALSE(game->isShow());
}

TEST_F(MiniTrenDuoiTest, AnAceCountTheSlotsCannotHoldLightsNone)
{
    LogCapture log;
    // The card is an ace but the count says 0, so there is no slot to light; the mismatch is
    // logged once.
    drawn(1, 0, 1000, 1000, 99'000, 0);
    stage.run(2s);
    EXPECT_EQ(log.count(QStringLiteral("MiniTrenDuoi: an ace came with 0 aces counted")), 1);
    for (const CardData& slot : game->aceCards())
        EXPECT_EQ(slot.card, 0) << "every slot still covered";
}
