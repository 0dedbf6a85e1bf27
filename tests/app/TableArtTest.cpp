#include "AppFixture.h"
#include "CardGameManager.h"
#include "IGUIM.h"
#include "BAUCUA_HistoryListView.h"
#include "IGUIM_Casino.h"
#include "TextEffext.h"
#include "UIAnimation.h"
#include "LobbyCatalog.h"
#include "LobbyView.h"
#include "LobbyViewListView.h"
#include "PotInfo.h"
#include "UISellPot.h"
#include "pool/ObjectPool.h"
#include "scenes/SceneManager.h"
#include "widgets/PictureCache.h"

#include <QPointer>

namespace {
class TableArt : public AppFixture {
protected:
    /// Plays as a new player, opens the folk games and waits till the house's table stands made ahead and
    /// `tile` shows.
    bool atTheHousesTilesWithTheirTableMade(const char* tile)
    {
        launch();
        playQuickAsNewDevice(QStringLiteral("Minh Khôi"), 4);
        LobbyViewListView::Instance()->OnClickGameType(1);
        return settle([&] {
            const std::optional<SceneOperation>& ahead = ZODIR::instance()->tableAhead();
            return ahead && ZODIR::services().scenes->madeAhead(*ahead) && find(QLatin1String(tile));
        });
    }
};
}  // namespace

TEST_F(TableArt, ATablesArtIsLetGoWithinTheSpareBudgetWhenThePlayerLeavesForTheLobby)
{
    launch();
    playQuickAsNewDevice(QStringLiteral("Minh Khôi"), 4);
    PictureCache& cache = PictureCache::shared();
    // The lobby's own art with the house's table it makes ahead.
    ASSERT_TRUE(settle([] {
        const std::optional<SceneOperation>& ahead = ZODIR::instance()->tableAhead();
        return ahead && ZODIR::services().scenes->madeAhead(*ahead);
    }));
    idle(1s);
    ASSERT_TRUE(cache.settle(std::chrono::seconds(20)));
    const qsizetype atLobby = cache.bytes();
    // The room list, its rows' art in; then it makes its table ahead, art and all.
    ZODIR::SubLobby(std::make_shared<Lobby>(Lobby{.id = 7, .gameId = 1, .name = QStringLiteral("TLMNDL")}));
    const QString row = QStringLiteral("room_%1").arg(site.game().places().tablesOf(7)[0]->id);
    ASSERT_TRUE(settle([&] { return find<QQuickItem>(row) && shown(QStringLiteral("mainRoomsCanvas")); }));
    ASSERT_TRUE(cache.settle(std::chrono::seconds(20)));
    const PictureCache::Mark rooms = cache.mark();
    idle(1s);

    tap(row);
    ASSERT_TRUE(settle([&] { return shown(QStringLiteral("table_seats")); }));
    idle(1s);
    ASSERT_TRUE(cache.settle(std::chrono::seconds(20)));
    const PictureCache::Bytes tableArt = cache.bytesSince(rooms);
    ASSERT_GT(tableArt.held, 1024 * 1024) << "the table shows art of its own, some megabyte of it";
    const QPointer<QQuickItem> table = ZODIR::services().scenes->activeScene().root();

    ZODIR::GoBack();
    ASSERT_TRUE(settle([&] { return !IGUIM::instance() && shown(QStringLiteral("mainRoomsCanvas")); }));
    ZODIR::GoBack();
    ASSERT_TRUE(settleShown(QStringLiteral("mainLobiesCanvas")));
    // The table goes a few items a frame once the screens stand, and the one made ahead with the room list.
    ASSERT_TRUE(settle([&] { return !table; }));
    idle(1s);
    ASSERT_TRUE(cache.settle(std::chrono::seconds(20)));
    const PictureCache::Bytes left = cache.bytesSince(rooms);
    EXPECT_EQ(left.held, 0) << "no picture holds any of the table's art: " << left.held << " of " << tableArt.held << " B";
    EXPECT_LE(cache.bytesSince({}).spare, PictureCache::defaultSpareBudget) << "what is left of it is spare, within its budget";
    EXPECT_LE(cache.bytes(), atLobby + PictureCache::defaultSpareBudget)
        << "kept: " << cache.bytes() << " B, at the lobby " << atLobby << " B, the table's own " << tableArt.held << " B";
}

