/*
 * Checks two displays of the same fund figures, a ticker inside a lobby item and a board outside
 * it, against replies of code 115. SetUp loads both from QML into a stepped scene, funds() plays
 * the server's answer, and asks() counts the requests among the frames the client sent. The
 * scene's clock is moved by step and run, so requests and counting numbers are timed without real
 * waiting. The second test is one continuous timeline whose later expectations rest on the seconds
 * already run.
 */
#include "../../net/dispatch/DispatchFixture.h"
#include "SceneFixture.h"
#include "jackpot/ManagerJackpotSuperBig.h"
#include "jackpot/ManagerNotifiJackPotAllMain.h"

#include <QQuickItem>

// The lobby's jackpot ticker and the fund board beside it, fed the fund
// board's replies as wire bytes: what they show of each zone, and when the
// ticker asks.
namespace {
// The dispatch fixture is the test's base, so the scene fixture comes in as a member. An empty
// TestBody makes it a type that can be created, and the using lines open its helpers to the test.
struct Stage : SceneFixture {
    void TestBody() override {}
    using SceneFixture::find;
    using SceneFixture::load;
    using SceneFixture::run;
    using SceneFixture::step;
};

class JackpotTickerTest : public DispatchFixture {
protected:
    Stage stage;
    ManagerNotifiJackPotAllMain* ticker = nullptr;
    ManagerJackpotSuperBig* board = nullptr;
    QQuickItem* lobby = nullptr;

    void SetUp() override
    {
        // Hiding the lobby item also hides the ticker within it, while the board is a sibling.
        // timeSendMess is set to 6 so the second test knows when the next request falls due.
        stage.load("import QtQuick\nimport Halvex.Games\n"
                   "Item { ManagerJackpotSuperBig { objectName: \"board\" }\n"
                   "  Item { objectName: \"lobby\"\n"
                   "    ManagerNotifiJackPotAllMain { objectName: \"ticker\"; timeSendMess: 6 } } }\n");
        ticker = stage.find<ManagerNotifiJackPotAllMain>("ticker");
        board = stage.find<ManagerJackpotSuperBig>("board");
        lobby = stage.find<QQuickItem>("lobby");
        ASSERT_TRUE(ticker && board && lobby);
        stage.step();
    }
    /// A reply with the super jackpot's funds, mini poker's and Trên Dưới's, and no slot's.
    void funds(qint64 poker10k, int next = 4)
    {
        respond(115, 0,
                R"({"type":0,"next":)" + QByteArray::number(next)
                    + R"(,"zones":{"SIEUHUTHANTAI":{"fund_100":1000000,"fund_1k":10000000,"fund_10k":100000000},)"
                      R"("MINI_POKER":{"fund_100":100000,"fund_1k":1000000,"fund_10k":)"
                    + QByteArray::number(poker10k)
                    + R"(},"CAOTHAP":{"fund_100":100010,"fund_1k":1000000,"fund_10k":10000000}},)"
                      R"("superJarTicketOfUser":{"bet_100":0,"bet_1k":0,"bet_10k":0},"givingGoldFee":0.05})");
    }
    int asks() const
    {
        // Counts over what link.frames holds, so a test clears that list to begin a new count.
        return int(std::ranges::count_if(link.frames, [](const QByteArray& frame) { return wireCode(frame) == 115; }));
    }
};
}  // namespace

TEST_F(JackpotTickerTest, TheCardMiniGamesZonesFillTheirRowsOnTheTickerAndTheBoard)
{
    funds(10'000'000);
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

TEST_F(JackpotTickerTest, ItAsksWhileShownAndCountsFromWhatItShows)
{
    EXPECT_EQ(asks(), 1) << "shown, it asks at once";
    funds(10'000'000);
    link.frames.clear();

    // Later figures are counted to from what shows over the reply's `next` seconds.
    funds(10'000'400, 4);
    EXPECT_EQ(ticker->text(ManagerJackpotSuperBig::MINI_POKER, 2), QStringLiteral("10.000.000"));
    stage.run(Seconds(2));
    // The grouping dots must go before the text parses as a number; the loose bounds below accept
    // whatever pace the count keeps.
    const qint64 halfway = ticker->text(ManagerJackpotSuperBig::MINI_POKER, 2).remove('.').toLongLong();
    EXPECT_GT(halfway, 10'000'000);
    EXPECT_LT(halfway, 10'000'400);
    // 2 s and 2.1 s make 4.1 s, just past the 4 s count but short of the 6 s interval, so the
    // figure is final and no request has gone out; the next 2 s bring the total to 6.1 s.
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
    // With next at 0 a reply that was heard would show at once, as the one above did, so the
    // unchanged text proves this one was ignored.
    funds(20'000'000, 0);
    EXPECT_EQ(ticker->text(ManagerJackpotSuperBig::MINI_POKER, 2), QStringLiteral("10.000.000"));
    lobby->setVisible(true);
    stage.step();
    EXPECT_EQ(asks(), 1) << "shown again, it asks at once";
}
