#include "Button1Text.h"
#include "Button2Text.h"
#include "ContentText.h"
#include "GameBase.h"
#include "GoogleMobileAdsDemo.h"
#include "PopupManager.h"
#include "PopupMessenger.h"
#include "RankingBoard.h"
#include "TilteText.h"
#include "UILogView.h"
#include "UIMessageBox.h"
#include "WarpClient.h"
#include "WarpRequest.h"
#include "ZODIR.h"
#include "lobby/LobbyView.h"
#include "menu/ManagerUIViewButton.h"
#include "RoomListView.h"

#include <algorithm>

namespace {
using Popups::PopupManager;
using Popups::MainMenu::PopupMessenger;

/// The message box of the message popup, hidden without running any of its actions.
void hideMessageBox()
{
    PopupManager* popups = PopupManager::instance();
    auto* messenger = popups ? static_cast<PopupMessenger*>(popups->GetPopupByName(Enums::Popup::Messenger)) : nullptr;
    if (UIMessageBox* box = messenger ? messenger->messageBox() : nullptr)
        box->Hide({});
}

QString failedJoin(WarpResponseResultCode status)
{
    return QStringLiteral("Vào phòng chơi thất bại - Mã lỗi: #") + QString::number(static_cast<int>(status));
}

}  // namespace

void ZODIR::subscribeRooms()
{
    WarpClient* client = WarpClient::wc;
    if (!client)
        return;
    // A new login forgets the rows the last player was shown.
    client->OnLoginDone.subscribe(life(), [](WarpResponseResultCode status, const auto&, const QString&) {
        if (status == WarpResponseResultCode::SUCCESS)
            RoomListView::clearData();
    });
    client->OnSubGameDone.subscribe(life(), [this](WarpResponseResultCode status) { OnSubGameDone(status); });
    client->OnJoinLobbyDone.subscribe(life(), [this](WarpResponseResultCode status) { OnJoinLobbyDone(status); });
    client->OnSubSanhCuocDone.subscribe(
        life(), [this](WarpResponseResultCode status, const std::shared_ptr<SanhCuocRoomList>& data) {
            OnSubSanhCuocDone(status, data);
        });
    client->OnLeaveLobbyDone.subscribe(life(), [this](WarpResponseResultCode status) { OnLeaveLobbyDone(status); });
    client->OnUnSubLobbyDone.subscribe(life(), [this](WarpResponseResultCode status) { OnUnSubLobbyDone(status); });
    client->OnUnSubGameDone.subscribe(life(), [this](WarpResponseResultCode status) { OnUnsubGameDone(status); });
    client->OnGetRoomsDone.subscribe(
        life(), [this](WarpResponseResultCode status, const QList<RoomSlot>& rooms) { OnGetRoomsDone(status, rooms); });
    client->OnCreateRoomDone.subscribe(
        life(), [this](WarpResponseResultCode status, const std::shared_ptr<CreateRoomInfo>& info) {
            OnCreateRoomDone(status, info);
        });
    client->OnJoinRoomDone.subscribe(life(), [this](WarpResponseResultCode status, const std::shared_ptr<Room>& room) {
        OnJoinRoomDone(status, room);
    });
    client->OnLeaveRoom.subscribe(
        life(), [this](const std::shared_ptr<Room>& room, qint32 status) { OnLeaveRoom(room, status); });
}

// Entering a lobby: the game, the lobby, its rooms

void ZODIR::SubLobby(const std::shared_ptr<Lobby>& lobby)
{
    if (!lobby)
        return;
    ZODIR* shell = instance();
    // A tile tapped while a screen comes or goes, or a table's scene loads or unloads, waits
    // for them: the lobby it opens is then the one screen shown.
    if (shell && !shell->screensSettled()) {
        qCInfo(lcShell) << "lobby" << lobby->id << "waits for the screens to settle";
        shell->m_lobbyWaiting = lobby;
        if (!shell->m_lobbyWait.running())
            shell->m_lobbyWait = shell->start(shell->enterWhenSettled());
        return;
    }
    // The room list is made with the first lobby entered; its rows come with the replies.
    if (shell)
        shell->makeRoomList(lobby);
    if (currentLobby && currentLobby->id != 0) {
        if (currentLobby->id == lobby->id)
            GoToRooms();
        else
            UnSubLobby(lobby);
        return;
    }
    nextLobby.reset();
    currentLobby = lobby;
    WarpRequest::SubGame(lobby->gameId);
    SaveLastLobby();
}