TEST_F(TableArt, ACardTableLeftStandsBesideTheScreenMadeAheadAndGoesAFewItemsAFrameWithItsScriptsStopped)
{
    launch();
    playQuickAsNewDevice(QStringLiteral("Minh Khôi"), 4);
    SceneManager& scenes = *ZODIR::services().scenes;
    ZODIR::SubLobby(std::make_shared<Lobby>(Lobby{.id = 7, .gameId = 1, .name = QStringLiteral("TLMNDL")}));
    const QString row = QStringLiteral("room_%1").arg(site.game().places().tablesOf(7)[0]->id);
    ASSERT_TRUE(settle([&] {
        const std::optional<SceneOperation>& ahead = ZODIR::instance()->tableAhead();
        return find<QQuickItem>(row) && ahead && scenes.madeAhead(*ahead) && ZODIR::instance()->screensSettled();
    }));
    // Made ahead, the table stands beside the screen, wholly: nothing of it lies over the room list.
    QQuickItem* const ahead = scenes.madeAhead(*ZODIR::instance()->tableAhead());
    const QRectF screen(QPointF(), ahead->window()->size());
    const QList<QQuickItem*> aheadItems = ahead->findChildren<QQuickItem*>();
    EXPECT_TRUE(std::none_of(aheadItems.begin(), aheadItems.end(), [&](const QQuickItem* item) {
        return item->isVisible() && item->mapRectToScene(item->boundingRect()).intersects(screen);
    })) << "a part of the table made ahead lies over the room list";

    tap(row);
    ASSERT_TRUE(settle([&] { return shown(QStringLiteral("table_seats")); }));
    idle(1s);
    const QPointer<QQuickItem> table = scenes.activeScene().root();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->position(), QPointF()) << "the table shows beside its place";
    // The parts of its own document, its backdrop, felt, seats, buttons and controller: each that goes
    // before its root says whether the table's scripts were stopped by then. Deleted whole, a document's
    // parts go inside its root's own deletion, the root already gone for a pointer to it.
    const QList<QQuickItem*> parts = table->childItems();
    ASSERT_GT(parts.size(), 10);
    QObject watching;
    int goneBefore = 0, goneRunning = 0;
    for (QQuickItem* part : parts)
        QObject::connect(part, &QObject::destroyed, &watching, [&] {
            goneBefore += table ? 1 : 0;
            goneRunning += table && !Engine::stopped(table) ? 1 : 0;
        });

    ZODIR::GoBack();
    ASSERT_TRUE(settle([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return table.isNull();
    }));
    EXPECT_GT(goneBefore, 0) << "the table's own document went whole, with its root";
    EXPECT_EQ(goneRunning, 0) << "parts went while the table's scripts ran";
}

TEST_F(TableArt, ATableLetGoAtTheLobbiesIsDeletedThoughTheirHouseTileNeverComes)
{
    launch();
    playQuickAsNewDevice(QStringLiteral("Minh Khôi"), 4);
    ZODIR::SubLobby(std::make_shared<Lobby>(Lobby{.id = 7, .gameId = 1, .name = QStringLiteral("TLMNDL")}));
    ASSERT_TRUE(settleShown(QStringLiteral("mainRoomsCanvas")));
    ASSERT_TRUE(settle([] {
        const std::optional<SceneOperation>& ahead = ZODIR::instance()->tableAhead();
        return ahead && ZODIR::services().scenes->madeAhead(*ahead);
    }));
    const QPointer<QQuickItem> made = ZODIR::services().scenes->madeAhead(*ZODIR::instance()->tableAhead());
    // The server's list holds no roulette, whose tile the lobbies make their table for: their wait for it
    // makes nothing, and the room list's table goes all the same once the lobby stands.
    LobbyViewListView::listData.removeIf(
        [](const LobbyCatalog::Shared& tile) { return tile && tile->id == qint32(LobbyId::ROULETTE); });
    ASSERT_FALSE(LobbyViewListView::listData.isEmpty());
    ASSERT_TRUE(settle([] { return ZODIR::instance()->screensSettled(); }));
    ZODIR::GoBack();
    ASSERT_TRUE(settleShown(QStringLiteral("mainLobiesCanvas")));
    EXPECT_TRUE(settle([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return made.isNull();
    })) << "the table let go waits on a tile that never comes";
    EXPECT_FALSE(ZODIR::instance()->tableAhead());
}

