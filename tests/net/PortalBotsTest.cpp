#include "PortalBots.h"

#include <gtest/gtest.h>

TEST(PortalBots, TheyComeAndGoAtStandingTablesLeavingASeatAndKeepStillBesideAHuman)
{
    PortalPlaces places;
    PortalBots bots(places);
    PortalPlaces::Table& table = *places.table(places.tablesOf(7).first()->id);
    ASSERT_TRUE(table.standing);
    ASSERT_EQ(table.seats, 4);
    int seen = 0;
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
    EXPECT_EQ(seen, table.seats - 1) << "they fill a table in time";
    EXPECT_EQ(places.playersIn(7), table.players.size()) << "the lobby's count is its tables' players";

    table.players.append({.session = 42, .accountId = 7, .username = "minh", .owner = true});
    const auto before = table.players.size();
    EXPECT_FALSE(bots.change(table));
    EXPECT_EQ(table.players.size(), before);
    places.stand(42);
    EXPECT_EQ(table.owner(), nullptr) << "the table passes to no bot";

    PortalPlaces::Table& own = places.open(7, 500, {});
    EXPECT_FALSE(bots.change(own)) << "only the tables the portal opens";
}
