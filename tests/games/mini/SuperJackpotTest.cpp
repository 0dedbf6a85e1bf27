/*
 * Drives the super jackpot's widgets from the wire: tests push replies and notices in through
 * respond() and notify(), then read texts off the widgets and requests out of link.frames. The
 * helpers of SuperJackpotTest write the JSON for funds, joins and plays. Countdowns and reels move
 * on through stage.step() and stage.run(). A play needs a join before it, and link.frames is
 * cleared where a test wants to count requests from that point on. FundBoardMadeLater has a scene
 * of its own, in which replies arrive before the visible board exists.
 */
#include "../../net/dispatch/DispatchFixture.h"
#include "SceneFixture.h"
#include "jackpot/ManagerAnimaResultFromSuperJackpot.h"
#include "jackpot/ManagerJackpotSuperBig.h"
#include "jackpot/ManagerNotifiJackPotAllMain.h"
#include "jackpot/ManagerUserTicket.h"
#include "jackpot/MinigameSuperJackpot.h"
#include "jackpot/RunXiNgauToResultSuperJack.h"
#include "menu/ManagerUIViewButton.h"
#include "ScreenHolder.h"
#include "widgets/Label.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace std::chrono_literals;

namespace {
// An empty TestBody makes the gtest fixture a concrete class, so it can be a plain member of
// another fixture. The using lines make its helpers callable from there.
struct Stage : SceneFixture {
    void TestBody() override {}
    using SceneFixture::find;
    using SceneFixture::load;
    using SceneFixture::run;
    using SceneFixture::step;
};

/// The fund board, the lobby's ticker and the super jackpot's window in a hidden scene, fed the server's
/// replies as wire bytes.
class SuperJackpotTest : public DispatchFixture {
protected:
    Stage stage;
    ManagerJackpotSuperBig* board = nullptr;
    ManagerUserTicket* marks = nullptr;
    MinigameSuperJackpot* window = nullptr;
    ManagerAnimaResultFromSuperJackpot* runner = nullptr;
    RunXiNgauToResultSuperJack* reel = nullptr;
    ManagerNotifiJackPotAllMain* ticker = nullptr;
    QQuickItem* lobby = nullptr;