Routine ZODIR::enterWhenSettled()
{
    while (!screensSettled())
        co_await waitFrames(1);
    if (std::shared_ptr<Lobby> lobby = std::exchange(m_lobbyWaiting, {}))
        SubLobby(lobby);
}

void ZODIR::makeRoomList(const std::shared_ptr<Lobby>& lobby)
{
    if (mainRoomsCanvas || !roomsScreen)
        return;
    roomsScreen->make();
    // The tile that led here found no header to fill.
    if (lobbyViewInRooms && lobby)
        lobbyViewInRooms->FillData(lobby);
}

void ZODIR::SaveLastLobby()
{
    if (currentLobby)
        settings().set(ShellSettings::lastLobbyId, currentLobby->id);
}

void ZODIR::OnSubGameDone(WarpResponseResultCode)
{
    if (!currentLobby)
        return;
    UIToast::ShowLoading(QString(), 0);
    WarpRequest::JoinLobby(currentLobby->id);
}

void ZODIR::OnJoinLobbyDone(WarpResponseResultCode status)
{
    if (status != WarpResponseResultCode::SUCCESS || !currentGameScene.isEmpty() || !currentLobby)
        return;
    currentLobbyId = lobbyId();
    if (currentLobby->playmode != 1 && (!mainRoomsCanvas || mainRoomsCanvas->state() == UIAnimation::State::IsHide)) {
        GoToRooms();
        return;
    }
    UIToast::ShowLoading(QString(), 0);
    WarpRequest::SubLobby(currentLobby->id);
}

void ZODIR::GoToRooms()
{
    ZODIR* shell = instance();
    if (!shell)
        return;
    shell->makeRoomList(currentLobby);
    if (shell->roomListView)
        shell->roomListView->resetEnable();
    // The header is the lobby entered, its picture too, whichever tile made the list: filled
    // once the list is on its way in, as what changes while hidden keeps what it drew before.
    shell->showScreen(shell->mainRoomsCanvas);
    if (shell->lobbyViewInRooms && currentLobby)
        shell->lobbyViewInRooms->FillData(currentLobby);
}

void ZODIR::OnSubSanhCuocDone(WarpResponseResultCode status, const std::shared_ptr<SanhCuocRoomList>& data)
{
    // A lobby that plays at once joins one of the hall's rooms from its tile; every other one only
    // loses the overlay here, as its room list draws the rooms.
    if (status != WarpResponseResultCode::SUCCESS || !currentLobby || currentLobby->playmode != 1) {
        hideLoadingLobby(false);
        return;
    }
    LobbyView::QuickJoinRoomSanhCuoc(data);
    hideLoadingLobby(false);
}

// Leaving a lobby: the lobby, its subscription, the game

void ZODIR::UnSubLobby(const std::shared_ptr<Lobby>& next)
{
    nextLobby = next;
    if (!currentLobby)
        return;
    UIToast::ShowLoading(QString(), 0);
    WarpRequest::LeaveLobby(currentLobby->id);
}

void ZODIR::OnLeaveLobbyDone(WarpResponseResultCode status)
{
    if (status != WarpResponseResultCode::SUCCESS) {
        BackToLobies();
        return;
    }
    if (currentLobby && currentLobby->id != 0)
        WarpRequest::UnSubLobby(currentLobby->id);
}

void ZODIR::OnUnSubLobbyDone(WarpResponseResultCode status)
{
    if (status != WarpResponseResultCode::SUCCESS) {
        BackToLobies();
        return;
    }
    const qint32 gameId = currentLobby ? currentLobby->gameId : 0;
    currentLobby.reset();
    currentLobbyId = LobbyId::NONE;
    WarpRequest::UnSubGame(gameId);
}

void ZODIR::OnUnsubGameDone(WarpResponseResultCode status)
{
    if (!currentGameScene.isEmpty() || !mainRoomsCanvas || !mainRoomsCanvas->isEnabled())
        return;
    if (status == WarpResponseResultCode::SUCCESS) {
        if (nextLobby) {
            SubLobby(std::exchange(nextLobby, {}));
            return;
        }
        UIToast::Hide();
    }
    BackToLobies();
}

