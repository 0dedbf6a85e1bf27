/*
 * Runs the lobby screen in a scene with UIManager and hands it server replies by calling its Wc_
 * handlers directly. A list reply arranges the lobbies and starts a build that fills tiles over
 * several frames; a counts reply then updates the tiles' texts. The lists behind the screen are
 * static, so the fixture empties them around each test. Most checks therefore let some frames pass
 * first, and those on the build itself look at single frames. The last tests cover fading, the
 * column pager and the dots under it.
 */
#include "AppUtils.h"
#include "BehaviourLobbyScroll.h"
#include "LobbyViewListView.h"
#include "ports/ScreenLock.h"
#include "LogCapture.h"
#include "SceneFixture.h"
#include "UIAnimation.h"
#include "ZODIR.h"

#include <gtest/gtest.h>
#include <cmath>
#include <functional>

using namespace std::chrono_literals;

namespace {
using Code = WarpResponseResultCode;

class FakeScreenLock : public ScreenLock {
public:
    // Keeps the whole sequence of calls, so a test can check that one lock was followed by one
    // release.
    void setLocked(bool locked) override { states.push_back(locked); }
    std::vector<bool> states;
};

Lobby listed(qint32 id, qint32 group, qint32 status = 1)
{
    Lobby lobby;
    lobby.id = id;
    lobby.gameId = group;
    lobby.status = status;
    return lobby;
}

class LobbyScreenTest : public SceneFixture {
protected:
    void SetUp() override
    {
        // These lists are static and survive the scene of the test before. They are emptied before
        // the load so that the new screen starts with nothing listed.
        LobbyViewListView::listData.clear();
        LobbyViewListView::listView.clear();
        LobbyViewListView::listFavoriteData.clear();
        LobbyViewListView::listLobbiesStatus.clear();
        ZODIR::listRoomSlot.clear();
        load(R"(import QtQuick
import Halvex.Shell
import Halvex.Ui
Item { width: 1280; height: 720; UIManager {} LobbyScreen {} }
)");
        step();
        auto* screen = find<UIAnimation>(QStringLiteral("mainLobiesCanvas"));
        ASSERT_TRUE(screen);
        // The screen is made visible by hand, without its fade, so that the tests start from a
        // lobby in plain view.
        screen->setVisible(true);
        step();
        list = LobbyViewListView::Instance();
        ASSERT_TRUE(list);
    }
    void TearDown() override
    {
        LobbyViewListView::listData.clear();
        LobbyViewListView::listView.clear();
    }

    /// The tile of `id`: its name, tables and players texts as shown.
    QStringList tile(const QString& name)
    {
        // The name is the tile's object name, such as 7_TLMNDL, which begins with the lobby's id.
        // A missing tile gives an empty list, and a part that is hidden gives a dash, so a hidden
        // count cannot be mistaken for an empty one.
        auto* icon = find<QQuickItem>(name);
        if (!icon)
            return {};
        QStringList texts;
        for (const char* part : {"lobby_name", "lobby_tables", "lobby_players"}) {
            auto* label = icon->findChild<Label*>(QString::fromLatin1(part));
            texts << (label && label->isVisible() && label->parentItem()->isVisible() ? label->text() : QStringLiteral("-"));
        }
        return texts;
    }
    void counts(const QList<LobbyStatus>& list, Code code = Code::SUCCESS)
    {
        // The parameter hides the member of the same name, hence this->list for the screen.
        this->list->Wc_OnGetLobbyInfo(code, list);
        run(0.1s);
    }

    /// Eleven card games and `more` listed, enough for several columns of rows; the list.
    QList<Lobby> listColumns(const QList<Lobby>& more = {})
    {
        // The lobbies are returned so that a test can send the same list again as a refresh.
        QList<Lobby> lobbies;
        for (const qint32 id : {7, 9, 13, 16, 25, 26, 27, 11, 15, 34, 35})
            lobbies.append(listed(id, 1));
        lobbies.append(more);
        list->Wc_OnListLobbiesDone(Code::SUCCESS, lobbies);
        run(0.1s);
        return lobbies;
    }

    LobbyViewListView* list = nullptr;
};
}  // namespace

