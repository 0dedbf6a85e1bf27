/*
 * Checks the lobby list's rules on plain data, without a scene. arrange turns the server's lobbies
 * and the player's statistics into shared entries in display order; select then picks a tab's
 * entries, and applyCounts writes a status reply into those same entries. The lite mailbox's
 * filter is checked here too.
 */
#include "LobbyCatalog.h"
#include "ZODIR.h"

#include <gtest/gtest.h>

namespace {
// Status 1 is the default because it is the value that marks a lobby as shown.
Lobby lobby(qint32 id, qint32 group, qint64 play = 0, qint32 status = 1)
{
    Lobby made;
    made.id = id;
    made.gameId = group;
    made.play = play;
    made.status = status;
    return made;
}

// Reduces a list to its ids in order, so that one comparison covers both content and order. With
// shownOnly, entries whose status is not 1 are skipped.
QList<qint32> ids(const QList<LobbyCatalog::Shared>& list, bool shownOnly = false)
{
    QList<qint32> out;
    for (const auto& entry : list)
        if (!shownOnly || entry->status == 1)
            out << entry->id;
    return out;
}

// As the portal lists them: card games, a slot machine and the folk games.
const QList<Lobby> portalList{lobby(7, 1), lobby(9, 1, 4), lobby(11, 1), lobby(13, 1, 4), lobby(25, 1),
                              lobby(18, 4),  lobby(19, 5),   lobby(28, 5), lobby(12, 1),    lobby(50, 1)};
}  // namespace

TEST(LobbyCatalog, OrdersByPlayKeepingTheServersOrderForTiesAndPutsTheLastLobbyFirst)
{
    // Lobbies 9 and 13 lead with a play of 4 each, and the rest tie at 0; within both groups the
    // order of portalList stays.
    EXPECT_EQ(ids(LobbyCatalog::arrange(portalList, {}, false)), (QList<qint32>{9, 13, 7, 11, 25, 18, 19, 28, 12, 50}));
    // The statistics' counts and the last lobby's mark replace the server's.
    const QList<Lobby> favourites{lobby(7, 0, 10), lobby(19, 0, LobbyCatalog::lastLobbyPlay)};
    // Lobby 19 carries the last lobby's mark and comes first, 7 follows with 10 plays, then 9 and
    // 13 with 4. The favourites have group 0, so they are matched by id alone.
    EXPECT_EQ(ids(LobbyCatalog::arrange(portalList, favourites, false)).mid(0, 4), (QList<qint32>{19, 7, 9, 13}));
}

TEST(LobbyCatalog, NamesTheGamesAndHidesWhatTheClientNeverShows)
{
    const auto list = LobbyCatalog::arrange(portalList, {}, false);
    // Hidden and unknown lobbies stay in the arranged list and lose their shown status, which is
    // why the positions used below count all ten entries.
    EXPECT_EQ(ids(list, true), (QList<qint32>{9, 13, 7, 11, 25, 18, 19})) << "28 is hidden, 12 and 50 unknown";
    // The positions follow the order 9, 13, 7, 11, 25, 18, 19, so 2 is lobby 7, 5 is lobby 18 and
    // 6 is lobby 19.
    const auto& tienLen = *list[2];
    EXPECT_EQ(tienLen.desc, "Tiến lên");
    EXPECT_EQ(tienLen.subname, "Đếm Lá");
    EXPECT_EQ(tienLen.shotname, "TLĐL");
    EXPECT_EQ(tienLen.lobbymode, 1);
    EXPECT_TRUE(list[5]->onlyChip) << "the slot machine plays for coins only";
    EXPECT_EQ(list[5]->tables, 0) << "no lobby is given a made-up table count";
    EXPECT_EQ(list[6]->tables, 0);

    EXPECT_EQ(ids(LobbyCatalog::arrange(portalList, {}, true), true), (QList<qint32>{9, 13, 7, 18, 19}))
        << "the lite version shows no Ba Cây and no solo tables";
}

TEST(LobbyCatalog, EachTabShowsItsGroups)
{
    const auto list = LobbyCatalog::arrange(portalList, {}, false);
    struct Case {
        qint32 tab;
        QList<qint32> shown;
    };
    // The first tab holds everything but the slot group. Tabs do not look at the status, so hidden
    // lobby 28 is selected too, and an unknown tab selects nothing.
    for (const Case& c : {Case{LobbyCatalog::Featured, {9, 13, 7, 11, 25, 19, 28, 12, 50}}, Case{LobbyCatalog::Folk, {19, 28}},
                          Case{LobbyCatalog::Slots, {18}}, Case{LobbyCatalog::All, ids(list)}, Case{7, {}}})
        EXPECT_EQ(ids(LobbyCatalog::select(list, c.tab)), c.shown) << "tab " << c.tab;
}

TEST(LobbyCatalog, AStatusReplyCountsTheLobbiesItNamesAndOnlyThose)
{
    const auto list = LobbyCatalog::arrange({lobby(7, 1), lobby(9, 1), lobby(13, 1)}, {}, false);
    // A count is an id, its tables and its players. The entries are shared, so they change
    // although the list itself is const.
    LobbyCatalog::applyCounts(list, {{7, 3, 8}, {13, 2, 0}});
    EXPECT_TRUE(list[0]->counted);
    EXPECT_EQ(list[0]->tables, 3);
    EXPECT_EQ(list[0]->players, 8);
    EXPECT_FALSE(list[1]->counted) << "a lobby the reply lacks waits for its counts";
    EXPECT_TRUE(list[2]->counted) << "the lobbies after it are still counted";
    EXPECT_EQ(list[2]->players, 0) << "nobody there is a count too";

    LobbyCatalog::applyCounts(list, {});
    EXPECT_FALSE(list[0]->counted) << "an empty reply counts nothing";
}

TEST(LiteMail, TheLiteMailboxCountsNoCoinMailOfTypeOne)
{
    const auto mail = [](qint32 type, const char* content) {
        Message message;
        message.type = type;
        message.content = QString::fromUtf8(content);
        return message;
    };
    // A mail must be of type 1 and mention coins to be dropped. The first is both; the others fail
    // one test each, so the three kept ones move up by one place.
    const QList<Message> kept = ZODIR::liteMail(
        {mail(1, "Bạn nhận 500 XU"), mail(2, "Bạn nhận 500 XU"), mail(1, "Chào mừng"), mail(0, "xu")});
    ASSERT_EQ(kept.size(), 3);
    EXPECT_EQ(kept[0].type, 2);
    EXPECT_EQ(kept[1].content, "Chào mừng");
    EXPECT_EQ(kept[2].type, 0);
}
