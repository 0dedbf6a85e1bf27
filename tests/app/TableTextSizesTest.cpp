#include "AppFixture.h"
#include "LobbyCatalog.h"
#include "LobbyView.h"
#include "LobbyViewListView.h"
#include "RoulltetGameManager.h"
#include "widgets/Toggle.h"
#include "PracticeControl.h"
#include "Screen.h"
#include "scenes/SceneManager.h"

namespace {
/// The look's least size for any text a player reads, on the 1280×720 canvas.
constexpr double leastTextSize = 22;

class TableTextSizes : public AppFixture {
protected:
    bool seen(const QString& text) const
    {
        return Screen(app->window()).texts().contains(text) || Screen(app->window()).isShown(find(text));
    }
    /// Back from the table to the lobby's tiles.
    void leave()
    {
        ZODIR::GoBack();
        if (settle([&] { return shown(QStringLiteral("mainRoomsCanvas")) || shown(QStringLiteral("mainLobiesCanvas")); })
            && !shown(QStringLiteral("mainLobiesCanvas"))) {
            idle(1s);
            ZODIR::GoBack();
        }
        ASSERT_TRUE(settleShown(QStringLiteral("mainLobiesCanvas")));
        idle(1s);
    }

    /// Plays a match at the table he sits at to its end: a card table's match ended by the portal
    /// once dealt, the roulette's spin with his chips on a number, a split and the red.
    void endMatch(qint32 lobby, bool rooms)
    {
        if (rooms) {
            const qint32 tableId = ZODIR::currentRoom->room.id;
            ASSERT_EQ(control.perform(QStringLiteral("quicken %1 20").arg(lobby)), "ok");
            // The countdown to the deal ends now (Poker's is not quickened), then the match.
            ASSERT_TRUE(settle([&] { return control.perform(QStringLiteral("next %1").arg(lobby)) == "ok"; }));
            ASSERT_TRUE(settle([&] { return control.perform(QStringLiteral("finish %1").arg(tableId)) == "ok"; }));
            idle(0.5s);
            return;
        }
        auto* manager = app->window().contentItem()->findChild<RoulltetGameManager*>();
        ASSERT_TRUE(manager);
        manager->SellectCurrentBet(1);
        for (const char* area : {"roulette_17", "roulette_17_20", "roulette_red"})
            find<Button>(QString::fromLatin1(area))->click();
        ASSERT_EQ(control.perform(QStringLiteral("deal 36 17")), "ok");
        tap(QStringLiteral("spin_btn"));
        // The wheel stops on 17: the win's words over its hub.
        ASSERT_TRUE(settle([&] {
            const QStringList texts = Screen(app->window()).texts();
            return std::any_of(texts.begin(), texts.end(), [](const QString& text) { return text.startsWith(u'+') && text.endsWith(QStringLiteral(" Xu")); });
        }));
    }

    PracticeControl control{site.game()};
};
}  // namespace

// Every table as the player sits at it, a name of the longest a player may choose and a balance in
// the millions on his plate, with the bots who sit there, at a quiet moment and at its match's end:
// no text on it is drawn under the body size. Lettering printed in a
// picture (the wheel's pockets, a card's index) is the picture's, not text.
TEST_F(TableTextSizes, NoTextAtAnyTableIsDrawnUnderTheBodySize)
{
    site.game().bots().start();
    launch();
    playQuickAsNewDevice(QStringLiteral("Nguyễn Quỳnh"), 4);
    ASSERT_EQ(control.perform(QStringLiteral("money ") + ZODIR::me->username + QStringLiteral(" 123456789")), "ok");
    ASSERT_TRUE(settle([&] { return ZODIR::me->gold > 100'000'000; }));
    struct Case {
        qint32 lobby;
        /// The tile leads to the room list, not to the house's table.
        bool rooms;
        /// What shows once the table has come: a name of an item, or a text.
        const char* shows;
    };
    const Case cases[] = {
        {7, true, "table_seats"},  {9, true, "table_seats"},  {11, true, "table_seats"},
        {13, true, "table_seats"}, {15, true, "table_seats"}, {16, true, "table_seats"},
        {17, true, "table_seats"}, {34, true, "table_seats"}, {35, true, "table_seats"},
        {19, false, "CHẴN"},       {20, false, "HƯƠU"},       {33, false, "TÀI"},
        {36, false, "roulette_board"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LobbyCatalog::codeName(c.lobby).toStdString());
        LobbyViewListView::Instance()->OnClickGameType(LobbyCatalog::All);
        ASSERT_TRUE(settle([&] { return find(QString::number(c.lobby) + u'_' + LobbyCatalog::codeName(c.lobby)); }));
        tapTile(c.lobby);
        if (c.rooms) {
            // The middle stake's table, where the bots wait.
            const QList<const PortalPlaces::Table*> tables = site.game().places().tablesOf(c.lobby);
            ASSERT_FALSE(tables.isEmpty());
            const QString row = QStringLiteral("room_%1").arg(tables[tables.size() / 2]->id);
            ASSERT_TRUE(settle([&] { return find(row) && shown(QStringLiteral("mainRoomsCanvas")); }));
            tap(row);
        }
        ASSERT_TRUE(settle([&] { return seen(QString::fromUtf8(c.shows)); }));
        idle(4s);
        // The table's own texts: the lobby's bar lies under it, out of sight.
        QQuickItem* table = ZODIR::services().scenes->scene(ZODIR::instance()->currentGameScene).root();
        ASSERT_TRUE(table);
        const auto survey = [&](const char* when) {
            EXPECT_EQ(Screen(app->window()).smallTexts(leastTextSize, table), QStringList())
                << "at " << LobbyCatalog::codeName(c.lobby).toStdString() << " " << when;
        };
        survey("at a quiet moment");
        // The house's old tables end as their roads play them, each shot and checked there.
        if (!c.rooms && c.lobby != 36) {
            leave();
            continue;
        }
        endMatch(c.lobby, c.rooms);
        for (const char* when : {"as the match ends", "at its results", "after them"}) {
            survey(when);
            idle(1.5s);
        }
        leave();
    }
}