TEST_F(LobbyScreenTest, TheTilesShowTheServersCountsOrSayTheyWait)
{
    // Seven are listed and five shown: 34 has status 9, and 28 is hidden by the client whatever
    // its status says.
    list->Wc_OnListLobbiesDone(Code::SUCCESS, {listed(9, 1), listed(7, 1), listed(13, 1), listed(31, 5), listed(19, 5),
                                               listed(34, 1, 9), listed(28, 5)});
    run(0.1s);
    EXPECT_EQ(list->iconCount(), 5) << "status 1 only, and never lobby 28";
    ASSERT_TRUE(find<QQuickItem>("9_PHOM"));
    EXPECT_EQ(tile("7_TLMNDL"), (QStringList{"TIẾN LÊN ĐẾM LÁ", "LOADING", "Please wait..."}));

    // Each entry is an id, its tables and its players. Lobby 13 is left out on purpose and must go
    // on waiting.
    counts({{7, 4, 11}, {9, 3, 0}, {31, 0, 7}, {19, 1, 6}});
    EXPECT_EQ(tile("7_TLMNDL"), (QStringList{"TIẾN LÊN ĐẾM LÁ", "4 BÀN", "11 NGƯỜI"}));
    EXPECT_EQ(tile("9_PHOM"), (QStringList{"PHỎM", "3 BÀN", "0 NGƯỜI"})) << "nobody there is shown as it is";
    EXPECT_EQ(tile("13_MAUBINH"), (QStringList{"MẬU BINH", "LOADING", "Please wait..."})) << "lacking from the reply";
    EXPECT_EQ(tile("31_XENG_HOAQUA")[2], "7 NGƯỜI");
    EXPECT_EQ(tile("31_XENG_HOAQUA")[1], "-") << "the fruit machine counts no tables";
    EXPECT_EQ(tile("19_XOCDIA_OLD"), (QStringList{"XÓC ĐĨA", "1 BÀN", "6 NGƯỜI"})) << "the house's table plays";

    // The list is as empty as in the last reply of this test, but the status says failure. The
    // code therefore decides whether the old counts stay or are cleared.
    counts({}, Code::BAD_REQUEST);
    EXPECT_EQ(tile("7_TLMNDL")[1], "4 BÀN") << "a failed refresh keeps the last counts";
    counts({{7, 5, 14}});
    EXPECT_EQ(tile("7_TLMNDL")[1], "5 BÀN");
    // Lobby 9 had counts from the earlier reply. A good reply that lacks it sends it back to
    // waiting instead of leaving old figures on the tile.
    EXPECT_EQ(tile("9_PHOM")[1], "LOADING");
    counts({});
    EXPECT_EQ(tile("7_TLMNDL")[1], "LOADING") << "an empty reply counts nothing";
}

TEST_F(LobbyScreenTest, TheLastLobbyLeadsOnTheLargeTileAndTabsFilter)
{
    // The statistics have to be there before the list comes, because the list's arrival arranges
    // the tiles. The very large play count puts lobby 13 ahead of 7 and 9, which the server named
    // first.
    LobbyViewListView::listFavoriteData = {listed(13, 0)};
    LobbyViewListView::listFavoriteData[0].play = 999999999;
    list->Wc_OnListLobbiesDone(Code::SUCCESS, {listed(7, 1), listed(9, 1), listed(13, 1), listed(19, 5), listed(18, 4)});
    run(0.1s);
    ASSERT_FALSE(list->icons().isEmpty());
    EXPECT_EQ(list->icons().first()->objectName(), "13_MAUBINH");
    EXPECT_EQ(list->icons().first()->width(), 294) << "the large tile";
    EXPECT_EQ(list->iconCount(), 4) << "the first tab shows no slot machine";

    list->OnClickGameType(LobbyCatalog::Slots);
    run(0.1s);
    ASSERT_EQ(list->iconCount(), 1);
    EXPECT_EQ(list->icons().first()->objectName(), "18_SLOT");

    // A slot room's jackpot shows on the slot machine's tile, the largest of all known rooms.
    ZODIR::OnActionsInLobbyDone(std::make_shared<SlotJacpot>(SlotJacpot{.jackpot = 300000, .roomId = 4}));
    // The smaller jackpot comes second, so a tile that simply took the latest value would show
    // 120000 and fail.
    ZODIR::OnActionsInLobbyDone(std::make_shared<SlotJacpot>(SlotJacpot{.jackpot = 120000, .roomId = 5}));
    ASSERT_EQ(ZODIR::listRoomSlot.size(), 2);
    EXPECT_EQ(LobbyViewListView::listView.first()->lobbyData()->tables, 300000);
}

