#include "AppFixture.h"
#include "IGUIM.h"
#include "LogCapture.h"
#include "LobbyView.h"
#include "PracticeControl.h"
#include "RoomListView.h"
#include "UIAnimation.h"
#include "widgets/StillLayer.h"
#include "scenes/SceneManager.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"

namespace {
class TableRoad : public AppFixture {
protected:
    /// The lobby of the card game for four, as the lobby list gives it.
    static std::shared_ptr<Lobby> tienLen()
    {
        return std::make_shared<Lobby>(
            Lobby{.id = 7, .gameId = 1, .playmode = 0, .name = QStringLiteral("TLMNDL"), .desc = QStringLiteral("Tiến Lên Đếm Lá")});
    }
    /// The request codes the app sent from `from` on, in order.
    QList<int> requestsFrom(qsizetype from)
    {
        QList<int> codes;
        const QList<PortalRequest> all = site.game().game().requests();
        for (qsizetype i = from; i < all.size(); ++i)
            // Keep-alives, the lobby's counts and the headlines the lobby's ticker asks for each time it shows
            // come on their own clocks.
            if (all[i].code != 30 && all[i].code != 107 && all[i].code != 53)
                codes << all[i].code;
        return codes;
    }
    qsizetype requestCount() { return site.game().game().requests().size(); }
    /// The row of a table of the room list.
    QString row(qint32 tableId) const { return QStringLiteral("room_%1").arg(tableId); }
    bool tableShown() { return shown(QStringLiteral("table_seats")); }

    PracticeControl control{site.game()};
};
}  // namespace