    void SetUp() override
    {
        // r0 is the reel measured on its own: 90 of face height and 6 of spacing make a pitch of
        // 96. The ticker sits in an invisible item so that it stays silent until showLobby(), and
        // its interval of 6 seconds differs from the next of the replies, so the two can be told
        // apart.
        stage.load("import QtQuick\nimport Halvex.Games\n"
                   "Item { ManagerJackpotSuperBig { objectName: \"board\"; userTicket: marks }\n"
                   "  ManagerUserTicket { id: marks; objectName: \"marks\" }\n"
                   "  MinigameSuperJackpot { objectName: \"window\"; runner: runner }\n"
                   "  ManagerAnimaResultFromSuperJackpot { id: runner; objectName: \"runner\"; reels: [r0, r1, r2] }\n"
                   "  RunXiNgauToResultSuperJack { id: r0; objectName: \"reel\"; faceHeight: 90; spacing: 6 }\n"
                   "  RunXiNgauToResultSuperJack { id: r1 }\n"
                   "  RunXiNgauToResultSuperJack { id: r2; speedMove: 12 }\n"
                   "  Item { objectName: \"lobby\"; visible: false\n"
                   "    ManagerNotifiJackPotAllMain { objectName: \"ticker\"; timeSendMess: 6 } } }\n");
        board = stage.find<ManagerJackpotSuperBig>("board");
        marks = stage.find<ManagerUserTicket>("marks");
        window = stage.find<MinigameSuperJackpot>("window");
        runner = stage.find<ManagerAnimaResultFromSuperJackpot>("runner");
        reel = stage.find<RunXiNgauToResultSuperJack>("reel");
        ticker = stage.find<ManagerNotifiJackPotAllMain>("ticker");
        lobby = stage.find<QQuickItem>("lobby");
        // A failed ASSERT in SetUp keeps gtest from running the test body, so the tests can use
        // these pointers unchecked.
        ASSERT_TRUE(board && marks && window && runner && reel && ticker && lobby);
        stage.step();
        // givingGoldFee is static and outlives a test, so it is reset here; a fee read later then
        // comes from the test's own reply. Frames sent while the scene came up are dropped as
        // well.
        ManagerJackpotSuperBig::givingGoldFee = 0;
        link.frames.clear();
    }
    static QJsonObject bodyOf(const QByteArray& frame) { return QJsonDocument::fromJson(payloadText(frame)).object(); }
    void jackpot(const QByteArray& json) { respond(122, 0, json); }
    // The two funds at 100 and the count time vary; the tickets stay at 2, 0 and 5. The reply
    // names two zones and no more, which lets a test check that the rows of other zones are
    // absent.
    void funds(qint64 superFund, qint64 slotFund, int next = 10)
    {
        respond(115, 0,
                R"({"type":0,"next":)" + QByteArray::number(next) + R"(,"zones":{"SIEUHUTHANTAI":{"fund_100":)"
                    + QByteArray::number(superFund) + R"(,"fund_1k":10000000,"fund_10k":100000000},"SLOT":{"fund_100":)"
                    + QByteArray::number(slotFund)
                    + R"(}},"superJarTicketOfUser":{"bet_100":2,"bet_1k":0,"bet_10k":5},"givingGoldFee":0.05})");
    }
    /// A reply with the super jackpot's funds, mini poker's and Trên Dưới's, and no slot's.
    void zoneFunds(qint64 poker10k, int next = 4)
    {
        // Trên Dưới's fund at 100 is 100010 against mini poker's 100000, so a swap of the two rows
        // would show. Of the funds, mini poker's at 10k is the one that varies.
        respond(115, 0,
                R"({"type":0,"next":)" + QByteArray::number(next)
                    + R"(,"zones":{"SIEUHUTHANTAI":{"fund_100":1000000,"fund_1k":10000000,"fund_10k":100000000},)"
                      R"("MINI_POKER":{"fund_100":100000,"fund_1k":1000000,"fund_10k":)"
                    + QByteArray::number(poker10k)
                    + R"(},"CAOTHAP":{"fund_100":100010,"fund_1k":1000000,"fund_10k":10000000}},)"
                      R"("superJarTicketOfUser":{"bet_100":0,"bet_1k":0,"bet_10k":0},"givingGoldFee":0.05})");
    }
    /// The lobby the ticker stands on comes into view.
    void showLobby()
    {
        lobby->setVisible(true);
        stage.step();
    }
    int asks() const
    {
        return int(std::ranges::count_if(link.frames, [](const QByteArray& frame) { return wireCode(frame) == 115; }));
    }
    /// Opens the window at 100 and joins it, with the fund and tickets given.
    void joined(qint64 bet = 100)
    {
        // The reply of type 23 sets the level played; Open() alone does not. The frames are
        // cleared last, so the next one seen comes from what the test does after joining.
        window->Open();
        jackpot(R"({"type":23,"bet":)" + QByteArray::number(bet)
                + R"(,"data":{"jackpot":1000000,"bet_100":2,"bet_1k":1,"bet_10k":0}})");
        link.frames.clear();
    }
    // Writes the server's answer to a play. Whatever the bet, it reports 1 ticket left, where
    // joined() gave 2 at level 100, so the change of count can be seen.
    void played(bool won, qint64 bet = 100, const char* faces = "6,6,6")
    {
        jackpot(R"({"type":202,"bet":)" + QByteArray::number(bet) + R"(,"data":{"faces":")" + faces
                + R"(","winning_amount":1000100,"new_gold":1100100,"new_ticket":1,"new_fund":1000000,"jackpot":)"
                + (won ? "true" : "false") + "}}");
    }
};
}  // namespace

TEST_F(SuperJackpotTest, ATicketWonLightsItsLevelAndWritesItsCount)
{
    // The bet chooses the level: 1000 is column 1, so the 7 of bet_1k is written there in rows 8
    // and 9, while the 3 of bet_100 is not written to column 0.
    notify(75, R"({"bet":1000,"message":"","statistic":{"bet_100":3,"bet_1k":7,"bet_10k":1}})");
    EXPECT_TRUE(marks->isMarked(1));
    EXPECT_FALSE(marks->isMarked(0));
    EXPECT_EQ(board->text(8, 1), QStringLiteral("7"));
    EXPECT_EQ(board->text(9, 1), QStringLiteral("7"));
    EXPECT_EQ(board->text(8, 0), QString());
    // Another level only plays the effect.
    notify(75, R"({"bet":500,"message":"","statistic":{"bet_100":9,"bet_1k":9,"bet_10k":9}})");
    // One ticket at 1000 gives the same 2 in FundBoardMadeLater's test, so the notice at 500 added
    // no mark.
    EXPECT_EQ(marks->marked(), 2);
    EXPECT_EQ(board->text(8, 0), QString());
}