TEST_F(TableArt, TheLobbyMakesTheHousesTableAheadForEachOfItsTilesAndLetsItGoForAnotherScreen)
{
    launch();
    playQuickAsNewDevice(QStringLiteral("Minh Khôi"), 4);
    LobbyViewListView::Instance()->OnClickGameType(1);
    SceneManager* scenes = ZODIR::services().scenes;
    const auto madeAhead = [&]() -> QQuickItem* {
        const std::optional<SceneOperation>& ahead = ZODIR::instance()->tableAhead();
        return ahead ? scenes->madeAhead(*ahead) : nullptr;
    };
    ASSERT_TRUE(settle([&] { return madeAhead() && find(QStringLiteral("36_ROULETTE")); }));
    const QPointer<QQuickItem> roulette = madeAhead();
    EXPECT_TRUE(findItem(roulette, QStringLiteral("roulette_board"))) << "the roulette's board is made with it";
    EXPECT_FALSE(IGUIM_Casino::instance()) << "nothing of it has come to life";
    // The house games' pots are made with it and none is in the window: hidden, their items would be given
    // nodes all the same, on the frame the table first stands there.
    const auto inWindow = [](const QQuickItem* table) {
        QStringList found;
        for (const char* name : {"baucua_pots", "xocdia_pots", "taixiu_pots"}) {
            const auto* pots = table->findChild<QQuickItem*>(QLatin1String(name));
            EXPECT_TRUE(pots) << name << " made with the table";
            if (pots && pots->window())
                found << QLatin1String(name);
        }
        return found;
    };
    EXPECT_EQ(inWindow(roulette), QStringList());
    PictureCache& cache = PictureCache::shared();
    ASSERT_TRUE(cache.settle(std::chrono::seconds(20)));
    const qsizetype atLobby = cache.bytes();

    // The roulette's tile takes it as it was made.
    tapTile(qint32(LobbyId::ROULETTE));
    ASSERT_TRUE(settle([&] { return IGUIM_Casino::instance() && shown(QStringLiteral("inGameCanvas")); }));
    EXPECT_TRUE(roulette && roulette->parentItem()) << "the table shown is the one made ahead";
    EXPECT_TRUE(roulette && findItem(roulette, QStringLiteral("roulette_board")));
    EXPECT_FALSE(ZODIR::instance()->tableAhead());
    EXPECT_FALSE(IGUIM_Casino::instance()->chipPool()) << "the board bets with chips of its own";

    // Back at the lobby it is made again, and the old Bầu Cua's tile takes it as that lobby's scene,
    // the roulette's board hidden at once and let go once the dealer table has shown, not on the
    // frames of the entrance.
    ZODIR::GoBack();
    ASSERT_TRUE(settle([&] { return !IGUIM_Casino::instance() && shown(QStringLiteral("mainLobiesCanvas")); }));
    ASSERT_TRUE(settle([&] { return madeAhead() != nullptr; }));
    const QPointer<QQuickItem> bauCua = madeAhead();
    tapTile(qint32(LobbyId::BAUCUA_OLD));
    ASSERT_TRUE(settle([&] { return IGUIM_Casino::instance() != nullptr; }));
    // Each mode's pots are a part of their own, made ahead with the table: it comes to life with its own
    // mode's pots and sell toggles wired, the first frame of its entrance still to come.
    const IGUIM_Casino* casino = IGUIM_Casino::instance();
    const QList<PotInfo*>& pots = casino->BAUCUA_pots;
    EXPECT_EQ(pots.size(), 6);
    EXPECT_TRUE(std::all_of(pots.begin(), pots.end(), [&](const PotInfo* pot) { return pot && bauCua && bauCua->isAncestorOf(pot); }))
        << "a pot of the table made ahead, in the window with it";
    ASSERT_TRUE(casino->BAUCUA_sellBuyPotsToggle);
    EXPECT_EQ(casino->BAUCUA_sellBuyPotsToggle->toggles.size(), 6);
    EXPECT_FALSE(find(QStringLiteral("dealer_table"))->isVisible());
    const QPointer<QQuickItem> board = find(QStringLiteral("roulette_board"));
    ASSERT_TRUE(board) << "the board is kept through the entrance";
    EXPECT_FALSE(board->isVisible()) << "and not drawn";
    // Let go, it goes a few items a frame, the deepest first and its root last: deleted at once, from its
    // root down, it held the frame where the table's fade ends.
    const QList<QQuickItem*> inside = board->findChildren<QQuickItem*>();
    ASSERT_GE(inside.size(), 100) << "the board is a big tree";
    int gone = 0, itemsGone = 0, lastItemGoneAs = 0, rootGoneAs = 0;
    QObject watching;
    for (QQuickItem* item : inside)
        QObject::connect(item, &QObject::destroyed, &watching, [&] {
            ++itemsGone;
            lastItemGoneAs = ++gone;
        });
    QObject::connect(board, &QObject::destroyed, &watching, [&] { rootGoneAs = ++gone; });
    // Nor on the frame where the table's own fade ends, which draws the whole table live again: the
    // board leaves the window on a frame after it.
    auto* tableShown = qobject_cast<UIAnimation*>(find(QStringLiteral("dealer_table")));
    ASSERT_TRUE(tableShown);
    bool inWindowAsShown = false;
    int framesAfterShown = -1;
    QObject::connect(tableShown, &UIAnimation::stateChanged, &watching, [&] {
        if (tableShown->state() == UIAnimation::State::IsShow && framesAfterShown < 0) {
            inWindowAsShown = board && board->window();
            framesAfterShown = 0;
        }
    });
    QObject::connect(&app->engine(), &Engine::framed, &watching, [&] {
        if (framesAfterShown >= 0 && board && board->window())
            ++framesAfterShown;
    });
    ASSERT_TRUE(settle([&] { return IGUIM_Casino::instance() && shown(QStringLiteral("dealer_table")); }));
    EXPECT_TRUE(bauCua && bauCua->parentItem()) << "the table shown is the one made ahead";
    EXPECT_TRUE(scenes->isLoaded(QStringLiteral("_Scene_Casino_Casino_old")));
    EXPECT_EQ(IGUIM_Casino::instance()->property("casinoMode").toInt(), int(IGUIM_Casino::CasinoMode::BAUCUA));
    EXPECT_EQ(inWindow(bauCua), QStringList{QStringLiteral("baucua_pots")}) << "its own mode's pots and no others";
    EXPECT_TRUE(settle([&] { return !find(QStringLiteral("roulette_board")); }));
    EXPECT_TRUE(inWindowAsShown) << "the board was taken out of the window with the fade's end";
    EXPECT_GE(framesAfterShown, 1);
    idle(0.5s);
    EXPECT_FALSE(IGUIM_Casino::instance()->property("madeAsRoulette").toBool());
    EXPECT_EQ(itemsGone, inside.size());
    EXPECT_GT(rootGoneAs, lastItemGoneAs) << "the board's items go before its root, not with it";
    ASSERT_TRUE(ZODIR::instance()->lobbyName);
    EXPECT_NE(ZODIR::instance()->lobbyName->text(), "ROULLET") << "the board dropped never started";

    // Its art leaves the cache's keeping for the lobby's, which makes the table again.
    ZODIR::GoBack();
    ASSERT_TRUE(settle([&] { return !IGUIM_Casino::instance() && shown(QStringLiteral("mainLobiesCanvas")); }));
    ASSERT_TRUE(settle([&] { return madeAhead() != nullptr; }));
    settle([&] { return cache.bytes() <= atLobby + PictureCache::defaultSpareBudget; });
    ASSERT_TRUE(cache.settle(std::chrono::seconds(20)));
    EXPECT_LE(cache.bytes(), atLobby + PictureCache::defaultSpareBudget)
        << "kept: " << cache.bytes() << " B, at the lobby " << atLobby << " B";

    // The rankings are another screen: what the lobby made goes.
    const QPointer<QQuickItem> again = madeAhead();
    ZODIR::instance()->GoToLeader();
    EXPECT_FALSE(ZODIR::instance()->tableAhead());
    EXPECT_TRUE(settle([&] { return again.isNull(); })) << "what was made ahead is gone";
}

