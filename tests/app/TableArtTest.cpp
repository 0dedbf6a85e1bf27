#include "AppFixture.h"
#include "IGUIM.h"
#include "widgets/PictureCache.h"

namespace {
class TableArt : public AppFixture {};
}  // namespace

TEST_F(TableArt, ATablesArtIsLetGoWithinTheSpareBudgetWhenThePlayerLeavesForTheLobby)
{
    launch();
    playQuickAsNewDevice(QStringLiteral("Minh Khôi"), 4);
    PictureCache& cache = PictureCache::shared();
    idle(1s);
    ASSERT_TRUE(cache.settle(std::chrono::seconds(20)));
    const qsizetype atLobby = cache.bytes();
    // The room list makes its table ahead, art and all.
    ZODIR::SubLobby(std::make_shared<Lobby>(Lobby{.id = 7, .gameId = 1, .name = QStringLiteral("TLMNDL")}));
    const QString row = QStringLiteral("room_%1").arg(site.game().places().tablesOf(7)[0]->id);
    ASSERT_TRUE(settle([&] { return find<QQuickItem>(row) && shown(QStringLiteral("mainRoomsCanvas")); }));
    idle(1s);

    tap(row);
    ASSERT_TRUE(settle([&] { return shown(QStringLiteral("table_seats")); }));
    idle(1s);
    ASSERT_TRUE(cache.settle(std::chrono::seconds(20)));
    const qsizetype atTable = cache.bytes();
    ASSERT_GT(atTable, atLobby + PictureCache::defaultSpareBudget) << "the table's art outweighs what spares may keep";

    ZODIR::GoBack();
    ASSERT_TRUE(settle([&] { return !IGUIM::instance() && shown(QStringLiteral("mainRoomsCanvas")); }));
    ZODIR::GoBack();
    ASSERT_TRUE(settleShown(QStringLiteral("mainLobiesCanvas")));
    // The table made ahead goes with the room list, a little after the lobby shows on a busy machine.
    settle([&] { return cache.bytes() <= atLobby + PictureCache::defaultSpareBudget; });
    ASSERT_TRUE(cache.settle(std::chrono::seconds(20)));
    EXPECT_LE(cache.bytes(), atLobby + PictureCache::defaultSpareBudget)
        << "kept: " << cache.bytes() << " B, at the lobby " << atLobby << " B, at the table " << atTable << " B";
}