TEST_F(TableRoad, IntoALobbyATableAndBackInTheServersOrder)
{
    site.game().bots().start();
    site.game().bots().stop();
    launch();
    app->window().show();  // the screens' images are taken from drawn frames
    playQuickAsNewDevice(QStringLiteral("Minh Khôi"), 4);

    EXPECT_FALSE(find<QQuickItem>(QStringLiteral("mainRoomsCanvas"))) << "the room list is made with the first lobby";
    qsizetype mark = requestCount();
    ZODIR::SubLobby(tienLen());
    const qint32 table = site.game().places().tablesOf(7)[2]->id;
    ASSERT_TRUE(settle([&] { return find<QQuickItem>(row(table)) && shown(QStringLiteral("mainRoomsCanvas")); }));
    EXPECT_EQ(requestsFrom(mark), (QList<int>{94, 10, 11, 19})) << "game, lobby, its subscription and rooms";

    // The same lobby again asks nothing.
    mark = requestCount();
    ZODIR::SubLobby(tienLen());
    idle(1s);
    EXPECT_TRUE(requestsFrom(mark).isEmpty());

    // What the shell knows of him and the seat record lacks stays his.
    const QString username = ZODIR::me->username;
    ZODIR::me->mobile = QStringLiteral("0912345678");
    ZODIR::me->faceBookId = QStringLiteral("fb-77");
    ZODIR::me->link_acc = 1;
    ZODIR::me->link_fb = 1;
    // The room list standing, the lobby's table is made out of sight; the tap brings that one in.
    SceneManager* scenes = ZODIR::services().scenes;
    const auto madeAhead = [&] {
        const std::optional<SceneOperation>& ahead = ZODIR::instance()->tableAhead();
        return ahead ? scenes->madeAhead(*ahead) : nullptr;
    };
    ASSERT_TRUE(settle([&] { return madeAhead() != nullptr; }));
    const QPointer<QQuickItem> prepared = madeAhead();
    EXPECT_FALSE(IGUIM::instance()) << "nothing of it has come to life";
    tap(row(table));
    ASSERT_TRUE(settle([&] { return tableShown() && text("own_money") == "100.000"; }));
    EXPECT_TRUE(prepared && prepared->parentItem()) << "the table shown is the one made ahead";
    EXPECT_FALSE(ZODIR::instance()->tableAhead());
    EXPECT_EQ(ZODIR::me->username, username);
    EXPECT_EQ(ZODIR::me->mobile, "0912345678");
    EXPECT_EQ(ZODIR::me->faceBookId, "fb-77");
    EXPECT_EQ(ZODIR::me->link_acc, 1);
    EXPECT_EQ(ZODIR::me->link_fb, 1);
    EXPECT_EQ(text("lobbyName"), "TIẾN LÊN ĐẾM LÁ");
    EXPECT_EQ(text("roomBetValue"), "10.000 Xu");
    EXPECT_EQ(text("table_id"), QStringLiteral("ID Bàn: %1").arg(table));
    ASSERT_TRUE(IGUIM::GetPlayersOnBoard());
    EXPECT_EQ(IGUIM::GetPlayersOnBoard()->size(), 3) << "the player and the two bots";
    // The join's cover goes a moment after the join, under the table by then.
    EXPECT_TRUE(settle([&] { return !find<QQuickItem>(QStringLiteral("room_join_loading"))->isVisible(); }))
        << "the join cover went";

    // A second table never loads beside the first.
    {
        const LogCapture log;
        ZODIR::LoadGameScene();
        EXPECT_EQ(log.count(QStringLiteral("Loading Scene, please wait...!")), 1);
    }

    // Back leaves the table, then the lobby: the unsubscriptions follow in their order. The room list
    // comes back as one image of itself, and the table left is deleted only once it stands.
    const auto cameAsImage = [&](const char* name) {
        const auto* screen = find<UIAnimation>(QString::fromLatin1(name));
        return screen && screen->stillImage() && screen->stillImage()->isDrawn();
    };
    const QPointer<QQuickItem> left = scenes->loadedScenes().back().root();
    ZODIR::GoBack();
    bool leftEarly = false, roomsAsImage = false;
    ASSERT_TRUE(settle([&] {
        app->window().grabWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        leftEarly = leftEarly || (left.isNull() && !ZODIR::instance()->screensSettled());
        roomsAsImage = roomsAsImage || cameAsImage("mainRoomsCanvas");
        return !IGUIM::instance() && shown(QStringLiteral("mainRoomsCanvas")) && ZODIR::instance()->screensSettled();
    }));
    EXPECT_TRUE(roomsAsImage) << "the room list came back live";
    EXPECT_FALSE(leftEarly) << "the table left was deleted while the room list came in";
    EXPECT_EQ(text("lobbyName"), "TIẾN LÊN ĐẾM LÁ") << "the frame fades out over the room list with its own name";
    mark = requestCount();
    // Back at the room list, the table is made ahead again; the lobbies let it go.
    // A back pressed while the list still comes in is dropped, as a player's is.
    ASSERT_TRUE(settle([&] { return madeAhead() != nullptr && shown(QStringLiteral("mainRoomsCanvas")); }));
    const QPointer<QQuickItem> again = madeAhead();
    ZODIR::GoBack();
    // Let go of, it is deleted only once the lobby stands: the lobby's coming has no frame to spare.
    bool goneEarly = false, lobbyAsImage = false, stripWithIt = true;
    const QQuickItem* strip = find(QStringLiteral("headline_strip"));
    const QQuickItem* lobby = find(QStringLiteral("mainLobiesCanvas"));
    ASSERT_TRUE(strip && lobby);
    ASSERT_TRUE(settle([&] {
        app->window().grabWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        goneEarly = goneEarly || (again.isNull() && !ZODIR::instance()->screensSettled());
        if (cameAsImage("mainLobiesCanvas")) {
            lobbyAsImage = true;
            // The news strip, live over the lobby's image, fades in with it.
            stripWithIt = stripWithIt && strip->isVisible() && strip->opacity() == lobby->opacity();
        }
        return shown(QStringLiteral("mainLobiesCanvas")) && ZODIR::instance()->screensSettled();
    }));
    EXPECT_FALSE(goneEarly) << "deleted while the lobby came in";
    EXPECT_TRUE(lobbyAsImage) << "the lobby came back live";
    EXPECT_TRUE(stripWithIt) << "the news strip did not fade in with the lobby's image";
    EXPECT_TRUE(left.isNull()) << "the table left is gone";
    EXPECT_FALSE(cameAsImage("mainLobiesCanvas")) << "the lobby stands live";
    // The lobby's jackpot ticker asks for the funds as the lobby comes back.
    EXPECT_EQ(requestsFrom(mark), (QList<int>{13, 12, 95, 115}));
    EXPECT_FALSE(ZODIR::currentLobby);
    EXPECT_FALSE(ZODIR::instance()->tableAhead());
    EXPECT_TRUE(settle([&] { return again.isNull(); })) << "what was made ahead is gone";

    // A lobby without a scene says so over the empty frame, and a later table still loads.
    ZODIR::currentLobby = std::make_shared<Lobby>(Lobby{.id = 21, .desc = QStringLiteral("Tài Xỉu")});
    ZODIR::LoadGameScene();
    EXPECT_EQ(text("lobbyName"), "LOADING...") << "no earlier table's name over the coming one";
    EXPECT_FALSE(ZODIR::isLoadingScence);
    EXPECT_TRUE(ZODIR::instance()->currentGameScene.isEmpty());
    ZODIR::currentLobby = tienLen();
    ZODIR::LoadGameScene();
    ASSERT_TRUE(settle([] { return IGUIM::instance(); }));
}