// The slot lobbies' quick play, and the join and create replies

void ZODIR::OnGetRoomsDone(WarpResponseResultCode status, const QList<RoomSlot>& rooms)
{
    if (status != WarpResponseResultCode::SUCCESS) {
        UIToast::Show(QStringLiteral("Có sự cố xảy ra, vui lòng thử lại"), UIToast::ToastType::Warning, 3);
        return;
    }
    // Only a lobby that a tile set without joining it plays from this list.
    if (currentLobbyId != LobbyId::NONE || !currentGameScene.isEmpty() || !currentLobby)
        return;
    if (currentLobby->playmode != 1) {
        UIToast::Show(currentLobby->desc + QLatin1Char(' ') + QString::number(currentLobby->playmode),
                      UIToast::ToastType::Warning, 3);
        return;
    }
    if (lobbyId() != LobbyId::SLOT || rooms.isEmpty())
        return;
    const auto cheapest = std::min_element(rooms.begin(), rooms.end(),
                                           [](const RoomSlot& a, const RoomSlot& b) { return a.bet < b.bet; });
    const Money money = currentLobby->onlyChip ? GameBase::MONEY_CASH : currentMoney;
    UIToast::ShowLoading(QString(), 0);
    WarpRequest::JoinRoom(money.type, cheapest->bet, -1, -1, QString(), {});
}

void ZODIR::refusedForMoney()
{
    hideLoadingMainRoomScreen(1);
    hideLoadingLobby(false);
    showPopopTopUp();
}

void ZODIR::OnCreateRoomDone(WarpResponseResultCode status, const std::shared_ptr<CreateRoomInfo>& info)
{
    if (!isListen)
        return;
    if (status == WarpResponseResultCode::INVALID_CHIP) {
        refusedForMoney();
        return;
    }
    if (status == WarpResponseResultCode::SUCCESS && currentGameScene.isEmpty() && info) {
        countDownNumber = -1;
        autoLeaveRoom = false;
        hideMessageBox();
        // The new table is the player's room: its load and its leave read it.
        auto room = std::make_shared<Room>();
        room->room.id = info->room.id;
        room->room.bet = info->room.bet;
        room->room.locked = info->room.locked;
        room->room.name = info->room.name;
        room->room.max_player = info->room.maxPlayer;
        room->room.maxUsers = info->room.maxPlayer;
        room->room.curr_num_of_player = info->room.currNumOfPlayer;
        currentRoom = room;
        GoToIngame();
        hideLoadingMainRoomScreen(2);
        return;
    }
    UIToast::Show(failedJoin(status), UIToast::ToastType::Warning, 1);
    BackToLobies();
    hideLoadingMainRoomScreen(0);
}

void ZODIR::OnJoinRoomDone(WarpResponseResultCode status, const std::shared_ptr<Room>& room)
{
    if (!isListen)
        return;
    if (status == WarpResponseResultCode::INVALID_CHIP) {
        refusedForMoney();
        return;
    }
    if (status != WarpResponseResultCode::SUCCESS) {
        UIToast::Show(failedJoin(status), UIToast::ToastType::Warning, 1);
        hideLoadingMainRoomScreen(0);
        return;
    }
    if (!currentGameScene.isEmpty() || !room) {
        hideLoadingMainRoomScreen(0);
        return;
    }
    currentRoom = room;
    autoLeaveRoom = false;
    hideMessageBox();
    GoToIngame();
    hideLoadingMainRoomScreen(2);
}

