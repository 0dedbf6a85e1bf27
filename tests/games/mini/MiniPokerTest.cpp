/*
 * Drives the mini poker window with hand-written server replies on a stepped clock and checks what
 * it sends, floats and writes to the player's balance. spun plays the server's part, stage.run
 * moves the reels on, and sent reads and empties the list of request codes. Spins, level changes
 * and the unsubscribe all go out under code 98, so a test empties that list before a step whose
 * own request it wants to see.
 */
#include "LogCapture.h"
#include "MiniWindowFixture.h"
#include "mini/MiniPlayShared.h"
#include "minipoker/MiniPoker.h"

namespace {
using namespace mini_window;

// Takes rank and face pairs as the server writes them and passes each through fromWire, so
// handName gets converted cards and not wire ones.
QList<CardData> hand(std::initializer_list<std::pair<int, int>> wire)
{
    QList<CardData> cards;
    for (const auto& [rank, face] : wire)
        cards << MiniPlayShared::fromWire(CardData(rank, face));
    return cards;
}

/// Mini poker's window, subscribed at its first level.
class MiniPokerTest : public MiniWindowFixture {
protected:
    MiniPoker* game = nullptr;

    void SetUp() override
    {
        // open answers the subscription and then drops the frames sent so far, so each test starts
        // with an empty request list.
        game = open<MiniPoker>("MiniPoker", MiniGameWindows::MiniPoker, 98);
        ASSERT_TRUE(game);
        ASSERT_EQ(host.miniPoker().window(), game);
        ASSERT_TRUE(game->isShow());
    }
    // chips is the whole balance after the spin, not a change to it; the win travels apart as
    // winChips. The cards text is spliced in raw and has to be a JSON array. The default holds
    // ranks 1, 1, 12, 12 and 7, which is two pairs.
    void spun(qint64 win, qint64 chips, const QByteArray& cards = R"([{"card":1,"face":1},{"card":1,"face":3},)"
                                                                   R"({"card":12,"face":2},{"card":12,"face":4},{"card":7,"face":2}])")
    {
        respond(98, 0, R"({"type":202,"cards":)" + cards + R"(,"chips":)" + QByteArray::number(chips)
                           + R"(,"winChips":)" + QByteArray::number(win) + R"(,"isWinJackpot":false,"jackpot":100001})");
    }
};
}  // namespace

TEST(MiniPokerHandTest, AHandIsNamedByTheEvaluatorSaveOneAndTwoPairs)
{
    const struct {
        QList<CardData> cards;
        const char* name;
    } table[] = {
        {hand({{1, 1}, {1, 3}, {5, 2}, {9, 4}, {7, 2}}), "Đôi"},
        {hand({{1, 1}, {1, 3}, {12, 2}, {12, 4}, {7, 2}}), "Hai Đôi"},
        {hand({{2, 3}, {6, 3}, {9, 3}, {11, 3}, {13, 3}}), "Thùng"},
        {hand({{6, 1}, {6, 2}, {6, 3}, {9, 4}, {9, 1}}), "Cù Lũ"},
    };
    for (const auto& row : table)
        EXPECT_EQ(MiniPoker::handName(row.cards), QString::fromUtf8(row.name));
}

