/*
 * Plays whole Tài Xỉu matches against the window, its bowl and its effects, loaded together from
 * QML, by feeding them the server's notices as JSON. match delivers a notice, respond answers a
 * bet, and stage.run lets the timed steps of the countdown, reveal and end play out. The window,
 * the player's record and the request list carry their state from one step to the next, so the
 * order of steps inside a test matters.
 */
#include "MiniWindowFixture.h"
#include "taixiu/BatDiaTaiXiu.h"
#include "taixiu/EffectManagerTaiXiu.h"
#include "taixiu/MiniTaiXiu.h"

#include <QSignalSpy>

namespace {
using namespace std::chrono_literals;

/// Mini Tài Xỉu's window and its bowl behind the real popup, fed wire bytes as the client hands them on.
class MiniTaiXiuTest : public mini_window::MiniWindowFixture {
protected:
    MiniTaiXiu* game = nullptr;
    BatDiaTaiXiu* bowl = nullptr;
    EffectManagerTaiXiu* fx = nullptr;

    void SetUp() override
    {
        auto me = std::make_shared<UserData>();
        me->gold = 100'000;
        ZODIR::me = me;
        host.AddListener(client.get());
        stage.load("import QtQuick\nimport Halvex.Games\n"
                   "Item { MiniTaiXiu { objectName: \"game\"; batdia: bowl; effects: fx }\n"
                   "  BatDiaTaiXiu { id: bowl; objectName: \"bowl\" }\n"
                   "  EffectManagerTaiXiu { id: fx; objectName: \"fx\"; speedUp: 1; speedLimit: 4 } }\n");
        game = stage.find<MiniTaiXiu>("game");
        bowl = stage.find<BatDiaTaiXiu>("bowl");
        fx = stage.find<EffectManagerTaiXiu>("fx");
        ASSERT_TRUE(game && bowl && fx);
        ASSERT_EQ(host.miniTaiXiu().window(), game) << "the window is its popup's once it exists";
        // Whatever loading and Show sent is cleared right after, so sent() in the tests starts
        // from nothing.
        game->Show();
        link.frames.clear();
    }
    void match(const QByteArray& json) { notify(59, json); }
    // In these notices state 0 leaves betting open and state 1 closes it. chipType 1 is the one
    // the window follows. maxBet and minBet are fixed at 20000 and 15000, which the window shows
    // as the totals on Tài and Xỉu.
    static QByteArray room(int state, int countDown, int chipType = 1)
    {
        return R"("room":{"chipType":)" + QByteArray::number(chipType) + R"(,"state":)" + QByteArray::number(state)
               + R"(,"timeCountDown":)" + QByteArray::number(countDown) + R"(,"maxBet":20000,"minBet":15000,"maxCount":3,"minCount":2})";
    }
    // money is a raw piece of JSON that goes in after the dice, so it must begin with a comma or
    // be empty. Leaving "chip" out of it makes a result that names no balance.
    static QByteArray ended(const QByteArray& faces, int point, const QByteArray& money)
    {
        return R"({"type":3,"matchId":7,)" + room(1, 15) + R"(,"vi":{"faces":)" + faces + R"(,"point":)"
               + QByteArray::number(point) + "}" + money + "}";
    }
};
}  // namespace