TEST_F(SuperJackpotTest, ABoardNeverShownYetHearsATicketWon)
{
    // A second board, hidden from its start as the lobby's is until its button is tapped.
    Stage closed;
    closed.load("import QtQuick\nimport Halvex.Games\n"
                "Item { Item { visible: false; ManagerJackpotSuperBig { objectName: \"board\" } } }\n");
    auto* hidden = closed.find<ManagerJackpotSuperBig>("board");
    ASSERT_TRUE(hidden);
    closed.step();
    notify(75, R"({"bet":100,"message":"","statistic":{"bet_100":1,"bet_1k":0,"bet_10k":0}})");
    EXPECT_EQ(hidden->text(8, 0), QStringLiteral("1"));
    EXPECT_TRUE(marks->isMarked(0));
}

TEST_F(SuperJackpotTest, TheFirstFundsFillTheBoardAndLaterOnesCountOverTheirTime)
{
    board->setShown(true);
    funds(1'000'000, 200'000);
    EXPECT_EQ(board->text(ManagerJackpotSuperBig::SIEUHUTHANTAI, 0), QStringLiteral("1.000.000"));
    EXPECT_EQ(board->text(ManagerJackpotSuperBig::SLOT, 0), QStringLiteral("200.000")) << "the reported figure at once";
    EXPECT_EQ(board->text(8, 2), QStringLiteral("5"));
    EXPECT_FLOAT_EQ(ManagerJackpotSuperBig::givingGoldFee, 0.05f);
    ASSERT_TRUE(board->itemTicket);
    EXPECT_EQ(board->itemTicket->bet_100, 2);
    for (const int absent : {int(ManagerJackpotSuperBig::TAIXIU), int(ManagerJackpotSuperBig::LOTTERY),
                             int(ManagerJackpotSuperBig::MINI_POKER), int(ManagerJackpotSuperBig::SLOT8)})
        EXPECT_FALSE(board->isPresent(absent)) << absent;
    EXPECT_TRUE(board->isPresent(ManagerJackpotSuperBig::SLOT));

    // While shown it asks again after the server's count time.
    stage.run(Seconds(9.9));
    EXPECT_TRUE(link.frames.isEmpty());
    stage.run(Seconds(0.2));
    ASSERT_EQ(link.frames.size(), 1);
    EXPECT_EQ(wireCode(link.frames.last()), 115);

    // The next figures are counted to from what shows, over `next` seconds.
    funds(1'000'400, 200'000, 4);
    stage.run(Seconds(2));
    // The text groups its digits with dots, which must go before the number is read. The strict
    // bounds ask only that the count is under way at 2 of its 4 seconds, not for an exact value.
    const qint64 halfway = board->text(0, 0).remove('.').toLongLong();
    EXPECT_GT(halfway, 1'000'000);
    EXPECT_LT(halfway, 1'000'400);
    stage.run(Seconds(2.1));
    EXPECT_EQ(board->text(0, 0), QStringLiteral("1.000.400"));

    // Hidden, it asks no more.
    board->setShown(false);
    link.frames.clear();
    // Five seconds is longer than the last next of 4, so a board still asking would have sent a
    // frame by then.
    stage.run(Seconds(5));
    EXPECT_TRUE(link.frames.isEmpty());

    // Opened again, the reply to its opening shows at once, whatever came while it was hidden.
    funds(1'000'800, 200'000, 4);
    board->setShown(true);
    // No time passes before the check, so a count over 4 seconds would still show an older figure.
    // The full 2.000.000 means the board set it outright.
    funds(2'000'000, 200'000, 4);
    EXPECT_EQ(board->text(ManagerJackpotSuperBig::SIEUHUTHANTAI, 0), QStringLiteral("2.000.000"));
}

TEST_F(SuperJackpotTest, APlayWaitsForTheJoinAndTheJoinedLevelIsLit)
{
    // Style 2 is lit first, so that the move to 1 has to come from the join at 1000. The bet
    // Play() sends is the joined one too.
    window->ChangeStyle(2);
    window->Open();
    EXPECT_EQ(window->lit(), 2);
    window->Play();
    EXPECT_TRUE(link.frames.isEmpty()) << "no level before the join";
    jackpot(R"({"type":23,"bet":1000,"data":{"jackpot":10000000,"bet_100":2,"bet_1k":1,"bet_10k":0}})");
    EXPECT_EQ(window->lit(), 1);
    EXPECT_EQ(window->labels(), (QStringList{"10.000.000", "2", "1", "0"}));
    window->Play();
    ASSERT_EQ(link.frames.size(), 1);
    EXPECT_EQ(bodyOf(link.frames.last()).value("type").toInt(), 202);
    EXPECT_EQ(bodyOf(link.frames.last()).value("bet").toInt(), 1000);
    window->Play();
    EXPECT_EQ(link.frames.size(), 1) << "locked until the panel or the message";
}

TEST_F(SuperJackpotTest, ThePanelShowsOneAndAHalfSecondsAfterTheThirdReel)
{
    joined();
    window->Play();
    played(true);
    stage.step();
    // The win's text and the ticket counts are set while the reels still roll; the panel itself
    // has to wait for them.
    EXPECT_EQ(window->winText(), QStringLiteral("1.000.100"));
    EXPECT_EQ(window->labels()[1], QStringLiteral("1"));
    EXPECT_EQ(board->text(8, 0), QStringLiteral("1"));
    const auto reels = runner->runXiNgauToResultSuperJacks;
    // Both loops draw on this one budget, so a reel that never stops ends the loop instead of
    // hanging the test. Running out in the first loop leaves stepped at 2001, which the ASSERT_LT
    // after it catches.
    int stepped = 0;
    while (runner->finished() < 2 && stepped++ < 2000)
        stage.step();
    ASSERT_LT(stepped, 2000);
    EXPECT_FALSE(window->winShown()) << "two reels stopped";
    while (std::ranges::any_of(reels, [](auto* r) { return r->rolling(); }) && stepped++ < 2000)
        stage.step();
    // 1.4 and then 0.2 seconds straddle the pause of one and a half: the panel is hidden and play
    // locked at 1.4, and both have changed at 1.6.
    stage.run(Seconds(1.4));
    EXPECT_FALSE(window->winShown());
    EXPECT_TRUE(window->playLocked());
    stage.run(Seconds(0.2));
    EXPECT_TRUE(window->winShown());
    EXPECT_EQ(window->winLook(), 0) << "the jackpot's look of level 100";
    EXPECT_EQ(window->labels()[0], QStringLiteral("1.000.000"));
    EXPECT_FALSE(window->playLocked());
    for (auto* r : reels)
        EXPECT_EQ(r->shownFace(), 6);
}

TEST_F(SuperJackpotTest, AWinLooksByItsLevelAndARefusalRollsNothing)
{
    // Looks 0 to 2 follow the jackpot's level, and 3 is the win at 1000 that is no jackpot. A bet
    // of 500 matches no level and falls back to look 0.
    const struct {
        bool jackpot;
        qint64 bet;
        int look;
    } cases[] = {{true, 1000, 1}, {true, 10000, 2}, {false, 1000, 3}, {true, 500, 0}};
    for (const auto& c : cases) {
        // 500 is no level, so that case joins at 100 and the play's reply alone carries 500.
        joined(c.bet == 500 ? 100 : c.bet);
        window->Play();
        played(c.jackpot, c.bet, "2,5,6");
        stage.run(Seconds(12));
        EXPECT_TRUE(window->winShown()) << c.bet;
        EXPECT_EQ(window->winLook(), c.look) << c.bet << " " << c.jackpot;
        window->closeGame();
    }
    EXPECT_EQ(board->text(8, 2), QStringLiteral("1")) << "a jackpot at 10.000 writes its tickets";

    joined();
    window->Play();
    // A refusal has a desc and no data. It must free the play lock as well, or the Play() further
    // down would be ignored.
    jackpot(R"({"type":202,"bet":100,"desc":"Bạn không còn vé ở mức này"})");
    EXPECT_FALSE(runner->runXiNgauToResultSuperJacks[0]->rolling());
    EXPECT_FALSE(window->playLocked());
    // Faces that are not three dice roll nothing either.
    window->Play();
    played(false, 100, "2,9");
    stage.step();
    EXPECT_FALSE(runner->runXiNgauToResultSuperJacks[0]->rolling());
    EXPECT_FALSE(window->playLocked());
}

TEST_F(SuperJackpotTest, ListsNameTheirLevel)
{
    joined();
    window->OpenHistory();
    EXPECT_EQ(bodyOf(link.frames.last()).value("type").toInt(), 221);
    // The reply's bet names the level: 10000 gives Phát Tài and, further down, 500 gives the
    // literal text null. The faces 2,5,2 become a list of three.
    jackpot(R"({"type":221,"bet":10000,"data":{"history":[{"date":"10:00 31/12/2026","username":"lan","winning_amount":2000,"faces":"2,5,2"}]}})");
    ASSERT_EQ(window->rows().size(), 1);
    const QVariantMap row = window->rows()[0].toMap();
    EXPECT_EQ(row["level"].toString(), QStringLiteral("Phát Tài"));
    EXPECT_EQ(row["amount"].toString(), QStringLiteral("2.000"));
    EXPECT_EQ(row["faces"].toList().size(), 3);
    EXPECT_TRUE(window->listLocked());
    // The list lock is still on after the first reply, so time has to pass before OpenRating()
    // asks for the second list.
    stage.run(Seconds(2.1));
    window->OpenRating();
    jackpot(R"({"type":223,"bet":500,"data":{"rank_table":[{"date":"d","user_id":1,"fullname":"Lan","faces":"6,6,6","winning_amount":5}]}})");
    EXPECT_EQ(window->rows()[0].toMap()["level"].toString(), QStringLiteral("null"));
    EXPECT_EQ(window->rows()[0].toMap()["name"].toString(), QStringLiteral("Lan"));
}

TEST_F(SuperJackpotTest, AReelTravelsToItsFaceAndJumpsBackACopyShort)
{
    bool done = false;
    // done is captured by reference, so each run has to finish before the test returns; the loops
    // below wait for that.
    reel->Run(4, [&] { done = true; });
    // From position 0 the reel travels 15 pitches of 96, to -1440. Faces repeat every six, so
    // index 15 shows the same face as index 3, which is face 4.
    EXPECT_EQ(reel->travel(), 15);
    while (!done)
        stage.step();
    EXPECT_EQ(reel->shownFace(), 4);
    EXPECT_DOUBLE_EQ(reel->position(), -96.0 * 15);
    done = false;
    reel->Run(2, [&] { done = true; });
    EXPECT_EQ(reel->travel(), 10) << "6 × 3 + 2 − 4 − 6";
    // Before it rolls, the reel moves from index 15 to 3, twelve faces or two full turns back, so
    // the face in view stays the same. From there it travels 10 to index 13, which shows face 2.
    EXPECT_DOUBLE_EQ(reel->position(), -96.0 * 3) << "the same face, a copy short of the strip";
    while (!done)
        stage.step();
    EXPECT_DOUBLE_EQ(reel->position(), -96.0 * 13);
    EXPECT_EQ(reel->shownFace(), 2);
}

TEST_F(SuperJackpotTest, TheLobbysButtonsOpenTheWindowAndTheFundPanel)
{
    ManagerUIViewButton buttons;
    buttons.OpenGameminiSuperJackpot(1000);
    EXPECT_TRUE(window->isOpen());
    EXPECT_EQ(window->style(), 1);
    buttons.OpenGameminiSuperJackpot(500);
    EXPECT_EQ(window->style(), 1) << "another bet keeps the look";
    buttons.JoinRoomSuperJackpot(1000);
    EXPECT_EQ(bodyOf(link.frames.last()).value("type").toInt(), 23);

    buttons.OpenTopFund(100);
    EXPECT_EQ(wireCode(link.frames.last()), 115);
    // The open flag is static and may have been left either way, so the test records it and
    // compares against that. Two toggles bring it back.
    const bool open = buttons.topFundOpen();
    buttons.OpenPopupTopFund();
    EXPECT_NE(buttons.topFundOpen(), open);
    EXPECT_EQ(ManagerUIViewButton::isOpenTopFund, buttons.topFundOpen());
    buttons.OpenPopupTopFund();
    EXPECT_EQ(buttons.topFundOpen(), open);
    EXPECT_EQ(ManagerUIViewButton::isOpenTopFund, open);
    buttons.OnEnableTopFund();
    EXPECT_EQ(buttons.topFundAnimated(), open);
    // The static outlives this test, so it is left at true for the ones that run after it.
    ManagerUIViewButton::isOpenTopFund = true;
}

TEST_F(SuperJackpotTest, TheCardMiniGamesZonesFillTheirRowsOnTheTickerAndTheBoard)
{
    // A ticker out of view hears no funds, so the lobby has to be shown before the reply comes.
    showLobby();
    zoneFunds(10'000'000);
    using Row = ManagerJackpotSuperBig::Row;
    const struct {
        Row row;
        const char* texts[3];
    } shown[] = {{Row::SIEUHUTHANTAI, {"1.000.000", "10.000.000", "100.000.000"}},
                 {Row::MINI_POKER, {"100.000", "1.000.000", "10.000.000"}},
                 {Row::CAOTHAP, {"100.010", "1.000.000", "10.000.000"}}};
    for (const auto& [row, texts] : shown)
        for (int level = 0; level < 3; ++level) {
            EXPECT_EQ(ticker->text(row, level), QString::fromUtf8(texts[level])) << row << " " << level;
            EXPECT_EQ(board->text(row, level), QString::fromUtf8(texts[level])) << row << " " << level;
        }
    for (const Row absent : {Row::SLOT, Row::TAIXIU, Row::LOTTERY, Row::SLOT8}) {
        EXPECT_FALSE(ticker->isPresent(absent)) << absent;
        EXPECT_FALSE(board->isPresent(absent)) << absent;
    }
    EXPECT_FALSE(ticker->isPresent(8)) << "the tickets are the board's, not the ticker's";
    EXPECT_EQ(ticker->nameOf(Row::CAOTHAP), QStringLiteral("Cao Thấp"));
}

TEST_F(SuperJackpotTest, TheTickerAsksWhileShownAndCountsFromWhatItShows)
{
    showLobby();
    EXPECT_EQ(asks(), 1) << "shown, it asks at once";
    zoneFunds(10'000'000);
    link.frames.clear();

    // Later figures are counted to from what shows over the reply's `next` seconds.
    zoneFunds(10'000'400, 4);
    EXPECT_EQ(ticker->text(ManagerJackpotSuperBig::MINI_POKER, 2), QStringLiteral("10.000.000"));
    stage.run(Seconds(2));
    const qint64 halfway = ticker->text(ManagerJackpotSuperBig::MINI_POKER, 2).remove('.').toLongLong();
    EXPECT_GT(halfway, 10'000'000);
    EXPECT_LT(halfway, 10'000'400);
    // At 4.1 seconds the count of 4 is over, yet the ticker has asked for nothing: its interval is
    // its own timeSendMess of 6, not the reply's next. Two seconds more pass that mark.
    stage.run(Seconds(2.1));
    EXPECT_EQ(ticker->text(ManagerJackpotSuperBig::MINI_POKER, 2), QStringLiteral("10.000.400"));
    EXPECT_EQ(asks(), 0);
    stage.run(Seconds(2));
    EXPECT_EQ(asks(), 1) << "again after its interval";

    // A fund won counts down to its new seed; a zone the reply drops leaves the ticker.
    respond(115, 0,
            R"({"type":0,"next":0,"zones":{"MINI_POKER":{"fund_100":100000,"fund_1k":1000000,"fund_10k":10000000}},)"
            R"("superJarTicketOfUser":{"bet_100":0,"bet_1k":0,"bet_10k":0},"givingGoldFee":0.05})");
    EXPECT_EQ(ticker->text(ManagerJackpotSuperBig::MINI_POKER, 2), QStringLiteral("10.000.000"));
    EXPECT_FALSE(ticker->isPresent(ManagerJackpotSuperBig::CAOTHAP));
    EXPECT_EQ(ticker->text(ManagerJackpotSuperBig::CAOTHAP, 0), QString());

    // Hidden with the lobby, it asks no more and hears no more.
    lobby->setVisible(false);
    stage.step();
    link.frames.clear();
    stage.run(Seconds(13));
    EXPECT_EQ(asks(), 0);
    // With next at 0 a heard figure would show at once, so the unchanged text means the hidden
    // ticker did not take the reply.
    zoneFunds(20'000'000, 0);
    EXPECT_EQ(ticker->text(ManagerJackpotSuperBig::MINI_POKER, 2), QStringLiteral("10.000.000"));
    lobby->setVisible(true);
    stage.step();
    EXPECT_EQ(asks(), 1) << "shown again, it asks at once";
}

namespace {
/// The main scene's funds and tickets, and the fund board made on its first opening over them.
class FundBoardMadeLater : public DispatchFixture {
protected:
    Stage stage;
    ManagerJackpotSuperBig* funds = nullptr;
    ScreenHolder* holder = nullptr;

    void SetUp() override
    {
        // Both bindings on funds give null until the holder has a screen and are evaluated again
        // when it appears. That is how the effect and the marks are joined to an object that has
        // already taken in replies.
        stage.load(R"(import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Games
Item {
    width: 1280; height: 720
    ManagerJackpotSuperBig {
        id: funds
        objectName: "funds"
        popupEffectGetTicket: holder.screen?.ticketEffect ?? null
        userTicket: holder.screen?.marks ?? null
    }
    ScreenHolder {
        id: holder
        objectName: "holder"
        screenTemplate: Component { FundBoardView { board: funds; open: true } }
    }
})");
        funds = stage.find<ManagerJackpotSuperBig>("funds");
        holder = stage.find<ScreenHolder>("holder");
        ASSERT_TRUE(funds && holder);
        stage.step();
    }
    /// An item of the board by name, a repeater's among them, which are no object children of the board.
    QQuickItem* shown(const QString& name) const
    {
        // Walks the tree level by level from the holder's item, so the nearest match wins. Before
        // make() that item is null, and the check inside the loop then leads to a null result.
        QList<QQuickItem*> items{holder->item()};
        while (!items.isEmpty()) {
            QQuickItem* item = items.takeFirst();
            if (!item)
                continue;
            if (item->objectName() == name)
                return item;
            items += item->childItems();
        }
        return nullptr;
    }
    // The text (none) tells a missing label, or an item that is no Label, from a label whose text
    // is empty.
    QString labelText(const QString& name) const
    {
        const auto* label = qobject_cast<Label*>(shown(name));
        return label ? label->text() : QStringLiteral("(none)");
    }
};
}  // namespace

TEST_F(FundBoardMadeLater, FundsAndATicketHeardBeforeTheBoardIsMadeShowOnItWhenItIs)
{
    respond(115, 0,
            R"({"type":0,"next":10,"zones":{"SIEUHUTHANTAI":{"fund_100":1250000,"fund_1k":10000000,"fund_10k":100000000}},)"
            R"("superJarTicketOfUser":{"bet_100":2,"bet_1k":0,"bet_10k":5},"givingGoldFee":0.05})");
    // Both pushes come before the board exists, so the figures and the ticket have to be kept
    // until it is made.
    notify(75, R"({"bet":1000,"message":"","statistic":{"bet_100":3,"bet_1k":7,"bet_10k":1}})");
    stage.step();
    EXPECT_FALSE(holder->item()) << "nothing pushed makes the board";

    QQuickItem* board = holder->make();
    ASSERT_TRUE(board);
    board->setVisible(true);
    stage.step();
    EXPECT_EQ(labelText("fund_0_0"), QStringLiteral("1.250.000"));
    EXPECT_EQ(labelText("fund_0_2"), QStringLiteral("100.000.000"));
    ASSERT_TRUE(shown("ticket_effect") && shown("ticket_mark_0") && shown("ticket_mark_1"));
    EXPECT_TRUE(shown("ticket_effect")->isVisible()) << "the ticket's effect waits for the board";
    EXPECT_TRUE(shown("ticket_mark_1")->isVisible());
    EXPECT_FALSE(shown("ticket_mark_0")->isVisible());
    EXPECT_EQ(funds->marks()->marked(), 2) << "the level won, once";
}
