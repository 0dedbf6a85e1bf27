/*
 * Checks the functions that turn ranking replies into what the screens show: avatar numbers, the
 * own row's visibility, medals, badges, status lines, tabs and titles. They take values and return
 * values, so no widget or client is needed and most cases sit in tables. The leaderboard functions
 * build on one another: the tabs made from the lobbies are passed on to the title function, and
 * the rows carry the three badges that PlayersArchHelper is tested for on its own.
 */
#include "rankings/PlayersArchHelper.h"
#include "rankings/RankingRows.h"

#include <gtest/gtest.h>

// The ranking screens' decisions, apart from their widgets.
namespace {
using namespace RankingRows;

TEST(RankingRows, AvatarsAndAmounts)
{
    // Avatars 31 and 32 are pictures there are; 33 and a word are not.
    const std::pair<const char*, int> avatars[] = {{"7", 7}, {"31", 31}, {"32", 32}, {"33", 1}, {"x", 1}, {"0", 1}};
    // Whatever is not a number from 1 to 32 gets avatar 1, zero included.
    for (const auto& [avatar, number] : avatars)
        EXPECT_EQ(avatarOf(QString::fromLatin1(avatar)), number) << avatar;
    EXPECT_EQ(boardAmount(999), QStringLiteral("999"));
    EXPECT_EQ(boardAmount(1000), QStringLiteral("1.000"));
}

TEST(RankingRows, OwnRowShowsWhileHisRowIsOutOfView)
{
    // userIndex counts from 1, and -1 stands for a player who is not listed. At 4 * 80 four rows
    // have scrolled off and the fifth is the top one, so the own row stays hidden; at 5 * 80 the
    // fifth is gone too and the own row shows.
    struct Case {
        int userIndex;
        double contentY;
        int rowsInView;
        bool shown;
    } const cases[] = {
        // The board: the player fifth, rows of 80.
        {5, 0, boardRowsInView, false},
        {5, -50, boardRowsInView, false},
        {5, 4 * 80, boardRowsInView, false},
        {5, 5 * 80, boardRowsInView, true},
        {-1, 0, boardRowsInView, true},
        // The weekly lists: six rows in view; position 4 in view at the top, out of it four rows on.
        {4, 0, weeklyRowsInView, false},
        {4, 4 * 80, weeklyRowsInView, true},
        {7, 0, weeklyRowsInView, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ownRowShown(c.userIndex, firstRowInView(c.contentY, 80), c.rowsInView), c.shown)
            << c.userIndex << " at " << c.contentY;
    // Halves go to the even row.
    EXPECT_EQ(firstRowInView(40, 80), 0);
    // 120 / 80 is 1.5 and goes up to 2, while 40 / 80 is 0.5 and goes down to 0.
    EXPECT_EQ(firstRowInView(120, 80), 2);
    // The second player gives 2, not 1: the result is a place in the list, not an array index.
    EXPECT_EQ(userIndexOf({{.userId = 3}, {.userId = 9}}, 9), 2);
    EXPECT_EQ(userIndexOf({{.userId = 3}}, 9), -1);
}

TEST(RankingRows, RepliesTakenAndRowsBuilt)
{
    EXPECT_EQ(rowsToBuild(25, 20), 20);
    // A limit of 0 still builds one row when there are entries; an empty list builds none,
    // whatever the limit.
    EXPECT_EQ(rowsToBuild(25, 0), 1);
    EXPECT_EQ(rowsToBuild(3, 20), 3);
    EXPECT_EQ(rowsToBuild(0, 20), 0);
    BaseTopRank weekly;
    weekly.type = weeklyKind;
    EXPECT_TRUE(takes(weekly, weeklyKind));
    EXPECT_FALSE(takes(weekly, topPlayersKind));
    TrumVand failed = TrumVand::failed();
    // The kind is made to match, so the failure alone is what refuses this reply.
    failed.type = topPlayersKind;
    EXPECT_FALSE(takes(failed, topPlayersKind));
}

TEST(RankingRows, WeeklyRanksWearMedalsOrText)
{
    // Indexed by rank - 1, like the medals: rank 1 wears medal 0 at 0.7, and ranks 4 and 5 share
    // 0.8.
    const double scales[] = {0.7, 0.6, 0.5, 0.8, 0.8};
    for (int rank = 1; rank <= 5; ++rank) {
        const WeeklyRank shown = weeklyRank(rank);
        EXPECT_EQ(shown.medal, rank - 1);
        EXPECT_DOUBLE_EQ(shown.medalScale, scales[rank - 1]);
        EXPECT_TRUE(shown.text.isEmpty());
    }
    EXPECT_EQ(weeklyRank(6).text, QStringLiteral("6"));
    EXPECT_FALSE(weeklyRank(6).medal);
    // A rank below 1 means no place, so it gets neither a number nor a medal.
    for (const double none : {-1.0, 0.0, -5.0}) {
        EXPECT_EQ(weeklyRank(none).text, QStringLiteral("N/A")) << none;
        EXPECT_FALSE(weeklyRank(none).medal) << none;
    }
}

TEST(PlayersArchHelper, TiersNamesAndThreeBadges)
{
    // Limits differ by slot and belong to the higher tier: in slot 1, 249 is tier 2 and 250 is
    // tier 3. An amount of 1 is enough for tier 1 in slot 2, but in slot 0 even 4 is tier 0.
    struct Case {
        int slot;
        qint64 actual;
        int tier;
    } const cases[] = {{0, 4, 0}, {0, 5, 1}, {0, 10000, 5}, {2, 1, 1}, {1, 250, 3}, {1, 249, 2}, {2, 500, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(PlayersArchHelper::tierOf(c.slot, c.actual), c.tier) << c.slot << " " << c.actual;

    // Five entries are cut to the first three. A picture's name ends in slot and tier, so 300 in
    // slot 1, tier 3, ends in 13.
    const QList<Arch> five = PlayersArchHelper::Update(
        {{.actual = 4, .type = 0}, {.actual = 300, .type = 1}, {.actual = 1, .type = 2}, {.type = 3}, {.type = 4}});
    ASSERT_EQ(five.size(), 3);
    EXPECT_EQ(five[0].image, QStringLiteral("avatar_achievement_00"));
    EXPECT_EQ(five[1].image, QStringLiteral("avatar_achievement_13"));
    EXPECT_EQ(five[2].image, QStringLiteral("avatar_achievement_21"));
    EXPECT_EQ(five[1].name, QStringLiteral("Thua trận"));

    const QList<Arch> one = PlayersArchHelper::Update({{.actual = 60, .type = 16}});
    // A single entry is filled up to three, and the two added ones read "Thắng trận".
    ASSERT_EQ(one.size(), 3);
    EXPECT_EQ(one[0].name, QStringLiteral("Ù tròn"));
    EXPECT_EQ(one[1].name, QStringLiteral("Thắng trận"));
    EXPECT_EQ(one[2].name, QStringLiteral("Thắng trận"));
    // A kind the portal does not name keeps no name but its picture by its tier.
    const QList<Arch> unknown = PlayersArchHelper::Update({{.actual = 50, .type = 17}});
    EXPECT_TRUE(unknown[0].name.isEmpty());
    // Type 17 is drawn as slot 0, and 50 there is tier 2, hence 02.
    EXPECT_EQ(unknown[0].image, QStringLiteral("avatar_achievement_02"));
}

TEST(RankingRows, LeaderboardReplyMadeReady)
{
    const auto player = [](qint32 id, qint64 gold, qint32 exp, qint32 expPercent, qint32 target, qint32 allLevel) {
        UserData user;
        user.id = id;
        user.gold = gold;
        user.exp = exp;
        user.expPercent = expPercent;
        user.level = 3;
        user.target = target;
        user.allLevel = allLevel;
        return user;
    };
    // 250 of 1000 is 25%, while the received percent is 7, so the status shows which of the two
    // was used. The levels 3 and 4 differ for the same reason.
    const UserData lan = player(2, 1'500'000, 250, 7, 1000, 4);
    const UserData minh = player(1, 0, 0, 40, 100, 3);
    struct Case {
        const char* what;
        RootTopUser reply;
        qsizetype rows;
    } const cases[] = {
        {"own entry appended", {.myPosition = minh, .topUsers = {lan}}, 2},
        {"own entry already listed", {.myPosition = minh, .topUsers = {lan, minh}}, 2},
        {"own entry absent", {.topUsers = {lan}}, 1},
    };
    for (const Case& c : cases) {
        const QList<UserData> rows = leaderboardRows(c.reply, 9, QStringLiteral("Xu"));
        ASSERT_EQ(rows.size(), c.rows) << c.what;
        // The own entry, id 1, comes last when it is there; without it Lan, id 2, is the only row.
        EXPECT_EQ(rows.last().id, c.rows == 1 ? 2 : 1) << c.what;
        // The players here have no archs, and their rows still come out with three.
        for (const UserData& row : rows)
            EXPECT_EQ(row.archs.size(), 3) << c.what;
    }
    // Under a game's id the status uses the level of that game, 3, and not Lan's allLevel of 4.
    const QList<UserData> game = leaderboardRows({.myPosition = minh, .topUsers = {lan}}, 9, QStringLiteral("Xu"));
    EXPECT_EQ(game[0].status, QStringLiteral("Cấp độ 3 (25%)"));
    // Without experience the received percent stands.
    EXPECT_EQ(game[1].status, QStringLiteral("Cấp độ 3 (40%)"));
    // One and the same player reads differently by lobby: the levels' board takes allLevel, the
    // richest board takes gold and the currency's name.
    EXPECT_EQ(leaderboardRows({.topUsers = {lan}}, levelsLobby, {})[0].status, QStringLiteral("Cấp độ 4 (25%)"));
    EXPECT_EQ(leaderboardRows({.topUsers = {lan}}, richestLobby, QStringLiteral("Xu"))[0].status,
              QStringLiteral("1.500.000 Xu"));
}

TEST(RankingRows, LeaderboardTabsAndTitles)
{
    // Lobby 18 and the solo lobby of mode 2 must give no tab; only 9 follows the two fixed ones.
    const QList<Lobby> lobbies{
        {.id = 9, .lobbymode = 0, .desc = QStringLiteral("Tiến Lên"), .shotname = QStringLiteral("Tiến Lên"),
         .subname = QStringLiteral("Miền Nam")},
        {.id = 18, .shotname = QStringLiteral("Tài Xỉu")},
        {.id = 25, .lobbymode = 2, .shotname = QStringLiteral("Tiến Lên solo")},
    };
    const QList<Lobby> tabs = leaderboardTabs(lobbies, QStringLiteral("Xu"));
    QStringList labels;
    for (const Lobby& tab : tabs)
        labels.append(tab.shotname.toUpper());
    EXPECT_EQ(labels, (QStringList{"ĐẠI GIA", "CAO THỦ", "TIẾN LÊN"}));
    EXPECT_EQ(leaderboardTitle(tabs[0], QStringLiteral("Xu")), QStringLiteral("Đại gia “Xu„"));
    EXPECT_EQ(leaderboardTitle(tabs[1], QStringLiteral("Xu")), QStringLiteral("Cao thủ “Đệ nhất Thiên hạ„"));
    // The title adds the subname "Miền Nam", which the tab's label leaves out.
    EXPECT_EQ(leaderboardTitle(tabs[2], QStringLiteral("Xu")), QStringLiteral("Cao thủ “Tiến Lên Miền Nam„"));
}

}  // namespace