TEST_F(TableRoad, ALockedTableAPoorPlayerATableOfHisOwnAndAnInvitation)
{
    launch();
    playQuickAsNewDevice(QStringLiteral("Minh Khôi"), 4);
    ASSERT_EQ(control.perform(QStringLiteral("table 7 1000 hx-7")), "ok");
    ZODIR::SubLobby(tienLen());
    const QList<const PortalPlaces::Table*> tables = site.game().places().tablesOf(7);
    const qint32 locked = tables.last()->id, cheap = tables[1]->id, dear = tables[2]->id;
    ASSERT_TRUE(settle([&] { return find<QQuickItem>(row(locked)) && shown(QStringLiteral("mainRoomsCanvas")); }));

    // A wrong password keeps the popup with the server's word; the right one seats him.
    tap(row(locked));
    ASSERT_TRUE(settleShown(QStringLiteral("vao_ban_window")));
    find<InputField>(QStringLiteral("vao_ban_password"))->setText(QStringLiteral("sai"));
    tap(QStringLiteral("vao_ban_confirm"));
    ASSERT_TRUE(settle([&] { return text("vao_ban_notice") == "Sai mật khẩu! Mời nhập lại"; }));
    EXPECT_FALSE(tableShown());
    EXPECT_FALSE(find<QQuickItem>(QStringLiteral("room_join_loading"))->isVisible());
    find<InputField>(QStringLiteral("vao_ban_password"))->setText(QStringLiteral("hx-7"));
    tap(QStringLiteral("vao_ban_confirm"));
    ASSERT_TRUE(settle([&] { return tableShown() && text("table_id") == QStringLiteral("ID Bàn: %1").arg(locked); }));
    ZODIR::GoBack();
    ASSERT_TRUE(settle([&] { return !IGUIM::instance() && shown(QStringLiteral("mainRoomsCanvas")); }));

    // A table of his own at 10K: ten stakes are all he has.
    tap(QStringLiteral("create_table_btn"));
    ASSERT_TRUE(settleShown(QStringLiteral("tao_ban_window")));
    tap(QStringLiteral("stake_10K"));
    tap(QStringLiteral("tao_ban_confirm"));
    ASSERT_TRUE(settle([&] { return tableShown() && ZODIR::currentRoom && ZODIR::currentRoom->room.bet == 10000; }));
    const qint32 own = ZODIR::currentRoom->room.id;
    EXPECT_EQ(text("table_id"), QStringLiteral("ID Bàn: %1").arg(own)) << "the created table is the room";
    EXPECT_EQ(IGUIM::GetPlayersOnBoard()->size(), 1);
    ZODIR::GoBack();
    ASSERT_TRUE(settle([&] { return !IGUIM::instance() && shown(QStringLiteral("mainRoomsCanvas")); }));
    EXPECT_FALSE(site.game().places().table(own)) << "his table closed with him";

    // One coin short of ten stakes: the row offers the video instead of the table.
    ASSERT_EQ(control.perform(QStringLiteral("money ") + ZODIR::me->username + QStringLiteral(" -1000")), "ok");
    ASSERT_TRUE(settle([&] { return ZODIR::me->gold == 99000; }));
    tap(QStringLiteral("refresh_btn"));
    idle(1s);
    ASSERT_TRUE(settle([&] { return find<QQuickItem>(row(dear)); }));
    tap(row(dear));
    ASSERT_TRUE(settle([&] { return message().ContentText.startsWith("Có vẻ như bạn cần thêm ít Xu"); }));
    EXPECT_EQ(message().Button1Text, "Nạp thêm");
    EXPECT_EQ(message().Button2Text, "Xem Video");
    EXPECT_FALSE(tableShown());
    tap(QStringLiteral("message_button_2"));
    ASSERT_TRUE(settle([&] { return message().TitleText == "Quảng cáo"; })) << "the video explains itself first";
    // Watched to its end, the video's reward is the portal's: booked there and told as his new balance.
    tap(QStringLiteral("message_button_1"));
    ASSERT_TRUE(settle([&] { return ZODIR::me->gold == 104000; }));
    ASSERT_TRUE(settle([&] { return message().ContentText == "Xem video thành công, nhận thưởng 5.000 Xu"; }));
    tap(QStringLiteral("message_button_1"));
    ASSERT_TRUE(settle([&] { return message().TitleText.isEmpty(); }));
    EXPECT_EQ(site.web().adCoins(ZODIR::me->username), 5000);
    EXPECT_EQ(site.game().accounts().ledgerTotal(site.game().accounts().find(ZODIR::me->username)->id), 104000);

    // With no stake offered, there is nothing to confirm.
    const RootRoom stakes = RoomListView::listData;
    RoomListView::listData = {};
    tap(QStringLiteral("create_table_btn"));
    ASSERT_TRUE(settleShown(QStringLiteral("tao_ban_window")));
    EXPECT_FALSE(find<Button>(QStringLiteral("tao_ban_confirm"))->interactable());
    find<UIAnimation>(QStringLiteral("tao_ban_window"))->Hide();
    RoomListView::listData = stakes;

    // Invitations: one to another lobby is dropped, and all while he turned them off; one to this lobby
    // seats him on "Đồng ý".
    ASSERT_EQ(control.perform(QStringLiteral(R"(notify 21 {"type":1,"bet":1000,"roomId":5,"zoneId":9})")), "ok");
    idle(1s);
    EXPECT_TRUE(message().TitleText.isEmpty());
    ZODIR::settings().set(ShellSettings::showInvite, 0);
    ASSERT_EQ(control.perform(QStringLiteral(R"(notify 21 {"type":1,"bet":1000,"roomId":%1,"zoneId":7})").arg(cheap)),
              "ok");
    idle(1s);
    EXPECT_TRUE(message().TitleText.isEmpty());
    ZODIR::settings().set(ShellSettings::showInvite, 1);
    ASSERT_EQ(control.perform(QStringLiteral(R"(notify 21 {"type":1,"bet":1000,"roomId":%1,"zoneId":7})").arg(cheap)),
              "ok");
    ASSERT_TRUE(settle([&] { return message().TitleText == "Lời mời"; }));
    EXPECT_TRUE(message().ContentText.contains("phòng cược 1.000 Xu"));
    tap(QStringLiteral("message_button_1"));
    ASSERT_TRUE(settle([&] { return tableShown() && text("table_id") == QStringLiteral("ID Bàn: %1").arg(cheap); }));
}

