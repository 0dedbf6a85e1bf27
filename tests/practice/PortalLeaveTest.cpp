#include "RawClient.h"
#include "Settle.h"

#include "PortalTables.h"

#include <QJsonArray>

// Leaving a card table around its deal: what the portal carries out, what it
// refuses, and the roads' own end of a match, which moves no money.
namespace {
constexpr quint8 joinRoom = 22, leaveRoom = 25;
constexpr quint8 countdownTick = 80;
constexpr int roomStarted = 12;
constexpr qint64 purse = 100'000;

class PortalLeaveTest : public HostilePortalFixture {
protected:
    RawClient minh, lan, hoa;

    void SetUp() override
    {
        HostilePortalFixture::SetUp();
        // A quick countdown: a tick every 100 ms, the deal half a second after the first.
        portal.tables().matches().setPace(10);
        player(minh, "minh", purse);
        player(lan, "lan", purse);
        player(hoa, "hoa", purse);
    }
    qint32 tableOf(qint32 lobby, qint64 bet = 100)
    {
        for (const PortalPlaces::Table* table : portal.places().tablesOf(lobby))
            if (table->bet == bet && table->players.isEmpty())
                return table->id;
        return 0;
    }
    void sit(RawClient& client, qint32 table)
    {
        ASSERT_EQ(client.ask(joinRoom, R"({"bet":-1,"type":1,"roomId":)" + QByteArray::number(table) + R"(,"zoneId":-1})"),
                  0);
    }
    bool seated(const RawClient& client, qint32 table)
    {
        const PortalPlaces::Table* at = portal.places().table(table);
        return at && std::any_of(at->players.cbegin(), at->players.cend(),
                                 [&](const PortalPlaces::Player& p) { return p.session == client.session; });
    }
    bool started(qint32 table)
    {
        const PortalPlaces::Table* at = portal.places().table(table);
        return at && at->started;
    }
    /// Waits for the countdown to say `second` to `client`.
    bool countdownAt(RawClient& client, int second)
    {
        for (;;) {
            const std::optional<RawClient::Frame> tick = client.await(true, countdownTick, 3000);
            if (!tick)
                return false;
            if (tick->body.value("timeCountDown").toInt() == second)
                return true;
        }
    }
};
}  // namespace

TEST_F(PortalLeaveTest, ALeaveDuringTheCountdownIsCarriedOutAndItsPlayerIsNotDealtIn)
{
    const struct {
        const char* when;
        int second;  // the countdown's number said just before the leave
        bool dealNow;  // the rest of the countdown skipped, as a road's `next` does
    } cases[] = {{"at its first number", 5, true}, {"in its last second", 1, false}};
    for (const auto& c : cases) {
        // The numbers before the one he leaves after pass quickly; from the one before it, a tick
        // every half second, so the leave said after that number lands before the next or the deal.
        const bool first = c.second == 5;
        portal.tables().matches().setPace(first ? 2 : 10);
        const qint32 table = tableOf(15);  // Liêng takes an ante from every seat dealt in
        ASSERT_NE(table, 0) << c.when;
        sit(minh, table);
        sit(lan, table);
        sit(hoa, table);
        if (!first) {
            ASSERT_TRUE(countdownAt(minh, c.second + 1)) << c.when;
            portal.tables().matches().setPace(2);
        }
        ASSERT_TRUE(countdownAt(minh, c.second)) << c.when;
        EXPECT_EQ(minh.ask(leaveRoom, R"({"roomId":0})"), 0) << c.when;
        EXPECT_FALSE(seated(minh, table)) << c.when << ": stood up at once";
        if (c.dealNow) {
            EXPECT_TRUE(portal.tables().matches().dealNow(15)) << c.when;
        }
        // The two who stay are dealt in; he is not, and hears nothing of their match.
        ASSERT_TRUE(waitForEvents([&] { return started(table); }, 5000)) << c.when;
        EXPECT_FALSE(seated(minh, table)) << c.when;
        EXPECT_FALSE(minh.take(true, 6)) << c.when << ": no hand of his";
        ASSERT_TRUE(portal.tables().finishMatch(table)) << c.when;
        EXPECT_EQ(gold("minh"), purse) << c.when;
        for (RawClient* stays : {&lan, &hoa})
            ASSERT_EQ(stays->ask(leaveRoom, R"({"roomId":0})"), 0) << c.when;
        minh.received.clear();
    }
    expectBookWhole();
}

TEST_F(PortalLeaveTest, MidMatchALeaveIsRefusedAsRegisteredAndCarriedOutBetweenMatches)
{
    const qint32 table = tableOf(15);
    sit(minh, table);
    sit(lan, table);
    ASSERT_TRUE(waitForEvents([&] { return started(table); }, 3000));

    minh.send(leaveRoom, R"({"roomId":0})");
    const std::optional<RawClient::Frame> refusal = minh.await(false, leaveRoom);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->result, roomStarted);
    EXPECT_EQ(refusal->body.value("desc").toString(), QString::fromUtf8(PortalTables::matchRunning));
    EXPECT_TRUE(seated(minh, table)) << "he plays the match out";

    // The match ends; the app sends the leave it registered, before the next deal.
    ASSERT_TRUE(portal.tables().finishMatch(table));
    ASSERT_TRUE(waitForEvents([&] { return !started(table); }, 3000));
    EXPECT_EQ(minh.ask(leaveRoom, R"({"roomId":0})"), 0);
    EXPECT_FALSE(seated(minh, table));
    minh.received.clear();
    QTest::qWait(1200);  // the rest between matches and a whole countdown, at this pace
    EXPECT_FALSE(started(table)) << "one player left: no next match";
    EXPECT_FALSE(minh.take(true, 6));
    EXPECT_EQ(gold("minh"), purse);
    EXPECT_EQ(gold("lan"), purse);
    expectBookWhole();
}

TEST_F(PortalLeaveTest, TheRoadsFinishMovesNoMoneyAtAnyCardTable)
{
    const struct {
        const char* game;
        qint32 lobby;
    } games[] = {{"Tiến Lên", 7}, {"Mậu Binh", 13}, {"Liêng", 15}, {"Poker", 35}, {"Xì Dách", 34}, {"Phỏm", 9}};
    for (const auto& g : games) {
        const qint32 table = tableOf(g.lobby);
        ASSERT_NE(table, 0) << g.game;
        sit(minh, table);
        sit(lan, table);
        // No need to wait the countdown out: the deal comes once it runs.
        ASSERT_TRUE(waitForEvents(
            [&] {
                portal.tables().matches().dealNow(g.lobby);
                return started(table);
            },
            5000))
            << g.game;
        ASSERT_TRUE(portal.tables().finishMatch(table)) << g.game;
        ASSERT_TRUE(waitForEvents([&] { return !started(table); }, 3000)) << g.game;
        EXPECT_EQ(gold("minh"), purse) << g.game;
        EXPECT_EQ(gold("lan"), purse) << g.game;
        for (RawClient* player : {&minh, &lan})
            ASSERT_EQ(player->ask(leaveRoom, R"({"roomId":0})"), 0) << g.game;
    }
    expectBookWhole();
}
