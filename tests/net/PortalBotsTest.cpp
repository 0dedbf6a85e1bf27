/*
 * Runs PortalBots against a bare PortalPlaces, with no sockets or matches. The tests call the
 * bots' decisions directly to check who sits and who leaves, or start the bots' own clock and
 * record which tables it picks through `joinLonely`. Humans are put in by appending a player with
 * a positive session, which the bots then have to respect. Tests on the clock must keep the event
 * loop running, so they wait with waitForEvents or qWait.
 */
#include "PortalBots.h"
#include "PortalDice.h"
#include "Settle.h"

#include <QSet>

#include <QTest>
#include <gtest/gtest.h>

TEST(PortalBots, TheyComeAndGoAtStandingTablesLeavingASeatAndKeepStillBesideAHuman)
{
    PortalPlaces places;
    PortalBots bots(places);
    PortalPlaces::Table& table = *places.table(places.tablesOf(7).first()->id);
    ASSERT_TRUE(table.standing);
    ASSERT_EQ(table.seats, 4);
    int seen = 0;
    // Changes are drawn by chance, so many rounds are played and the limit is checked after each
    // one. With four seats the count may reach three but not four.
    for (int i = 0; i < 200; ++i) {
        bots.change(table);
        ASSERT_LT(table.players.size(), table.seats) << "a seat stays free for a human";
        seen = std::max(seen, static_cast<int>(table.players.size()));
        for (const PortalPlaces::Player& bot : table.players) {
            EXPECT_TRUE(bot.bot);
            EXPECT_FALSE(bot.owner);
            EXPECT_TRUE(bot.avatar >= 1 && bot.avatar <= 32);
            EXPECT_LT(bot.session, 0) << "nobody's session";
        }
    }
    // The loop already bounds the count from above, so equality here proves that three bots did
    // sit together at some moment.
    EXPECT_EQ(seen, table.seats - 1) << "they fill a table in time";
    EXPECT_EQ(places.playersIn(7), table.players.size()) << "the lobby's count is its tables' players";

    table.players.append({.session = 42, .accountId = 7, .username = "minh", .owner = true});
    const auto before = table.players.size();
    EXPECT_FALSE(bots.change(table));
    EXPECT_EQ(table.players.size(), before);
    // Standing up removes the player by session. Bots may still be seated, yet the table is left
    // without an owner.
    places.stand(42);
    EXPECT_EQ(table.owner(), nullptr) << "the table passes to no bot";

    PortalPlaces::Table& own = places.open(7, 500, {});
    EXPECT_FALSE(bots.change(own)) << "only the tables the portal opens";
}

TEST(PortalBots, AHumanAloneAtAnOpenTableGetsCompanyAtATableForTwoToo)
{
    PortalPlaces places;
    PortalBots bots(places);
    const auto human = [](qint32 session) {
        return PortalPlaces::Player{.session = session, .accountId = session, .username = "minh", .owner = true};
    };
    PortalPlaces::Table& solo = places.open(27, 1000, {});
    ASSERT_EQ(solo.seats, 2);
    solo.players.append(human(42));
    const std::optional<PortalBots::Change> sits = bots.betweenMatches(solo);
    ASSERT_TRUE(sits && sits->sits) << "the one free seat is his company's";
    EXPECT_EQ(solo.players.size(), 2);
    // An empty result means no change. Were the bot to leave here, the human would have nobody to
    // play against.
    EXPECT_FALSE(bots.betweenMatches(solo)) << "a table for two, full: nobody sits, and nobody leaves a match for two";

    // Left alone on the portal's own clock, a human gets a bot within the wait; one behind a password does not.
    PortalPlaces::Table& alone = places.open(7, 1000, {});
    alone.players.append(human(43));
    PortalPlaces::Table& locked = places.open(16, 1000, QStringLiteral("hx"));
    locked.players.append(human(44));
    QList<qint32> joined;
    bots.joinLonely = [&](qint32 tableId) {
        joined.append(tableId);
        return true;
    };
    // The ten-second wait shrinks to about 10 ms at pace 1000, so the further 100 ms below gives
    // the locked table ample time to be picked wrongly.
    bots.start(1000);
    EXPECT_TRUE(waitForEvents([&] { return joined.contains(alone.id); }, 5000));
    QTest::qWait(100);
    EXPECT_FALSE(joined.contains(locked.id));
    EXPECT_FALSE(joined.contains(solo.id)) << "he has company";
}

TEST(PortalBots, ATablesBotsEachCarryTheirOwnNameBesideAHumansToo)
{
    // Every seat of a house room filled, and of a card table, over many seeds: no name twice at one table.
    for (quint32 seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        // Seeding makes the draws repeatable, so the seed in a failure's trace is enough to replay
        // it.
        PortalDice::seed(seed);
        PortalPlaces places;
        PortalBots bots(places);
        PortalPlaces::Table& room = *places.table(places.tablesOf(29).first()->id);
        room.players.append({.session = 42, .accountId = 7, .username = "minh", .displayName = "Gia Huy", .seat = -1});
        // The call in the condition does the work: it seats one bot at a time and returns false
        // once no more will sit.
        while (bots.seatAtHouse(room)) {
        }
        PortalPlaces::Table& cards = places.open(7, 1000, {});
        for (int i = 0; i < 20; ++i)
            bots.betweenMatches(cards);
        for (const PortalPlaces::Table* table : {&room, &cards}) {
            QStringList names;
            for (const PortalPlaces::Player& present : table->players)
                names << present.displayName;
            // The set drops repeats, so the sizes differ as soon as two names match: seven players
            // with one name shared would give 7 against 6.
            EXPECT_EQ(names.size(), QSet<QString>(names.begin(), names.end()).size()) << names.join(", ").toStdString();
        }
        EXPECT_EQ(room.players.size(), 7) << "six seated round the felt and the one standing";
    }
}

TEST(PortalBots, AQuickenedLobbysLoneHumanGetsCompanySoonerWhatIsLeftOfHisWaitToo)
{
    PortalPlaces places;
    PortalBots bots(places);
    PortalPlaces::Table& quick = places.open(27, 1000, {});
    quick.players.append({.session = 42, .accountId = 42, .username = "minh", .owner = true});
    PortalPlaces::Table& slow = places.open(7, 1000, {});
    slow.players.append({.session = 43, .accountId = 43, .username = "lan", .owner = true});
    QList<qint32> joined;
    bots.joinLonely = [&](qint32 tableId) {
        joined.append(tableId);
        return true;
    };
    // At the portal's own pace each waits ten seconds; one lobby's wait, already begun, passes twenty times as fast.
    bots.start(1);
    // Lets part of the wait pass first, so that quickening has to shorten a wait already running.
    // Of ten seconds about 9.7 remain, which at twenty times the speed is roughly half a second,
    // while the slow table stays well outside the five-second limit.
    QTest::qWait(300);
    bots.quicken(27, 20);
    EXPECT_TRUE(waitForEvents([&] { return joined.contains(quick.id); }, 5000));
    EXPECT_FALSE(joined.contains(slow.id)) << "another lobby's wait keeps its time";
}