TEST_F(TableArt, AtAHouseTablesEntranceTheLobbyFadesOutAsItsImageWithTheNewsStripAndNoRoomListShows)
{
    ASSERT_TRUE(atTheHousesTilesWithTheirTableMade("36_ROULETTE"));
    app->window().show();  // the lobby's image is taken from a drawn frame
    tapTile(qint32(LobbyId::ROULETTE));
    const QPointer<QQuickItem> lobby = find(QStringLiteral("mainLobiesCanvas"));
    ASSERT_TRUE(lobby);
    // The tile joins one of the hall's rooms at once: its room list, filled on the way, never fades in
    // over the table.
    bool listShown = false;
    const auto watchList = [&] {
        const QQuickItem* rooms = find(QStringLiteral("mainRoomsCanvas"));
        listShown = listShown || (rooms && rooms->isVisible() && rooms->opacity() > 0);
    };
    // The lobby fades out as an image of itself, hidden under it; the strip in its band goes with the fade.
    ASSERT_TRUE(settle([&] {
        watchList();
        app->window().grabWindow();
        const QQuickItem* still = find(QStringLiteral("mainLobiesCanvas_still"));
        return still && still->property("drawn").toBool() && !lobby->isVisible();
    })) << "the lobby fades out as its image";
    const QQuickItem* strip = find(QStringLiteral("headline_strip"));
    ASSERT_TRUE(strip);
    EXPECT_GT(lobby->opacity(), 0.0);
    EXPECT_TRUE(strip->isVisible()) << "the news strip goes with the lobby's fade, not before it";
    EXPECT_DOUBLE_EQ(strip->opacity(), lobby->opacity());
    ASSERT_TRUE(settle([&] {
        watchList();
        return shown(QStringLiteral("inGameCanvas")) && find(QStringLiteral("roulette_board"));
    }));
    settle([&] {
        watchList();
        return !lobby->isVisible() && !find(QStringLiteral("mainLobiesCanvas_still"));
    });
    EXPECT_FALSE(strip->isVisible()) << "and is hidden with the lobby once it has faded";
    idle(0.5s);
    watchList();
    EXPECT_FALSE(listShown) << "no room list comes in over the house's table";
}

