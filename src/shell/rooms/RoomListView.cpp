/*
 * Loads the entered lobby and draws its tables, with ZODIR::currentLobby deciding what is asked
 * for. Get_Data empties the rows and sends SubLobby; one reply stores the stakes in listData,
 * another stores the tables in listData1 and runs FillData, which alone builds rows and brings the
 * panel back. The lists are static, so the create-table popup reads the same stakes. Invitations
 * run on a separate lifetime, which ends while one is being answered and is renewed by the answer.
 */
#include "RoomListView.h"

#include "Button1Text.h"
#include "Button2Text.h"
#include "ContentText.h"
#include "GameBase.h"
#include "lobby/LobbyView.h"
#include "LongConverter.h"
#include "RoomView.h"
#include "TilteText.h"
#include "UILogView.h"
#include "UIToast.h"
#include "WarpRequest.h"
#include "ZODIR.h"


void RoomListView::created()
{
    WarpClient* client = WarpClient::wc;
    if (!client)
        return;
    // The replies are bound to life(), not to the panel being shown, so rows can be drawn before
    // the panel appears. Only invitations depend on being active.
    client->OnSubSanhCuocDone.subscribe(
        life(), [this](WarpResponseResultCode status, const std::shared_ptr<SanhCuocRoomList>& data) {
            Wc_OnSubSanhCuocDone(status, data);
        });
    client->OnIAPInLobbyDone.subscribe(life(), [this] { WC_OnIAPInLobbyDone(); });
    client->OnSubLobbyDone.subscribe(life(), [this](WarpResponseResultCode status, const std::shared_ptr<RootRoom>& data) {
        Wc_OnSubLobbyDone(status, data);
    });
}

void RoomListView::activated()
{
    // A later showing keeps the rows already drawn; resetEnable() makes the next one load again.
    if (!isRootEnabled) {
        isRootEnabled = true;
        Get_Data(true);
    }
    // Shown: the invitations are heard until the panel hides.
    listenForInvites();
}

void RoomListView::listenForInvites()
{
    WarpClient* client = WarpClient::wc;
    // The invitation dialog can be answered after the panel has hidden. Nothing is subscribed
    // then, and the next activated() does it.
    if (!client || !isActive())
        return;
    m_inviteLife.renew();
    client->OnInvite.subscribe(m_inviteLife, [this](const std::shared_ptr<RootConfig>& data) { Wc_OnInvite(data); });
}

void RoomListView::clearRows()
{
    uiListView->ClearList();
    // The stakes go with the rows, so until the subscription's reply the create-table popup finds
    // none and disables its confirm button. listData1 is left as it was.
    listData = RootRoom();
    listView.clear();
}

void RoomListView::Get_Data(bool reload)
{
    isGetDataCalled = true;
    // The panel comes back, animated, once its rows are drawn.
    anim->setVisible(false);
    if (!listView.isEmpty() && !reload)
        return;
    UIToast::ShowLoading(QString(), 0);
    clearRows();
    if (!ZODIR::currentLobby)
        return;
    UIToast::ShowLoading(QString(), 0);
    WarpRequest::SubLobby(ZODIR::currentLobby->id);
}

void RoomListView::Get_Data_If_Cleared()
{
    // Rows can be missing after a load because clearData() empties listView but leaves
    // isGetDataCalled set. Only that pairing asks again; a panel that never loaded just drops the
    // lobby's loading cover.
    if (isGetDataCalled && listView.isEmpty()) {
        anim->setVisible(false);
        UIToast::ShowLoading(QString(), 0);
        UIToast::ShowLoading(QStringLiteral("Đang tải danh sách phòng chơi..."), 0);
        clearRows();
        if (ZODIR::currentLobby) {
            UIToast::ShowLoading(QString(), 0);
            WarpRequest::SubLobby(ZODIR::currentLobby->id);
            // Returning here skips hideLoading(), as the wait has only begun; a successful reply
            // takes the notice down.
            return;
        }
    }
    hideLoading();
}

void RoomListView::hideLoading() { ZODIR::hideLoadingLobby(true); }

void RoomListView::InteractableToggles(bool interactable)
{
    ZODIR* shell = ZODIR::instance();
    if (!shell)
        return;
    if (shell->toggleKoin)
        shell->toggleKoin->setInteractable(interactable);
    if (shell->toggleGold)
        shell->toggleGold->setInteractable(interactable);
}

void RoomListView::Wc_OnSubLobbyDone(WarpResponseResultCode status, const std::shared_ptr<RootRoom>& data)
{
    // A failed or empty reply keeps the stakes already held.
    if (status != WarpResponseResultCode::SUCCESS || !data)
        return;
    listData = *data;
    UIToast::Hide();
}

void RoomListView::Wc_OnSubSanhCuocDone(WarpResponseResultCode status, const std::shared_ptr<SanhCuocRoomList>& data)
{
    // Only the status is checked: a successful reply without data sets listData1 to null, and
    // FillData(true) then clears the rows and draws none.
    if (status != WarpResponseResultCode::SUCCESS)
        return;
    listData1 = data;
    FillData(true);
    UIToast::Hide();
}

