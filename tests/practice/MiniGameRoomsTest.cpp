/*
 * Tests how players subscribe to the mini games 96, 98 and 110, and who hears about them, apart
 * from the play itself. Two connections send type 23 to join and type 24 to leave, and the tests
 * then compare the answers with what the portal's `mini()` holds for each session. A subscription
 * is kept per session and game, with the stake level as its value. The same records decide who is
 * told of a fund and how many players the lobby lists show.
 */
#include "RawClient.h"
#include "Settle.h"

#include <QJsonArray>
#include <QMap>

namespace {
constexpr int badRequest = 4;

class MiniGameRoomsTest : public HostilePortalFixture {
protected:
    RawClient minh, lan;

    void SetUp() override
    {
        HostilePortalFixture::SetUp();
        player(minh, "minh", 100'000);
        player(lan, "lan", 50'000);
    }
    // Builds the subscribe request; chip type 1 is the one these games accept.
    static QByteArray sub(qint64 bet, int chipType = 1)
    {
        return R"({"type":23,"bet":)" + QByteArray::number(bet) + R"(,"chipType":)" + QByteArray::number(chipType) + "}";
    }
    /// The answer to a request of a mini game.
    static std::optional<RawClient::Frame> ask(RawClient& client, quint8 game, const QByteArray& json)
    {
        client.send(game, json);
        return client.await(false, game);
    }
};
}  // namespace

TEST_F(MiniGameRoomsTest, EachGameSubscribesItsOwnLevelsAndLeavesWithItsOwnUnsubscribe)
{
    // Game 96 has the single level 0 and no fund, while the other two start at their level times
    // their seed.
    const struct {
        quint8 game;
        qint64 bet;
        std::optional<qint64> jackpot;
    } games[] = {{96, 0, std::nullopt}, {98, 100, 100 * MiniCardGames::pokerSeed}, {110, 1000, 1000 * MiniCardGames::highLowSeed}};
    for (const auto& c : games) {
        const std::optional<RawClient::Frame> joined = ask(minh, c.game, sub(c.bet));
        ASSERT_TRUE(joined) << int(c.game);
        EXPECT_EQ(joined->result, 0) << int(c.game);
        EXPECT_EQ(joined->body.value("type").toInt(), 23);
        EXPECT_EQ(joined->body.value("id").toInt(), c.game);
        EXPECT_TRUE(joined->body.value("history").isArray());
        // An answer without a jackpot reads as -1, which matches the -1 of a game that has no
        // fund.
        EXPECT_EQ(joined->body.value("jackpot").toInteger(-1), c.jackpot.value_or(-1)) << int(c.game);
        EXPECT_EQ(portal.mini().subscription(minh.session, c.game), c.bet);
        // The same again while subscribed: one subscription still.
        EXPECT_EQ(ask(minh, c.game, sub(c.bet))->result, 0);
        EXPECT_EQ(portal.mini().subscribers(c.game).size(), 1);
    }
    const std::optional<RawClient::Frame> left = ask(minh, 98, R"({"type":24})");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->result, 0);
    EXPECT_EQ(left->body.value("type").toInt(), 24);
    EXPECT_EQ(left->body.value("id").toInt(), 98);
    EXPECT_FALSE(portal.mini().subscription(minh.session, 98));
    // This tests that a subscription exists, not its value: game 96 is held at level 0 and still
    // counts.
    EXPECT_TRUE(portal.mini().subscription(minh.session, 96)) << "leaving one game leaves the others held";
    EXPECT_TRUE(portal.mini().subscription(minh.session, 110));
}

TEST_F(MiniGameRoomsTest, WhatTheRoomsDoNotOfferIsRefusedWithNothingHeld)
{
    // The entries cover a level the game lacks, a chip type it does not take, and requests that
    // need a subscription from a player who has none.
    const struct {
        const char* what;
        quint8 game;
        QByteArray json;
        int type;
    } refused[] = {{"a stake mini poker lacks", 98, sub(500), 24},
                   {"a stake at mini Tài Xỉu", 96, sub(1000), 24},
                   {"a chip type of no game", 110, sub(1000, 2), 24},
                   {"an unsubscribe while out", 110, R"({"type":24})", 24},
                   {"a play while out", 98, R"({"type":202})", 24}};
    for (const auto& c : refused) {
        const std::optional<RawClient::Frame> answer = ask(lan, c.game, c.json);
        ASSERT_TRUE(answer) << c.what;
        EXPECT_EQ(answer->result, badRequest) << c.what;
        // A refusal is answered as type 24 even when the request was a subscribe (23) or a play
        // (202), so the client is told it is out.
        EXPECT_EQ(answer->body.value("type").toInt(), c.type) << c.what;
        EXPECT_FALSE(portal.mini().subscription(lan.session, c.game)) << c.what;
    }
    EXPECT_TRUE(portal.mini().jackpot(98, 100));
    EXPECT_FALSE(portal.mini().jackpot(96, 0)) << "mini Tài Xỉu keeps no fund";
    EXPECT_FALSE(portal.mini().jackpot(98, 500)) << "a level the game lacks keeps none";
    // The refused requests have put nothing into the fund, which still stands at its seed.
    EXPECT_EQ(portal.mini().jackpot(98, 100), 100 * MiniCardGames::pokerSeed);
}

TEST_F(MiniGameRoomsTest, AFundIsToldToItsLevelsSubscribersAloneAndALeavingPlayerHearsNoMore)
{
    // The players sit in different games, so a single message can show both who hears it and who
    // does not.
    ASSERT_EQ(ask(minh, 98, sub(100))->result, 0);
    ASSERT_EQ(ask(lan, 110, sub(1000))->result, 0);
    portal.mini().tellJackpot(98, 100, 102'500);
    const std::optional<RawClient::Frame> told = minh.await(true, 62);
    ASSERT_TRUE(told);
    EXPECT_EQ(told->body.value("id").toInt(), 98);
    EXPECT_EQ(told->body.value("jackpot").toInteger(), 102'500);
    portal.mini().tellJackpot(98, 1000, 1);
    // Nothing is expected here, so the wait is cut short at 300. The other player's frames are
    // looked at only afterwards, when a stray one would have had time to arrive.
    EXPECT_FALSE(minh.await(true, 62, 300)) << "another level's fund is not his";
    EXPECT_FALSE(lan.take(true, 62)) << "another game's fund is not hers";

    // Signing out ends every subscription; so does a connection that goes.
    ASSERT_EQ(minh.ask(4, "{}"), 0);
    EXPECT_TRUE(portal.mini().subscribers(98).isEmpty());
    RawClient hoa;
    player(hoa, "hoa", 1000);
    ASSERT_EQ(ask(hoa, 96, sub(0))->result, 0);
    hoa.hangUp();
    // Sign-out is answered, so its effect can be checked at once. A hang-up has no answer, and the
    // test has to let events run until the portal notices it.
    ASSERT_TRUE(waitForEvents([&] { return portal.mini().subscribers(96).isEmpty(); }, 5000));
}

TEST_F(MiniGameRoomsTest, TheLobbyListsEachMiniGameAsOneTablePlayedByItsSubscribersAndTheLuckyGamesNot)
{
    // One player is in game 98 at level 100; the other is in 98 at level 1,000 and also in 110,
    // and so is counted in both games.
    ASSERT_EQ(ask(minh, 98, sub(100))->result, 0);
    ASSERT_EQ(ask(lan, 98, sub(1000))->result, 0);
    ASSERT_EQ(ask(lan, 110, sub(1000))->result, 0);
    // Reduces a list to id → (tables, players). The key names are parameters because the two
    // answers name the same things differently.
    const auto listed = [](const QJsonArray& list, const char* idKey, const char* playersKey) {
        QMap<qint32, QPair<qint32, qint32>> found;
        for (const QJsonValue& entry : list)
            found.insert(entry[idKey].toInt(), {entry["tables"].toInt(), entry[playersKey].toInt()});
        return found;
    };
    minh.send(14, "{}");
    const std::optional<RawClient::Frame> lobbies = minh.await(false, 14);
    ASSERT_TRUE(lobbies);
    minh.send(107, "{}");
    const std::optional<RawClient::Frame> status = minh.await(false, 107);
    ASSERT_TRUE(status);
    for (const auto& found : {listed(lobbies->body.value("lobbies").toArray(), "id", "players"),
                              listed(status->body.value("list").toArray(), "zoneId", "player")}) {
        // Game 96 has no subscriber but is still listed with one table. A missing id would read as
        // (0, 0) and fail on the table count.
        EXPECT_EQ(found.value(21), qMakePair(1, 0));
        // Both levels of game 98 are added up under one entry, so 100 and 1,000 give two players.
        EXPECT_EQ(found.value(22), qMakePair(1, 2)) << "mini poker's subscribers, at any level";
        EXPECT_EQ(found.value(32), qMakePair(1, 1));
        EXPECT_FALSE(found.contains(24));
        EXPECT_FALSE(found.contains(97));
    }
    for (const QJsonValue& entry : lobbies->body.value("lobbies").toArray()) {
        // Lobbies of other kinds share this list, so only the three mini games are held to game id
        // 2.
        if (const qint32 id = entry["id"].toInt(); id == 21 || id == 22 || id == 32) {
            EXPECT_EQ(entry["gameId"].toInt(), 2) << id;
        }
    }
}