TEST_F(TableArt, AfterACardTableTheLobbyMakesTheHousesTableAgainAndTheBauCuaTileTakesIt)
{
    launch();
    playQuickAsNewDevice(QStringLiteral("Minh Khôi"), 4);
    SceneManager* scenes = ZODIR::services().scenes;
    const auto madeAhead = [&]() -> QQuickItem* {
        const std::optional<SceneOperation>& ahead = ZODIR::instance()->tableAhead();
        return ahead ? scenes->madeAhead(*ahead) : nullptr;
    };
    ASSERT_TRUE(settle([&] { return madeAhead() != nullptr; }));

    // A room list's table replaces the lobby's, and is the one its room opens.
    ZODIR::SubLobby(std::make_shared<Lobby>(Lobby{.id = 7, .gameId = 1, .name = QStringLiteral("TLMNDL")}));
    const QString row = QStringLiteral("room_%1").arg(site.game().places().tablesOf(7)[0]->id);
    ASSERT_TRUE(settle([&] { return find<QQuickItem>(row) && madeAhead() && ZODIR::instance()->tableAheadLobby() == 7; }));
    const QPointer<QQuickItem> cardTable = madeAhead();
    tap(row);
    ASSERT_TRUE(settle([&] { return IGUIM::instance() != nullptr; }));
    EXPECT_TRUE(cardTable && cardTable->parentItem() && cardTable->isAncestorOf(IGUIM::instance()))
        << "the table shown is the one made ahead";
    // Coming to life makes few of its cards: the rest follow a few a frame, up to the pool's size and no more.
    const ObjectPool* cards = IGUIM::instance()->gameManager->pool();
    ASSERT_TRUE(cards);
    EXPECT_LT(cards->size(), CardGameManager::poolSize);
    ASSERT_TRUE(settle([&] { return shown(QStringLiteral("table_seats")) && cards->size() == CardGameManager::poolSize; }));
    idle(0.1s);
    EXPECT_EQ(cards->size(), CardGameManager::poolSize);
    ZODIR::GoBack();
    ASSERT_TRUE(settle([&] { return !IGUIM::instance() && shown(QStringLiteral("mainRoomsCanvas")); }));
    // The room list makes its table again, and lets it go as the player leaves the lobby.
    ASSERT_TRUE(settle([&] {
        return madeAhead() && ZODIR::instance()->tableAheadLobby() == 7 && shown(QStringLiteral("mainRoomsCanvas"));
    }));
    const QPointer<QQuickItem> again = madeAhead();
    ZODIR::GoBack();
    ASSERT_TRUE(settleShown(QStringLiteral("mainLobiesCanvas")));
    ASSERT_TRUE(settle([&] { return again.isNull(); })) << "the room list's table goes with its lobby";

    // Back at the lobbies, once the room list's lobby is left, the house's table is made again.
    ASSERT_TRUE(settle([&] { return madeAhead() && ZODIR::instance()->tableAheadLobby() == qint32(LobbyId::ROULETTE); }));
    const QPointer<QQuickItem> house = madeAhead();
    LobbyViewListView::Instance()->OnClickGameType(1);
    ASSERT_TRUE(settle([&] { return find(QStringLiteral("20_BAUCUA_OLD")) != nullptr; }));
    tapTile(qint32(LobbyId::BAUCUA_OLD));
    ASSERT_TRUE(settle([&] { return IGUIM_Casino::instance() != nullptr; }));
    EXPECT_TRUE(house && house->parentItem()) << "the table shown is the one made ahead";
    // Coming to life makes few of its effects: the rest follow a few a frame.
    const ObjectPool* chips = IGUIM_Casino::instance()->chipPool();
    ASSERT_TRUE(chips);
    EXPECT_LT(chips->size(), IGUIM_Casino::chipPoolSize);
    EXPECT_TRUE(settle([&] { return IGUIM_Casino::instance() && chips->idleCount() == IGUIM_Casino::chipPoolSize; }));
    EXPECT_EQ(chips->size(), IGUIM_Casino::chipPoolSize) << "filled once, not beyond";
}