TEST_F(LobbyScreenTest, AReleaseDateReadsAsDayMonthYearOrNotAtAll)
{
    // The server's form is turned round with or without a time behind it, a date already in day
    // order is kept, and text that is no date gives an empty string.
    EXPECT_EQ(LobbyView::releaseText("2027-01-15"), "15.01.2027");
    EXPECT_EQ(LobbyView::releaseText("2027-01-15T08:00:00"), "15.01.2027");
    EXPECT_EQ(LobbyView::releaseText("15.01.2027"), "15.01.2027");
    EXPECT_EQ(LobbyView::releaseText("soon"), "");
    EXPECT_EQ(LobbyView::releaseText(""), "");
}

TEST_F(LobbyScreenTest, AFailedOrEmptyListIsAskedForAgainOnceASecond)
{
    LogCapture log;
    // A request made without a client leaves this line in the log, so counting the lines counts
    // the requests.
    const auto asks = [&log] { return log.count(QStringLiteral("ListLobbies has no client")); };
    list->Wc_OnListLobbiesDone(Code::BAD_REQUEST, {});
    // The second failure comes before the first one's retry is due and must join it, not add a
    // request of its own.
    list->Wc_OnListLobbiesDone(Code::BAD_REQUEST, {});
    run(0.5s);
    EXPECT_EQ(asks(), 0) << "never at once";
    // Brings the time to 1.1 seconds after the failures, just past the one-second wait.
    run(0.6s);
    EXPECT_EQ(asks(), 1) << "one request for the two failures";
    list->Wc_OnListLobbiesDone(Code::SUCCESS, {});
    run(1.1s);
    EXPECT_EQ(asks(), 2) << "an empty list is asked for again too";
    EXPECT_EQ(list->iconCount(), 0);
}

TEST_F(LobbyScreenTest, TheFirstListsLockIsLiftedEvenWhenThePlayerLeavesTheLobbyAtOnce)
{
    FakeScreenLock lock;
    AppUtils::setServices({&lock});
    list->Wc_OnListLobbiesDone(Code::SUCCESS, {listed(9, 1), listed(7, 1)});
    step();
    EXPECT_EQ(lock.states, (std::vector<bool>{true}));
    // A tile tapped at once hides the lobby before its half second is out.
    find<UIAnimation>(QStringLiteral("mainLobiesCanvas"))->setVisible(false);
    run(0.6s);
    EXPECT_EQ(lock.states, (std::vector<bool>{true, false}));
    // The lock lives on this test's stack, so the services are emptied before it goes out of
    // scope.
    AppUtils::setServices({});
}

TEST_F(LobbyScreenTest, TilesMadeAheadAreFilledInTheListsOrder)
{
    auto* screen = find<UIAnimation>(QStringLiteral("mainLobiesCanvas"));
    auto* rows = find<QQuickItem>(QStringLiteral("lobby_rows"));
    ASSERT_TRUE(screen && rows);
    screen->setVisible(false);
    list->countLimitLobby = 2;  // the large tile and five small ones
    list->prepareTiles();
    // Tiles are made a few a frame, so twenty frames are more than six tiles need. The count
    // staying at 6 also shows that the making stops at the limit.
    step(20);
    EXPECT_EQ(list->tilesAhead(), 6) << "made even while the screen is hidden, a few a frame, up to a full lobby";
    EXPECT_TRUE(rows->childItems().isEmpty()) << "none stands in the rows before the list comes";

    screen->setVisible(true);
    // The limit is raised after six tiles were made, so the list of nine needs all six and three
    // more made on the spot.
    list->countLimitLobby = 8;
    list->Wc_OnListLobbiesDone(Code::SUCCESS, {listed(7, 1), listed(9, 1), listed(13, 1), listed(16, 1), listed(34, 1),
                                               listed(35, 1), listed(19, 5), listed(20, 5), listed(33, 5)});
    run(0.1s);
    ASSERT_EQ(list->iconCount(), 9);
    EXPECT_EQ(list->tilesAhead(), 0) << "the build took those made ahead and made the rest";
    EXPECT_EQ(tile("13_MAUBINH")[0], "MẬU BINH");
    // The rows hold the list's small tiles in its order, and nothing blank among them.
    QList<QQuickItem*> shown, inList;
    for (QQuickItem* child : rows->childItems())
        if (child->isVisible())
            shown << child;
    // Starts at 1 because the first icon is the large tile, which stands outside the rows.
    for (qsizetype i = 1; i < list->icons().size(); ++i)
        inList << list->icons()[i].data();
    EXPECT_EQ(shown, inList);
}