TEST_F(MiniTaiXiuTest, AMatchsNoticesMoveTheWindowAsTheServerSaysThem)
{
    // The spy listens from before the first notice, so the count of 1 checked after the second
    // close also shows that the start and the betting update raised no notice of their own.
    QSignalSpy notices(game, &MiniTaiXiu::noticeChanged);
    // The start: the countdown hidden, and 3 s later back at the match's time less those 3 s.
    match(R"({"type":2,"matchId":7,)" + room(0, 50) + "}");
    EXPECT_EQ(game->matchText(), "#7");
    EXPECT_EQ(game->status(), MiniTaiXiu::Start_Math);
    EXPECT_FALSE(bowl->countdownShown());
    EXPECT_FALSE(game->waitingShown()) << "the first notice ends the wait";
    stage.run(3s);
    stage.step();
    EXPECT_TRUE(bowl->countdownShown());
    EXPECT_EQ(bowl->countdownText(), "47");

    match(R"({"type":1,"matchId":7,)" + room(0, 40) + "}");
    EXPECT_EQ(game->allBetTaiText(), "20.000");
    EXPECT_EQ(game->allBetXiuText(), "15.000");
    EXPECT_FALSE(game->betsLocked());

    // The close, told twice: one notice, and the bets stay locked.
    match(R"({"type":1,"matchId":7,)" + room(1, 5) + "}");
    EXPECT_EQ(game->noticeText(), QString::fromUtf8(MiniTaiXiu::closedText));
    EXPECT_EQ(game->status(), MiniTaiXiu::Door_scale);
    EXPECT_TRUE(game->betsLocked());
    match(R"({"type":1,"matchId":7,)" + room(1, 4) + "}");
    EXPECT_EQ(game->status(), MiniTaiXiu::Update_infor);
    EXPECT_TRUE(game->betsLocked());
    EXPECT_EQ(notices.count(), 1);

    // Another chip type moves neither the clock nor the state.
    match(R"({"type":1,"matchId":7,)" + room(0, 30, 2) + "}");
    EXPECT_EQ(game->state(), 1);

    // His bet, then its refund.
    respond(96, 0, R"({"type":214,"pot":1,"total":2000,"totalPot":20000})");
    EXPECT_EQ(game->taiBetedText(), "2.000");
    match(R"({"type":7,"matchId":7,"pot":1,"payback":500})");
    EXPECT_EQ(game->taiBetedText(), "1.500");
    EXPECT_EQ(game->myBetTai(), 1500);
    EXPECT_EQ(game->noticeText(), "Hoàn trả 500 Xu ");

    // The result: the dice, the balance, then the steps of the end from their start.
    match(ended("[4,5,6]", 15, R"(,"chip":115000,"chipChange":15000)"));
    EXPECT_EQ(ZODIR::me->gold, 115'000);
    EXPECT_EQ(bowl->faces(), (QList<int>{4, 5, 6}));
    stage.run(1.6s);
    EXPECT_EQ(game->sideName(), "TÀI");
    EXPECT_TRUE(game->fire());
    stage.run(2s);
    EXPECT_EQ(game->noticeText(), QString::fromUtf8(MiniTaiXiu::nextMatchText));
    ASSERT_FALSE(game->dots().isEmpty());
    EXPECT_TRUE(game->dots().last().toBool());
    EXPECT_TRUE(game->pointShown());
    stage.run(1.7s);
    EXPECT_EQ(game->noticeText(), QString::fromUtf8(MiniTaiXiu::wonText));

    // A result without the balance leaves it; a leave without dice plays no end; a headline is not the match's.
    match(ended("[1,2,3]", 6, R"(,"chipChange":-1000)"));
    EXPECT_EQ(ZODIR::me->gold, 115'000);
    // One that names a balance of 0 is his balance: all of it lost.
    match(ended("[1,2,3]", 6, R"(,"chip":0,"chipChange":-115000)"));
    EXPECT_EQ(ZODIR::me->gold, 0);
    // Lets the end of this match add its dot first, so that the size taken next is a settled one
    // to compare with after the leave.
    stage.run(5s);
    const qsizetype dots = game->dots().size();
    match(R"({"type":6,"matchId":7})");
    stage.run(5s);
    EXPECT_EQ(game->dots().size(), dots);
    EXPECT_FALSE(game->isSub());
    EXPECT_EQ(host.miniTaiXiu().CurrentGame(), LobbyId::NONE);
    // A headline carries no matchId and the empty notice after it carries nothing at all; neither
    // may wipe the match number on show.
    match(R"({"type":9,"content":"Chúc mừng"})");
    EXPECT_EQ(game->matchText(), "#7");
    match(QByteArray());
    EXPECT_EQ(game->matchText(), "#7");
}

TEST_F(MiniTaiXiuTest, APendingBetStaysOnOneSideWithinTheGoldAndIsSentOnlyFromTheMinimum)
{
    // A tap adds the whole stake while the pending sum is still below the gold. With 5,000 gold
    // and a stake of 10,000 the first tap gives 10,000, and the second finds the gold already
    // passed. The smallest bet that goes out is 1,000: that row is sent, and the one with 999 is
    // answered by a notice.
    const struct {
        const char* what;
        qint64 gold;
        QString stake;
        QList<int> taps;
        qint64 pending;
        QString tai, xiu;
        QString notice;  // empty: the bet is sent
    } cases[] = {
        {"two taps on Tài", 100'000, "10000", {1, 1}, 20'000, "20.000", "Đặt cửa", {}},
        {"a stake past the gold: the first tap adds it, the next not", 5000, "10000", {0, 0}, 10'000, "Đặt cửa", "10.000", {}},
        {"Xỉu pending: a tap on Tài adds nothing", 100'000, "1000", {0, 1}, 1000, "Đặt cửa", "1.000", {}},
        {"no side chosen", 100'000, "1000", {}, 0, "Đặt cửa", "Đặt cửa", "Bạn chưa chọn cửa đặt!"},
        {"one below the minimum", 100'000, "999", {1}, 999, "999", "Đặt cửa", "Số xu tối thiểu để đặt là 1.000 Xu!"},
    };
    for (const auto& c : cases) {
        game->ClearBet();
        ZODIR::me->gold = c.gold;
        game->SetBetsInput(c.stake);
        for (const int pot : c.taps)
            game->AddBet(pot);
        EXPECT_EQ(game->moneyBets(), c.pending) << c.what;
        EXPECT_EQ(game->taiPending(), c.tai) << c.what;
        EXPECT_EQ(game->xiuPending(), c.xiu) << c.what;
        game->SubmitBets();
        // sent() empties the list as it reads it, so each case sees its own request and none from
        // the case before.
        EXPECT_EQ(sent(), c.notice.isEmpty() ? QList<int>{96} : QList<int>{}) << c.what;
        if (!c.notice.isEmpty()) {
            EXPECT_EQ(game->noticeText(), c.notice) << c.what;
        } else {
            // Refused, so that the next case's bet is not held behind this one's wait.
            respond(96, 23, R"({"type":214})");
        }
        stage.run(1.6s);
    }

    // All-in with more gold than a bet carries stakes what it holds, and taps never wrap.
    game->ClearBet();
    // Three billion is more than a signed 32-bit number holds (2,147,483,647). The stake is cut to
    // largestBet, and two taps end at that same amount, not at twice it.
    ZODIR::me->gold = 3'000'000'000;
    game->SetAllIn();
    EXPECT_EQ(game->currentBetValue(), MiniTaiXiu::largestBet);
    game->AddBet(1);
    game->AddBet(1);
    EXPECT_EQ(game->moneyBets(), MiniTaiXiu::largestBet);

    // Closed with no confirmed bet it leaves; with one it stays subscribed.
    game->Close_Click();
    EXPECT_EQ(sent(), QList<int>{96});
    respond(96, 0, R"({"type":214,"pot":0,"total":5000,"totalPot":5000})");
    game->Show();
    game->Close_Click();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_FALSE(game->isShow());
}

TEST_F(MiniTaiXiuTest, TheBowlCountsDownItsLastSecondsAndTheStripKeepsTwenty)
{
    QSignalSpy beats(bowl, &BatDiaTaiXiu::countDownBeat);
    QStringList atBeats;
    // The spy counts the beats but cannot tell what was on show, so this reads the text while the
    // signal is being sent. With 6.5 s left it still says 7.
    QObject::connect(bowl, &BatDiaTaiXiu::countDownBeat, bowl, [&] { atBeats << bowl->countdownText(); });
    // The countdown shows for more than one second: exactly 1 hides it and 1.01 shows it.
    bowl->SetTime(1);
    EXPECT_FALSE(bowl->countdownShown());
    bowl->SetTime(1.01);
    EXPECT_TRUE(bowl->countdownShown());
    bowl->SetTime(10);
    stage.run(3.4s);
    EXPECT_EQ(bowl->countdownText(), "7");
    stage.run(0.2s);
    EXPECT_EQ(beats.count(), 1) << "the beat at 6.5 s left";
    EXPECT_EQ(atBeats, QStringList{"7"}) << "the number keeps its text on a beat";
    stage.run(7s);
    EXPECT_EQ(beats.count(), 7);
    beats.clear();
    bowl->SetTime(5);
    stage.run(5.2s);
    EXPECT_EQ(beats.count(), 1) << "a short countdown beats once, at its end";

    // Sums 10 and 11, and a strip that holds 20.
    const struct {
        QByteArray faces;
        int point;
        bool tai;
    } throws[] = {{"[4,4,2]", 10, false}, {"[5,4,2]", 11, true}};
    // Even turns throw 10, which is Xỉu, and odd turns 11, which is Tài, the two sums on either
    // side of the border. Running 4 s gets past the 3.6 s by which a result has its dot. After 22
    // results the strip holds 20, with the newest last.
    for (int i = 0; i < 22; ++i) {
        const auto& t = throws[i % 2];
        match(ended(t.faces, t.point, R"(,"chip":100000)"));
        stage.run(4s);
        EXPECT_EQ(game->dots().last().toBool(), t.tai) << t.point;
        EXPECT_EQ(game->sideName(), QString::fromUtf8(t.tai ? "TÀI" : "XỈU"));
    }
    EXPECT_EQ(game->dots().size(), 20);
}

TEST_F(MiniTaiXiuTest, TheSqueezeRevealsOnceAndTheLatestNoticeKeepsItsTime)
{
    // With the squeeze switched on, the result comes under a cover and the side is not named until
    // ShowResult takes the cover away.
    game->ButtonAnima_Nan();
    ASSERT_TRUE(game->isOpenNan());
    match(R"({"type":1,"matchId":8,)" + room(1, 5) + "}");
    match(ended("[6,5,1]", 12, R"(,"chip":100000,"chipChange":0)"));
    EXPECT_TRUE(game->coverShown());
    EXPECT_EQ(bowl->getPoint(), 12);
    stage.run(1s);
    EXPECT_TRUE(game->sideName().isEmpty()) << "the dice wait under the cover";
    game->ShowResult();
    EXPECT_FALSE(game->coverShown());
    // Long enough for the cover's own timer to run out; a second reveal would leave two dots for
    // one match.
    stage.run(13s);
    EXPECT_EQ(game->dots().size(), 1) << "dragged off, the cover's timer reveals nothing more";

    // The first notice would end at 3 s. The second comes at 2 s and lasts 4 s, so it must still
    // be there at 3.5 s and be gone at 6.5 s.
    game->Notification("một", 3);
    stage.run(2s);
    game->Notification("hai", 4);
    stage.run(1.5s);
    EXPECT_TRUE(game->noticeShown()) << "the first notice's wait no longer ends the second";
    stage.run(3s);
    EXPECT_FALSE(game->noticeShown());
}

TEST_F(MiniTaiXiuTest, WhileBettingIsClosedTheRingSlowsToItsLimitAndTheButtonsStayLocked)
{
    match(R"({"type":2,"matchId":9,)" + room(0, 50) + "}");
    // The starting duration is read here and not written as a number, so the later checks hold for
    // whatever the effect begins with.
    const double start = fx->turnDuration();
    match(R"({"type":1,"matchId":9,)" + room(1, 5) + "}");
    EXPECT_TRUE(fx->iconCancua());
    stage.run(1s);
    // speedUp is 1 in the scene, so each second of closed betting adds one second to a turn, until
    // speedLimit holds it at 4. A longer turn is a slower ring.
    EXPECT_NEAR(fx->turnDuration(), start + 1, 0.1);
    match(R"({"type":1,"matchId":9,)" + room(1, 4) + "}");
    EXPECT_TRUE(game->betsLocked()) << "the closed-betting icon keeps them locked";
    stage.run(5s);
    EXPECT_DOUBLE_EQ(fx->turnDuration(), 4);
    // The result hides the closed-betting effect; the reveal ends with the dice shown.
    match(ended("[2,2,2]", 6, R"(,"chip":100000)"));
    EXPECT_FALSE(fx->effectAfter());
    EXPECT_TRUE(fx->revealing());
    // Called by hand in place of the animation's end, which is the point where the dice take their
    // place in the window.
    fx->ResultXingau();
    EXPECT_TRUE(game->diceShown());
    // The next match's start undoes both: the ring is back at its first speed and the old dice are
    // gone.
    match(R"({"type":2,"matchId":10,)" + room(0, 50) + "}");
    EXPECT_DOUBLE_EQ(fx->turnDuration(), start);
    EXPECT_FALSE(game->diceShown());
}