TEST_F(MiniPokerTest, AWinFloatsItsHandAndAmountAfterTheReelsAndTheBalanceIsTheServersTwoSecondsOn)
{
    game->Spin_Click();
    EXPECT_EQ(sent(), QList<int>{98});
    spun(400, 100'300);
    ASSERT_TRUE(game->isSpin());
    stage.run(3.4s);
    EXPECT_TRUE(floating().isEmpty()) << "nothing floats while the reels run";
    stage.run(0.2s);
    EXPECT_EQ(floating(), (QStringList{"HAI ĐÔI", "+400 XU"}));
    // At 3.6 s the win is on screen while the record still holds the old balance; the new one is
    // found there once the spin has ended.
    EXPECT_EQ(ZODIR::me->gold, 100'000);
    stage.run(1.8s);
    EXPECT_TRUE(game->isSpin()) << "the spin ends 5.5 s after its result";
    stage.run(0.2s);
    EXPECT_FALSE(game->isSpin());
    EXPECT_EQ(ZODIR::me->gold, 100'300);

    // No win: nothing floats, and the spin ends 3.5 s after its result.
    spun(0, 100'200, R"([{"card":2,"face":1},{"card":5,"face":3},{"card":9,"face":2},{"card":11,"face":4},{"card":13,"face":2}])");
    stage.run(3.6s);
    EXPECT_FALSE(game->isSpin());
    EXPECT_EQ(ZODIR::me->gold, 100'200);
    EXPECT_FALSE(floating().contains(QStringLiteral("MẬU THẦU"))) << "a spin without a win names no hand";
}

TEST_F(MiniPokerTest, ACloseMidSpinLeavesOnceItEndsWithNoFurtherAutoSpin)
{
    LogCapture log;
    game->setAutoSpin(true);
    game->Spin_Click();
    spun(0, 99'900);
    // Drops the spin's own 98, which could not be told from the unsubscribe checked further down.
    sent();
    game->Close_Click();
    EXPECT_EQ(log.count(QString::fromUtf8(MiniPoker::leaveLaterText)), 1);
    EXPECT_TRUE(sent().isEmpty());
    stage.run(3.6s);
    EXPECT_EQ(sent(), QList<int>{98}) << "one unsubscribe, and no spin";
    EXPECT_TRUE(game->isShow()) << "the window waits for the answer";
    game->Spin_Click();
    game->SetCurrentBet(1000);
    EXPECT_TRUE(sent().isEmpty()) << "a closing window takes no press";
    respond(98, 0, R"({"type":24,"id":98})");
    EXPECT_FALSE(game->isShow());
    EXPECT_EQ(host.miniPoker().CurrentGame(), LobbyId::NONE);
}

TEST_F(MiniPokerTest, AutoSpinPlaysOnAndAPressMidSpinOnlyTurnsItOff)
{
    LogCapture log;
    game->setAutoSpin(true);
    game->Spin_Click();
    spun(0, 99'900);
    sent();
    stage.run(3.6s);
    EXPECT_EQ(sent(), QList<int>{98}) << "the next spin goes out on its own";
    spun(0, 99'800);
    game->Spin_Click();
    EXPECT_FALSE(game->autoSpin());
    EXPECT_EQ(log.count(QString::fromUtf8(MiniPoker::autoOffText)), 1);
    EXPECT_TRUE(sent().isEmpty());
    stage.run(3.6s);
    EXPECT_TRUE(sent().isEmpty()) << "no further spin";
}

TEST_F(MiniPokerTest, FourCardsTurnNoReelsAndTheBalanceIsTakenAllTheSame)
{
    // No time is run after this reply: the balance is written at once, with no reel end to wait
    // for.
    spun(0, 99'900, R"([{"card":2,"face":1},{"card":5,"face":3},{"card":9,"face":2},{"card":11,"face":4}])");
    EXPECT_FALSE(game->isSpin());
    EXPECT_EQ(ZODIR::me->gold, 99'900);
}

TEST_F(MiniPokerTest, ALevelChangeSubscribesOnceAndAnUnansweredOneLightsTheServersLevelAgain)
{
    game->SetCurrentBet(100);
    EXPECT_TRUE(sent().isEmpty()) << "the level played sends nothing";
    game->SetCurrentBet(1000);
    EXPECT_EQ(sent(), QList<int>{98});
    EXPECT_EQ(game->currentBet(), 1000);
    respond(98, 0, R"({"type":23,"id":98,"jackpot":1000000})");
    game->SetCurrentBet(10000);
    // Drops the request for 10000, which gets no reply. The window then falls back to 1000,
    // confirmed by the type 23 reply above, and not to the 100 it opened with.
    sent();
    run(2.5s);
    EXPECT_EQ(game->currentBet(), 1000) << "the level the server last confirmed";
}