void RoomListView::FillData(bool reload)
{
    const std::shared_ptr<Lobby>& lobby = ZODIR::currentLobby;
    // A chips-only lobby entered with another kind of money draws nothing in this pass: the kind
    // is switched and the player is told. The test comes before the toggles are locked, so this
    // exit cannot leave them locked.
    if (lobby && lobby->onlyChip && ZODIR::currentMoney.type != MoneyType::FREE) {
        ZODIR::ChangeMoneyType(1);
        UIToast::ShowNotification(lobby->desc + QStringLiteral(" chỉ hỗ trợ chơi ") + GameBase::MONEY_CASH.name);
        return;
    }
    // The money toggles stay locked while the rows are rebuilt. Both exits below unlock them, and
    // a new early return must do the same.
    InteractableToggles(false);
    if (reload) {
        uiListView->ClearList();
        listView.clear();
    }
    if (!listData1) {
        InteractableToggles(true);
        return;
    }
    // Without a player record the balance counts as 0, so only rooms with no minimum are within
    // reach. The comparison is made once per drawing: with 5000 held, a room asking 10000 gets
    // false, and its row keeps that answer until the list is drawn again.
    const qint64 gold = ZODIR::me ? ZODIR::me->gold : 0;
    bool shaded = false;
    for (const SanhCuocRoom& room : listData1->rooms) {
        auto* row = UIListView::GetUIView<RoomView>(uiListView->GetDetailView());
        if (!row) {
            UILogView::Log(QStringLiteral("RoomListView FillData: \nthe row template has no room view\n"), true);
            continue;
        }
        row->FillData(room.id, room.bet, room.minGold, room.currNumOfPlayer, room.maxPlayer, room.locked,
                      gold >= room.minGold, ZODIR::currentMoney.type, shaded);
        // The first row is plain, the second shaded, and so on. The flip follows a drawn row only,
        // so a skipped room does not leave two neighbours alike.
        shaded = !shaded;
        listView.append(row);
    }
    uiListView->ScrollVerticalToTop();
    // Drawn rows count as a load, so the next activated() does not subscribe the lobby again.
    isRootEnabled = true;
    // A lobby that plays at once joins one of these rooms from its tile: the list never shows, and its
    // table comes in under the lobby fading out, with no list fading in over both.
    if (!lobby || lobby->playmode != 1 || !LobbyView::playsAtOnce(lobby->id))
        anim->Show();
    InteractableToggles(true);
}

void RoomListView::Wc_OnInvite(const std::shared_ptr<RootConfig>& data)
{
    if (!data)
        return;
    // A player who turned invitations off hears none; one for a table of another lobby
    // would open this lobby's table scene for it.
    if (ZODIR::settings().get(ShellSettings::showInvite) == 0)
        return;
    if (!ZODIR::currentLobby || data->zoneId != ZODIR::currentLobby->id) {
        qCInfo(lcShell) << "an invitation to lobby" << data->zoneId << "is not for the lobby shown";
        return;
    }
    // No second invitation interrupts this one.
    m_inviteLife.end();
    using namespace Popups::MainMenu::Model;
    const QString game = (ZODIR::currentLobby->desc + QLatin1Char(' ') + ZODIR::currentLobby->subname).toUpper();
    // The button action runs after this handler has returned, so it captures its own copy of the
    // invitation.
    const RootConfig invitation = *data;
    // Both buttons and closing the dialog lead here, because the subscription was ended above. A
    // way out without it would leave invitations unheard until the panel is next shown.
    auto listenAgain = [this] { listenForInvites(); };
    ZODIR::ShowMessage({.TitleText = QString::fromUtf8(TilteText::kLoiMoi),
                        .ContentText = QString::fromUtf8(ContentText::kLoiMoi)
                                           .replace(QStringLiteral("{0}"), game)
                                           .replace(QStringLiteral("{1}"), LongConverter::ToFull(invitation.bet) + QStringLiteral(" Xu")),
                        .Button1Text = QString::fromUtf8(Button1Text::kDongY),
                        .Button1Action =
                            [invitation, listenAgain] {
                                UIToast::ShowLoading(QString(), 0);
                                ZODIR::ToggleChangeMoneyType(invitation.type);
                                WarpRequest::JoinRoom(static_cast<MoneyType>(invitation.type), invitation.bet,
                                                      invitation.roomId, invitation.zoneId, QString(), {});
                                listenAgain();
                            },
                        .Button2Text = QString::fromUtf8(Button2Text::kLanSau),
                        .Button2Action = listenAgain,
                        .ActionOnClose = listenAgain,
                        .ShowToggle = true});
}

int RoomListView::GetQuickRoomAvaibleSanhCuoc(const SanhCuocRoomList*) { return 1; }

// With FREE money and gold stakes of 100, 500 and 1000 the answer is 100. An empty list for the
// current kind gives 0 even when the other kind has stakes.
qint64 RoomListView::GetQuickRoomAvaible(const RootRoom* data)
{
    if (!data)
        return -1;
    const QList<qint64>& bets =
        ZODIR::currentMoney.type == MoneyType::FREE ? data->listBetAvailable.gold : data->listBetAvailable.koin;
    if (bets.isEmpty())
        return 0;
    // The server orders the stakes it offers; the client takes its first rather than drawing one.
    return bets.first();
}