void ZODIR::OnLeaveRoom(const std::shared_ptr<Room>& room, qint32 status)
{
    const auto code = static_cast<WarpResponseResultCode>(status);
    const bool left = code == WarpResponseResultCode::SUCCESS || code == WarpResponseResultCode::BAD_REQUEST;
    const bool running = code == WarpResponseResultCode::ROOM_STARTED;
    if (!left && !running) {
        UIToast::ShowNotification(autoLeaveRoom ? QStringLiteral("Hủy đăng ký rời phòng!")
                                                : QStringLiteral("Đăng ký rời phòng khi kết thúc ván!"));
        autoLeaveRoom = !autoLeaveRoom;
        return;
    }
    // Leaves of other players are the table's to show.
    if (!room || !me || room->userId != me->id)
        return;
    if (running) {
        UIToast::ShowNotification(autoLeaveRoom ? QStringLiteral("Hủy đăng ký rời phòng!")
                                                : QStringLiteral("Đăng ký rời phòng khi kết thúc ván!"));
        autoLeaveRoom = !autoLeaveRoom;
        return;
    }
    // The money of the table is settled: the top players may have changed.
    if (RankingBoard* board = bangTrumVand)
        board->reloadBangTrumVand();
    // The frame fades out with the table's own name; the next table's loading names itself.
    if (isListen) {
        UnLoadGameScene(false);
        UIToast::Hide();
    }
}

// Overlays

void ZODIR::showLoadingLobby()
{
    ZODIR* shell = instance();
    if (!shell || !shell->loadingWrapperLobby)
        return;
    shell->loadingWrapperLobby->setVisible(true);
    shell->m_lobbyOverlay.stop();
    shell->m_lobbyOverlay = shell->start(shell->hideLobbyOverlay(Seconds(3)));
}

void ZODIR::hideLoadingLobby(bool isDelay)
{
    ZODIR* shell = instance();
    if (!shell || !shell->loadingWrapperLobby)
        return;
    shell->m_lobbyOverlay.stop();
    if (isDelay)
        shell->m_lobbyOverlay = shell->start(shell->hideLobbyOverlay(Seconds(2)));
    else
        shell->loadingWrapperLobby->setVisible(false);
}

Routine ZODIR::hideLobbyOverlay(Seconds delay)
{
    co_await wait(delay);
    if (loadingWrapperLobby)
        loadingWrapperLobby->setVisible(false);
}

void ZODIR::hideLoadingMainRoomScreen(int seconds)
{
    ZODIR* shell = instance();
    if (!shell)
        return;
    shell->m_roomOverlay.stop();
    shell->m_roomOverlay = shell->start(shell->DelaySeconds(seconds));
}

Routine ZODIR::DelaySeconds(int seconds)
{
    co_await wait(Seconds(seconds));
    if (roomListViewLoading)
        roomListViewLoading->setVisible(false);
}

// Money kinds and the top-up prompt

void ZODIR::ChangeMoneyType(int type)
{
    ZODIR* shell = instance();
    if (type != 1 && currentLobby && currentLobby->onlyChip) {
        UIToast::ShowNotification(currentLobby->desc + QStringLiteral(" chỉ hỗ trợ chơi ") + GameBase::MONEY_CASH.name);
        return;
    }
    if (!shell)
        return;
    if (shell->toggleGold)
        shell->toggleGold->setIsOn(type == 1);
    if (shell->toggleKoin)
        shell->toggleKoin->setIsOn(type != 1);
}

void ZODIR::ToggleChangeMoneyType(int)
{
    currentMoney = GameBase::MONEY_CASH;
    if (ZODIR* shell = instance(); shell && shell->meView && me)
        shell->meView->FillMoney(*me);
    settings().set(ShellSettings::currentMoney, static_cast<qint64>(currentMoney.type));
}

void ZODIR::showPopopTopUp()
{
    using namespace Popups::MainMenu::Model;
    ShowMessage({.TitleText = QString::fromUtf8(TilteText::kThongBao),
                 .ContentText = QString::fromUtf8(ContentText::kNapThemTien).replace(QStringLiteral("{0}"), currentMoney.name),
                 .Button1Text = QString::fromUtf8(Button1Text::kNapThem),
                 .Button1Action = [] {
                     if (ManagerUIViewButton* buttons = ManagerUIViewButton::instance())
                         buttons->OpenPopupInApp();
                 },
                 .Button2Text = QString::fromUtf8(Button2Text::kXemVideo),
                 .Button2Action = [] {
                     if (GoogleMobileAdsDemo* ads = GoogleMobileAdsDemo::instance())
                         ads->UserChoseToWatchAd();
                     else
                         qCWarning(lcShell) << "no rewarded video in this scene";
                 }});
}