TEST_F(TableArt, TheRoomListFadesOutOverACardTableAsItsImageAndTheTablesPoolsWaitTillItHasGone)
{
    launch();
    playQuickAsNewDevice(QStringLiteral("Minh Khôi"), 4);
    ZODIR::SubLobby(std::make_shared<Lobby>(Lobby{.id = 7, .gameId = 1, .name = QStringLiteral("TLMNDL")}));
    const QString row = QStringLiteral("room_%1").arg(site.game().places().tablesOf(7)[0]->id);
    ASSERT_TRUE(settle([&] {
        const std::optional<SceneOperation>& ahead = ZODIR::instance()->tableAhead();
        return find<QQuickItem>(row) && ahead && ZODIR::services().scenes->madeAhead(*ahead);
    }));
    app->window().show();  // the room list's image is taken from a drawn frame
    const QPointer<QQuickItem> rooms = find(QStringLiteral("mainRoomsCanvas"));
    ASSERT_TRUE(rooms);
    tap(row);
    // Its rows, plates and labels fade out as one image over the table, the live list hidden under it.
    ASSERT_TRUE(settle([&] {
        app->window().grabWindow();
        const QQuickItem* still = find(QStringLiteral("mainRoomsCanvas_still"));
        return still && still->property("drawn").toBool() && !rooms->isVisible();
    })) << "the room list fades out as its image";
    EXPECT_GT(rooms->opacity(), 0.0);
    IGUIM* table = IGUIM::instance();
    ASSERT_TRUE(table && table->gameManager);
    const ObjectPool* cards = table->gameManager->pool();
    ASSERT_TRUE(cards);
    EXPECT_EQ(cards->size(), 0) << "the fade's frames make no card";
    EXPECT_TRUE(table->findChildren<TextEffext*>().isEmpty()) << "nor any word";
    // Once it has gone the pools fill, and the list comes back live for the way back.
    ASSERT_TRUE(settle([&] { return !find(QStringLiteral("mainRoomsCanvas_still")) && cards->size() == CardGameManager::poolSize; }));
    EXPECT_EQ(table->findChildren<TextEffext*>().size(), IGUIM::textPoolSize);
    ZODIR::GoBack();
    ASSERT_TRUE(settleShown(QStringLiteral("mainRoomsCanvas")));
    EXPECT_DOUBLE_EQ(rooms->opacity(), 1.0);
    EXPECT_TRUE(find(row) != nullptr);
}

