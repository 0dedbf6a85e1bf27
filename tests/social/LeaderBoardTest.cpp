/*
 * Loads the leaderboards' page for player 104, feeds it replies and reads back the tabs, the rows
 * and the requests sent. Turning a tab on clears the board and sends that tab's request, and the
 * rows appear only once answer() delivers a reply. The tabs are built from the static
 * LobbyViewListView::listData, so that list is filled before the page loads and emptied after the
 * test.
 */
#include "LobbyViewListView.h"
#include "RankingFixture.h"
#include "rankings/LobbyTitleListView.h"
#include "widgets/Picture.h"

namespace {

/// The leaderboards' page on the stepped clock: tabs from a lobby list, the requests going to a recording link.
class LeaderBoardTest : public RankingFixture {
protected:
    LobbyTitleListView* tabs = nullptr;
    PlayersInLeaderBoard* board = nullptr;

    static LobbyCatalog::Shared lobby(qint32 id, const char* shotname, qint32 mode = 1)
    {
        // One text serves as both desc and shotname, so these lobbies can't tell which of the two
        // a tab or title reads.
        auto made = std::make_shared<Lobby>();
        made->id = id;
        made->desc = made->shotname = QString::fromUtf8(shotname);
        made->lobbymode = mode;
        return made;
    }
    void SetUp() override
    {
        // Three lobbies give one game tab: 18 is left out by its id and 25 by its mode 2. The two
        // fixed tabs come in front.
        LobbyViewListView::listData = {lobby(9, "Phỏm"), lobby(18, "Đập Hũ"), lobby(25, "TLĐL Solo", 2)};
        QQuickItem* root = loadAs(104, "LeaderBoardPage {}");
        ASSERT_TRUE(root);
        tabs = root->findChild<LobbyTitleListView*>();
        board = root->findChild<PlayersInLeaderBoard*>();
        ASSERT_TRUE(tabs && board);
        step(2);
    }
    void TearDown() override
    {
        RankingFixture::TearDown();
        // The list is static and would otherwise carry its lobbies into the next test.
        LobbyViewListView::listData.clear();
    }
    void answer(WarpRequestTypeCode code, const QByteArray& json, quint8 result = 0)
    {
        // Two frames are stepped here in place of the base fixture's default of 30.
        RankingFixture::answer(code, json, result, 2);
    }
    static QStringList badges(const PlayersItemView* row)
    {
        QStringList shown;
        // Hidden pictures are skipped, so the result holds what the player sees. fileName() cuts
        // the directory off the source.
        for (QQuickItem* item : row->achiImages)
            if (auto* picture = qobject_cast<Picture*>(item); picture && picture->isVisible())
                shown << picture->source().fileName();
        return shown;
    }
};
}  // namespace

TEST_F(LeaderBoardTest, TheRichestTabOpensFirstWithTheOwnRowAppendedAndThreeBadgesARow)
{
    ASSERT_EQ(tabs->count(), 3) << "the richest, the levels and Phỏm: no slot, no solo";
    EXPECT_EQ(tabs->listView[0]->uiToggle->property("text").toString(), QStringLiteral("ĐẠI GIA"));
    EXPECT_EQ(tabs->listView[1]->uiToggle->property("text").toString(), QStringLiteral("CAO THỦ"));
    EXPECT_EQ(tabs->listView[2]->uiToggle->property("text").toString(), QStringLiteral("PHỎM"));
    EXPECT_TRUE(tabs->listView[0]->uiToggle->isOn());
    EXPECT_EQ(sent("\"id\":104"), 1) << "the richest by his own id";

    answer(WarpRequestTypeCode::TOP_GOLD,
           R"({"topUsers":[{"id":7,"displayName":"Lan","avatar":"3","gold":900000,"position":1,"archs":[)"
           R"({"type":0,"actual":5},{"type":1,"actual":2500},{"type":2,"actual":500},{"type":3,"actual":9},{"type":4,"actual":9}]}],)"
           R"("myPosition":{"id":104,"displayName":"Minh","gold":450000,"position":2}})");
    // The reply lists one player, and 104 is not among the top users, so myPosition adds the
    // second row.
    ASSERT_EQ(board->count(), 2);
    EXPECT_EQ(board->subTitle->text(), QStringLiteral("Đại gia “Xu„"));
    EXPECT_EQ(board->listView[0]->statusLabel->text(), QStringLiteral("900.000 Xu"));
    // The digits are the slot and then the tier: 5 in slot 0 gives 01, 2500 in slot 1 gives 14,
    // 500 in slot 2 gives 25. Types 3 and 4 get no badge.
    EXPECT_EQ(badges(board->listView[0]), (QStringList{"avatar_achievement_01.svg", "avatar_achievement_14.svg",
                                                        "avatar_achievement_25.svg"}));
    EXPECT_EQ(board->listView[1]->statusLabel->text(), QStringLiteral("450.000 Xu"));
    // The own entry came without archs, and it still gets three badges, all of tier 0.
    EXPECT_EQ(badges(board->listView[1]), (QStringList{"avatar_achievement_00.svg", "avatar_achievement_10.svg",
                                                        "avatar_achievement_20.svg"}));

    // A refused reply leaves the rows; the levels' tab asks for its own board and titles it.
    answer(WarpRequestTypeCode::TOP_GOLD, "{}", 3);
    EXPECT_EQ(board->count(), 2);
    tabs->listView[1]->uiToggle->setIsOn(true);
    step(2);
    EXPECT_EQ(board->count(), 0) << "a load clears the last tab's rows";
    answer(WarpRequestTypeCode::GET_TOP_ALLLEVEL,
           R"({"topUsers":[{"id":104,"displayName":"Minh","allLevel":3,"exp":250,"target":1000,"position":1}],"myPosition":{"id":104}})");
    // Player 104 is in the top list already, so his own entry adds no second row.
    ASSERT_EQ(board->count(), 1);
    EXPECT_EQ(board->subTitle->text(), QStringLiteral("Cao thủ “Đệ nhất Thiên hạ„"));
    // 250 of 1000 experience makes the 25%, and the level is allLevel.
    EXPECT_EQ(board->listView[0]->statusLabel->text(), QStringLiteral("Cấp độ 3 (25%)"));

    tabs->listView[2]->uiToggle->setIsOn(true);
    step(2);
    // The game's tab asks by its lobby's id, the 9 given to Phỏm in SetUp.
    EXPECT_EQ(sent("\"zone_id\":9"), 1);
}