TEST_F(LobbyScreenTest, ABuildFillsAFewTilesAFrameInOrderAndTheNextBuildTakesOver)
{
    int rebuilds = 0;
    // Counts the signal that ends a build: it must not come while tiles are still missing, and it
    // must come once when the last is filled.
    QObject::connect(list, &LobbyViewListView::rebuilt, list, [&rebuilds] { ++rebuilds; });
    const QList<Lobby> lobbies{listed(7, 1), listed(9, 1), listed(13, 1), listed(16, 1), listed(34, 1),
                               listed(35, 1), listed(19, 5), listed(20, 5), listed(33, 5)};
    list->Wc_OnListLobbiesDone(Code::SUCCESS, lobbies);
    // The checks below need two frames' worth of tiles to fit into the nine listed, so this
    // constant can be at most 4 here.
    const int aFrame = LobbyViewListView::tilesFilledAFrame;
    EXPECT_EQ(list->iconCount(), aFrame) << "the large tile and the first column come with the list's own frame";
    EXPECT_EQ(list->icons().first()->objectName(), "7_TLMNDL");
    EXPECT_EQ(rebuilds, 0);
    step();
    EXPECT_EQ(list->iconCount(), 2 * aFrame);
    step(5);
    ASSERT_EQ(list->iconCount(), 9);
    EXPECT_EQ(rebuilds, 1);
    // The rows hold the small tiles in the build's order, those filled later after the first.
    QList<QQuickItem*> inRows, built;
    for (QQuickItem* child : find<QQuickItem>(QStringLiteral("lobby_rows"))->childItems())
        inRows << child;
    for (qsizetype i = 1; i < list->icons().size(); ++i)
        built << list->icons()[i].data();
    EXPECT_EQ(inRows, built);

    // A tab chosen while the tiles still come: its build alone fills the rows.
    list->OnClickGameType(LobbyCatalog::All);
    // One frame leaves the build of the All tab half done, so the Slots build has to drop both the
    // tiles already filled and those still queued. No listed lobby belongs to Slots, and a single
    // leftover would show in the count.
    step();
    list->OnClickGameType(LobbyCatalog::Slots);
    step(5);
    EXPECT_EQ(list->iconCount(), 0) << "no slot machine listed, and nothing left of the last tab's build";
    EXPECT_EQ(list->tilesToFill(), 0);
}

TEST_F(LobbyScreenTest, TilesThatComeWhileTheLobbyFadesInFadeFromTexturesAndDrawGlyphsOnceIn)
{
    auto* screen = find<UIAnimation>(QStringLiteral("mainLobiesCanvas"));
    ASSERT_TRUE(screen);
    // SetUp made the screen visible without a fade. It is hidden first so that Show really starts
    // one, and textHeld confirms that the fade is running before the list comes.
    screen->setVisible(false);
    step();
    screen->Show();
    step();
    ASSERT_TRUE(screen->textHeld());
    list->Wc_OnListLobbiesDone(Code::SUCCESS, {listed(7, 1), listed(9, 1), listed(13, 1), listed(16, 1), listed(34, 1)});
    step(3);
    ASSERT_EQ(list->iconCount(), 5);
    // Looks the label up afresh on each call, by the tile's place in the build. Tile 0 is filled
    // with the list itself and tile 4 in a later frame, so both ways into a running fade are
    // covered.
    const auto counts = [this](int tile) { return list->icons()[tile]->findChild<Label*>("lobby_players"); };
    ASSERT_TRUE(counts(0) && counts(4));
    EXPECT_TRUE(counts(0)->layered()) << "a tile of the list's own frame";
    EXPECT_TRUE(counts(4)->layered()) << "a tile filled a frame later, while the fade still ran";
    // Outlasts the fade. Text drawn through a texture is needed while the opacity changes, and
    // must be given up once the screen is fully shown.
    run(1s);
    EXPECT_EQ(screen->state(), UIAnimation::State::IsShow);
    EXPECT_FALSE(counts(0)->layered()) << "small text at full opacity draws its glyphs";
    EXPECT_FALSE(counts(4)->layered());
}

