/*
 * Tests the lucky spin's logic by calling its methods directly, with no scene behind it. Replies
 * built by played go into StartMatch, which finishes at once while the window is hidden but leaves
 * it spinning once Show was called, until SpinDone. The results are read from ZODIR::me, the
 * captured log and the frames on the link.
 */
#include "../../net/dispatch/DispatchFixture.h"
#include "LogCapture.h"
#include "ZODIR.h"
#include "mini/MiniGames.h"
#include "mini/MiniSpin.h"

namespace {
/// The lucky spin with no parts on screen: what it sends, says and leaves in the player's record.
class MiniSpinTest : public DispatchFixture {
protected:
    MiniGames host;
    MiniSpin spin;

    void SetUp() override
    {
        auto me = std::make_shared<UserData>();
        me->gold = 40'000;
        me->koin = 7;
        ZODIR::me = me;
        host.setMiniSpin(&spin);
    }
    // ZODIR::me is shared by the whole program, so it is emptied here to keep this player out of
    // the next test.
    void TearDown() override { ZODIR::me.reset(); }
    QList<int> sentCodes()
    {
        QList<int> codes;
        for (const QByteArray& frame : link.frames)
            codes << wireCode(frame);
        link.frames.clear();
        return codes;
    }
    // An empty optional stands for a reply that leaves that balance out, which is not the same as
    // a balance of 0.
    static Mini_RootData played(std::optional<qint64> gold, std::optional<qint64> koin)
    {
        Mini_RootData data;
        data.type = 202;
        data.gold = gold;
        data.koin = koin;
        data.vi.largFace = 3;
        data.vi.smallFace = 2;
        return data;
    }
};
}  // namespace

TEST_F(MiniSpinTest, ASpinPlayedAwayWritesOnlyTheBalancesItsReplyGivesAndFloatsNoCost)
{
    // The cases run in order on one player, so each starts from what the last one left: gold goes
    // 40,000, 52,000, 31,000 and stays, while koin goes from 7 to 9 and stays.
    const struct {
        const char* what;
        std::optional<qint64> gold, koin;
        qint64 goldAfter, koinAfter;
    } cases[] = {
        {"both given", 52'000, 9, 52'000, 9},
        {"gold alone: the koin stays", 31'000, std::nullopt, 31'000, 9},
        {"none given: both stay", std::nullopt, std::nullopt, 31'000, 9},
    };
    for (const auto& c : cases) {
        spin.StartMatch(played(c.gold, c.koin));
        EXPECT_FALSE(spin.isSpin()) << c.what << ": a hidden window is done at once";
        EXPECT_EQ(ZODIR::me->gold, c.goldAfter) << c.what;
        EXPECT_EQ(ZODIR::me->koin, c.koinAfter) << c.what;
    }
    EXPECT_TRUE(host.textsShown().isEmpty());
}

TEST_F(MiniSpinTest, WhileItSpinsASecondSpinIsRefusedAndACloseWaitsForTheEnd)
{
    LogCapture log;
    spin.Show();
    spin.Spin_Click();
    EXPECT_EQ(sentCodes(), QList<int>{97});
    // The reply to the spin; with nothing on screen to turn, the window waits for the result.
    spin.StartMatch(played(45'000, std::nullopt));
    ASSERT_TRUE(spin.isSpin());
    spin.Spin_Click();
    spin.Close_Click();
    // Neither the refused spin nor the postponed close has sent a frame; each left one line in the
    // log instead.
    EXPECT_TRUE(sentCodes().isEmpty());
    EXPECT_TRUE(spin.autoLeave());
    EXPECT_TRUE(spin.isShow());
    EXPECT_EQ(log.count(QString::fromUtf8(MiniSpin::busyText)), 1);
    EXPECT_EQ(log.count(QString::fromUtf8(MiniSpin::leaveLaterText)), 1);

    spin.SpinDone(45'000, std::nullopt);
    EXPECT_EQ(sentCodes(), QList<int>{97}) << "the close it waited for leaves the game";
    EXPECT_FALSE(spin.isShow());
    EXPECT_FALSE(spin.autoLeave());
}