TEST_F(TableRoad, TheRoomListWearsItsLobbysTileAndSwitchesToTheSoloLobby)
{
    launch();
    playQuickAsNewDevice(QStringLiteral("Minh Khôi"), 4);
    ASSERT_TRUE(settle([&] { return find<Button>(QStringLiteral("7_TLMNDL")); }));
    tap(QStringLiteral("7_TLMNDL"));
    ASSERT_TRUE(settle([&] { return shown(QStringLiteral("mainRoomsCanvas")) && ZODIR::instance()->currentLobbyId == LobbyId::TLMNDL; }));
    const LobbyView* header = ZODIR::instance()->lobbyViewInRooms;
    ASSERT_TRUE(header);
    EXPECT_EQ(header->lobbyId(), 7);
    ASSERT_TRUE(header->lobbyData());
    EXPECT_EQ(header->lobbyData(), ZODIR::currentLobby) << "the header shows the lobby screen's own record";
    ASSERT_TRUE(settle([&] { return find(QStringLiteral("lobby_modes"))->isVisible(); }));

    // The two-player lobby: the usual one is left in the server's order, then the other entered.
    const qsizetype mark = requestCount();
    find<Toggle>(QStringLiteral("mode_solo"))->setIsOn(true);
    ASSERT_TRUE(settle([&] { return ZODIR::instance()->currentLobbyId == LobbyId::TLMNDL_SOLO && shown(QStringLiteral("mainRoomsCanvas")); }));
    EXPECT_EQ(requestsFrom(mark), (QList<int>{13, 12, 95, 94, 10, 11, 19}));
    EXPECT_EQ(header->lobbyId(), 25);

    // And back to the usual tables.
    find<Toggle>(QStringLiteral("mode_usual"))->setIsOn(true);
    ASSERT_TRUE(settle([&] { return ZODIR::instance()->currentLobbyId == LobbyId::TLMNDL && shown(QStringLiteral("mainRoomsCanvas")); }));
    EXPECT_EQ(header->lobbyId(), 7);
}