TEST_F(LobbyScreenTest, ATabOpensAtItsFirstColumnWhereverTheLastTabWasLeft)
{
    const QList<Lobby> lobbies = listColumns({listed(19, 5)});
    auto* rows = find<QQuickItem>(QStringLiteral("lobby_rows"));
    ASSERT_TRUE(rows);
    auto* pager = rows->parentItem()->findChild<BehaviourLobbyScroll*>();
    ASSERT_TRUE(pager);
    // The dots under the rows hint that more columns lie aside, the one in view lit.
    auto* pages = find<QQuickItem>(QStringLiteral("lobby_pages"));
    ASSERT_TRUE(pages);
    const auto dots = [pages] {
        QList<QQuickItem*> found;
        // Picks out the rectangles, since the item can hold children that are no dots.
        for (QQuickItem* item : pages->childItems())
            if (item->inherits("QQuickRectangle"))
                found.append(item);
        return found;
    };
    const auto lit = [dots] {
        QList<int> at;
        const QList<QQuickItem*> all = dots();
        // The lit dot is known by its shape: it is wider than it is high. Returning every match
        // shows a second lit dot as well as a missing one.
        for (int i = 0; i < all.size(); ++i)
            if (all[i]->width() > all[i]->height())
                at.append(i);
        return at;
    };
    EXPECT_TRUE(pages->isVisible());
    EXPECT_EQ(dots().size(), pager->count() - 1);
    EXPECT_EQ(lit(), QList<int>{0});
    // back moves the rows to the left, towards later columns. Two calls therefore end on index 2
    // with a negative x.
    pager->back();
    pager->back();
    run(1s);
    ASSERT_LT(rows->x(), -200) << "two columns on";
    EXPECT_EQ(lit(), QList<int>{2});

    // Choosing a tab resets the rows, the pager's index and the lit dot together. If one of them
    // were left behind, the dots or the next slide would start from the wrong column.
    list->OnClickGameType(LobbyCatalog::All);
    run(0.1s);
    EXPECT_EQ(rows->x(), 0);
    EXPECT_EQ(pager->index(), 0);
    EXPECT_EQ(lit(), QList<int>{0});
    // A refresh of the tab in view keeps the player's place.
    pager->back();
    run(1s);
    const double along = rows->x();
    ASSERT_LT(along, 0);
    // The same list arrives again with no tab chosen, so the build must leave the rows where the
    // player had slid them.
    list->Wc_OnListLobbiesDone(Code::SUCCESS, lobbies);
    run(0.1s);
    EXPECT_EQ(rows->x(), along);
}

TEST_F(LobbyScreenTest, TheRowsSlideOnWholePixelsAndComeToRestOnTheColumn)
{
    listColumns();
    auto* rows = find<QQuickItem>(QStringLiteral("lobby_rows"));
    ASSERT_TRUE(rows);
    auto* pager = rows->parentItem()->findChild<BehaviourLobbyScroll*>();
    ASSERT_TRUE(pager);
    ASSERT_GT(pager->count(), 3);
    // A tile's width and the gap after it make 260. Two moves on rest at -520, one back at -260,
    // and the next at 0.
    const double column = 244 + 16;
    // On, on again before the first slide ends, then back: each frame on whole pixels, each rest on its column.
    const auto slide = [&](const std::function<void()>& ask, double to, bool askAgainMidway = false) {
        ask();
        QList<double> shown;
        // The limit of 120 frames ends the loop if the pager never stops, and the check after it
        // then reports the failure.
        for (int frame = 0; frame < 120 && pager->moving(); ++frame) {
            step();
            // Measured in the scene and not as rows->x(), because whole pixels count on the
            // screen, and the parent's own offset is part of that place.
            shown.append(rows->mapToScene({0, 0}).x());
            if (frame == 3 && askAgainMidway)
                ask();
        }
        EXPECT_FALSE(pager->moving());
        EXPECT_GT(shown.size(), 5) << "a slide, not a jump";
        // At rest the rows stand exactly on their column, even if that is off whole pixels. With
        // the parent at 310.5 the landing may therefore be fractional, so it is judged by
        // rows->x() alone.
        shown.removeLast();  // the landing, on the column itself
        for (const double x : shown)
            EXPECT_EQ(x, std::round(x)) << "off the screen's whole pixels mid-slide";
        EXPECT_EQ(rows->x(), to);
    };
    slide([&] { pager->back(); }, -2 * column, true);
    slide([&] { pager->next(); }, -column);
    // Where the rows stand inside a window that is off whole pixels, the slide keeps the screen's pixels.
    rows->parentItem()->setX(310.5);
    // Starts on column 1 and ends at 0. With the parent half a pixel off, the rows' own x has to
    // take fractional values on the way for the scene's to stay whole.
    slide([&] { pager->next(); }, 0);
    rows->parentItem()->setX(310);
}