TEST_F(TableArt, BauCuasHistoryCountsReadAtTheBodySizeInTheirColumnsWhenFull)
{
    launch();
    playQuickAsNewDevice(QStringLiteral("Minh Khôi"), 4);
    ASSERT_TRUE(settle([&] { return find(QStringLiteral("20_BAUCUA_OLD")); }));
    tapTile(qint32(LobbyId::BAUCUA_OLD));
    ASSERT_TRUE(settle([&] { return IGUIM_Casino::instance() && shown(QStringLiteral("dealer_table")); }));
    // The table's last thirty throws, the counts at their widest: two digits on every line.
    BAUCUA_HistoryListView* history = IGUIM_Casino::instance()->BAUCUA_historyListView;
    ASSERT_TRUE(history);
    history->Get_Data(true);
    history->listData.clear();
    for (int i = 0; i < 30; ++i) {
        CasinoVi vi;
        vi.faces = i % 2 ? QList<qint32>{1, 2, 3} : QList<qint32>{4, 5, 6};
        history->listData.append(vi);
    }
    history->FillData();
    idle(0.2s);
    QList<QRectF> columns;
    for (const char* name : {"history_faces_1", "history_faces_2"}) {
        const auto* counts = find<Label>(QLatin1String(name));
        ASSERT_TRUE(counts && counts->isVisible()) << name;
        EXPECT_TRUE(counts->text().contains(QStringLiteral(": 15"))) << counts->text().toStdString();
        EXPECT_GE(counts->property("fontSize").toInt(), 22) << name;
        EXPECT_FALSE(counts->property("fit").toBool()) << name << ": never shrunk under the body size";
        EXPECT_LE(counts->contentWidth(), counts->width()) << name << ": within its column";
        EXPECT_LE(counts->contentHeight(), counts->height()) << name << ": three lines in the strip";
        columns << counts->mapRectToScene(QRectF(0, 0, counts->contentWidth(), counts->height()));
    }
    EXPECT_FALSE(columns[0].intersects(columns[1])) << "the two columns stand apart";
}
