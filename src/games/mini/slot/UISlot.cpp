// The slot screen's life and rooms: the skin, the room list, the automatic
// join of the cheapest room and the changes of bet level.
#include "UISlot.h"

#include "Engine.h"
#include "GameBase.h"
#include "ImageSheet.h"
#include "LongConverter.h"
#include "LoopingList.h"
#include "ManagerUIViewButton.h"
#include "SlotGameManager.h"
#include "SlotLine.h"
#include "UIPopupTabs.h"
#include "UIToast.h"
#include "WarpClient.h"
#include "WarpRequest.h"
#include "BuildWarpHelper.h"
#include "ZODIR.h"

#include <QQmlEngine>
#include <algorithm>

namespace {
void warn(const char* text) { UIToast::Show(QString::fromUtf8(text), UIToast::ToastType::Warning, UISlot::toastTime.count()); }

Money moneyOfRooms()
{
    // A lobby marked as chip only overrides the player's own choice of money.
    return ZODIR::currentLobby && ZODIR::currentLobby->onlyChip ? GameBase::MONEY_CASH : ZODIR::currentMoney;
}

LobbyId lobbyNow() { return ZODIR::currentLobby ? fromNumber<LobbyId>(ZODIR::currentLobby->id) : LobbyId::NONE; }
}  // namespace

// Picks the skin number for a lobby. Lobbies not listed, and NONE when there is no current lobby,
// share 796.
int UISlot::skinOf(LobbyId lobby)
{
    switch (lobby) {
    case LobbyId::SLOT: return 794;
    case LobbyId::SLOT2: return 795;
    case LobbyId::SLOT4: return 797;
    case LobbyId::SLOT5: return 798;
    case LobbyId::SLOT6: return 799;
    case LobbyId::SLOT7: return 800;
    case LobbyId::SLOT8: return 801;
    case LobbyId::SLOT9: return 802;
    default: return 796;
    }
}

QString UISlot::amount(qint64 value) { return LongConverter::ToFull(value); }

void UISlot::setCoinRain(QQmlComponent* made)
{
    coinRainEfxPrefab = made;
    if (!made)
        return;
    // Keeps the QML engine from collecting the component while the screen still needs it; as a
    // child it is deleted with the screen.
    QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
    made->setParent(this);
}

void UISlot::created()
{
    instance = this;
    SlotScreen::instance = this;
    if (ZODIR* shell = ZODIR::instance())
        textEfxPrefab = shell->textEffextRoot();
    // The pool is built here once, so the coin rain component must be set before this runs; one
    // set later gets no pool.
    if (coinRainEfxPrefab) {
        m_coins = std::make_unique<ObjectPool>(engine(), coinRainEfxPrefab, this);
        m_coins->prewarm(coinRainPool);
    }
    if (textEfxPrefab) {
        m_texts = std::make_unique<ObjectPool>(engine(), textEfxPrefab, this);
        m_texts->prewarm(textPool);
    }
    // The skin must be known before the machine dresses its columns with it. symbolPicture uses
    // the same number, so its pictures match the reels.
    m_skin = skinOf(lobbyNow());
    if (slotMachine) {
        slotMachine->UpdateUIByRoom(m_skin);
        // The machine is the table: its reels are ready with it.
        slotMachine->prepare();
    }
    Select_Tat();
}

void UISlot::activated()
{
    // No table view holds the balance here: the shell's money notices come to this screen.
    SeatMoney::ownSeat = this;
    // A placeholder until a join or a money notice brings the real balance.
    showMoney(0);
    if (lastWinLabel)
        lastWinLabel->setText(amount(0));
    if (selectAllAtStart)
        Select_Tat();
    UpdateUI();
    ZODIR* shell = ZODIR::instance();
    if (shell) {
        if (shell->lobbyName)
            shell->lobbyName->setText(QString());
        if (shell->roomBetValue)
            shell->roomBetValue->setText(QString());
        // Kept because deactivated() resets the shell's value to NONE; a successful join writes it
        // back.
        lobbyIdCurrent = shell->currentLobbyId;
    }
    // The unique connection matters because the screen can be activated again: without it one tap
    // would open the top-up several times.
    if (btAddMoneyToAgent)
        connect(btAddMoneyToAgent, &Button::tapped, this, &UISlot::openTopUp, Qt::UniqueConnection);
    if (btCloseGame)
        connect(btCloseGame, &Button::tapped, this, &UISlot::CloseGame, Qt::UniqueConnection);
    // Ends the subscriptions of an earlier activation before new ones are made, so each reply is
    // handled once.
    m_listening.renew();
    if (WarpClient* client = WarpClient::wc) {
        client->OnGetRoomsDone.subscribe(m_listening, [this](WarpResponseResultCode status, const QList<RoomSlot>& rooms) {
            Wc_OnGetRoomsDone(status, rooms);
        });
        client->OnJoinRoomDone.subscribe(m_listening,
                                         [this](WarpResponseResultCode status, const std::shared_ptr<Room>& room) {
                                             Wc_OnJoinRoomDone(status, room);
                                         });
        client->OnLeaveRoom.subscribe(m_listening,
                                      [this](const std::shared_ptr<Room>& room, qint32 status) { Wc_OnLeaveRoom(room, status); });
        // The empty list makes the call below ask the server for rooms. The answer reaches
        // Wc_OnGetRoomsDone, which calls the same method again, and this time it joins.
        ZODIR::listRoomSlot.clear();
        AutoCheckAndJoinRoom(true);
    }
    if (shell)
        shell->ControlStatusRaycastMainMenu(true);
}

void UISlot::deactivated()
{
    // A hidden screen hears no more room replies; activated() subscribes afresh.
    m_listening.renew();
    // Gives the seat up only if it is still this screen's, as another may have taken it since.
    if (SeatMoney::ownSeat == this)
        SeatMoney::ownSeat = nullptr;
    if (ZODIR* shell = ZODIR::instance())
        shell->currentLobbyId = LobbyId::NONE;
}

void UISlot::destroying()
{
    // The static pointers must not outlive the screen, but one that already points elsewhere is
    // left alone.
    if (SlotScreen::instance == this)
        SlotScreen::instance = nullptr;
    if (SeatMoney::ownSeat == this)
        SeatMoney::ownSeat = nullptr;
    if (ZODIR* shell = ZODIR::instance())
        shell->ControlStatusRaycastMainMenu(false);
}

bool UISlot::showOwnMoney(qint64 total)
{
    showMoney(total);
    return true;
}

void UISlot::showMoney(qint64 value)
{
    if (moneyLabel)
        moneyLabel->setText(amount(value));
}

// Builds the room list for QML with the amounts already formatted. A fund of 0 or less becomes an
// empty text, and the room last joined is marked.
QVariantList UISlot::roomsModel() const
{
    QVariantList rooms;
    for (const RoomSlot& room : std::as_const(ZODIR::listRoomSlot))
        rooms.append(QVariantMap{{QStringLiteral("id"), room.id},
                                 {QStringLiteral("bet"), amount(room.bet)},
                                 {QStringLiteral("funds"), room.funds > 0 ? amount(room.funds) : QString()},
                                 {QStringLiteral("joined"), room.id == m_joinedRoom}});
    return rooms;
}

void UISlot::joinRoom(qint64 bet)
{
    // Stays off until the join is answered: Wc_OnJoinRoomDone turns it on again after success and
    // failure alike.
    ZODIR::isListen = false;
    WarpRequest::JoinRoom(moneyOfRooms().type, bet, -1, -1, QString(), {});
}

// Works in two passes. With no rooms known it asks for them and returns; once the list is there it
// refreshes the views and, if wanted, joins the cheapest room.
void UISlot::AutoCheckAndJoinRoom(bool autoJoinRoom)
{
    // Remembered across the request, so that the reply can go on with the same wish.
    isAutoJoinRoom = autoJoinRoom;
    if (ZODIR::listRoomSlot.isEmpty()) {
        ZODIR::isListen = false;
        WarpRequest::GetRooms(ZODIR::currentLobby ? ZODIR::currentLobby->id : qint32(LobbyId::SLOT));
        return;
    }
    emit roomsChanged();
    showJoinedFund();
    // Bets of 1000, 100 and 500 lead to the room of 100; among equal bets the first one wins.
    const auto cheapest = std::ranges::min_element(ZODIR::listRoomSlot, {}, &RoomSlot::bet);
    if (cheapest != ZODIR::listRoomSlot.end() && isAutoJoinRoom)
        joinRoom(cheapest->bet);
}

void UISlot::Wc_OnGetRoomsDone(WarpResponseResultCode status, const QList<RoomSlot>& data)
{
    // An empty list counts as a failure. Passed on, it would make AutoCheckAndJoinRoom send the
    // same request again, and so on without end.
    if (status != WarpResponseResultCode::SUCCESS || data.isEmpty()) {
        warn(failedText);
        return;
    }
    ZODIR::listRoomSlot = data;
    AutoCheckAndJoinRoom(isAutoJoinRoom);
}

void UISlot::Wc_OnJoinRoomDone(WarpResponseResultCode status, const std::shared_ptr<Room>& data)
{
    if (status != WarpResponseResultCode::SUCCESS || !data) {
        warn(failedText);
        ZODIR::isListen = true;
        return;
    }
    // Set before the room list and the fund are refreshed below, since both find the joined room
    // by this id.
    m_joinedRoom = data->room.id;
    // Free lines are kept by room; a room without an entry starts at 0.
    freeValue = m_freeByRoom.value(m_joinedRoom, 0);
    // The room's user list carries the fresh balance. It is copied to the player before showMoney
    // reads it.
    if (ZODIR::me)
        for (const UserData& user : std::as_const(data->users))
            if (user.id == ZODIR::me->id)
                ZODIR::me->gold = user.gold;
    if (ZODIR* shell = ZODIR::instance())
        shell->currentLobbyId = lobbyIdCurrent;
    ZODIR::currentRoom = data;
    ZODIR::autoLeaveRoom = false;
    showMoney(ZODIR::me ? ZODIR::me->gold : 0);
    if (currentBetLabel)
        currentBetLabel->setText(amount(data->room.bet));
    UpdateUI();
    UIToast::Hide();
    // Closes the room choice only when it is open, as a join can also come from the automatic
    // start.
    if (popUpSelectRoom && popUpSelectRoom->state() == UIAnimation::State::IsShow)
        popUpSelectRoom->Hide();
    emit roomsChanged();
    showJoinedFund();
    ZODIR::isListen = true;
}

// Reads the fund from the room list by the joined room's id. Without a match the label keeps its
// text.
void UISlot::showJoinedFund()
{
    for (const RoomSlot& room : std::as_const(ZODIR::listRoomSlot))
        if (room.id == m_joinedRoom && jackpotLabel)
            jackpotLabel->setText(amount(room.funds));
}

void UISlot::OpenRooms()
{
    if (popUpSelectRoom)
        popUpSelectRoom->Show();
}

// Starts a change of bet level: works out the target bet, stores it in nextBetRoomValue and leaves
// the current room. The join itself follows in Wc_OnLeaveRoom. A negative index means the next
// level, any other a place in the room list.
void UISlot::ChangeBetRoom(int roomIndex)
{
    // The room cannot change under turning reels, so the request is dropped and automatic spinning
    // is switched off.
    if (slotMachine && slotMachine->IsSpinning()) {
        UIToast::ShowNotification(QString::fromUtf8(waitReelsText));
        AutoSpinToggle(false);
        return;
    }
    UIToast::ShowLoading(QString());
    const QList<RoomSlot>& rooms = ZODIR::listRoomSlot;
    if (rooms.isEmpty()) {
        WarpRequest::GetRooms(ZODIR::currentLobby ? ZODIR::currentLobby->id : qint32(LobbyId::SLOT));
        return;
    }
    if (rooms.size() <= 2)
        return;
    if (roomIndex < 0) {
        // The next level up, round to the cheapest; from a bet none of them has, the cheapest.
        int target = 0;
        // With bets of 100, 1000 and 10000, a bet of 100 leads to 1000, 1000 to 10000, and 10000
        // back to 100.
        if (betRoomValue == rooms[0].bet)
            target = 1;
        else if (betRoomValue == rooms[1].bet)
            target = 2;
        nextBetRoomValue = rooms[target].bet;
    } else {
        if (roomIndex >= rooms.size()) {
            // An index past the list changes nothing, so the loading notice put up above has to be
            // taken down.
            UIToast::Hide();
            return;
        }
        nextBetRoomValue = rooms[roomIndex].bet;
    }
    if (nextBetRoomValue == betRoomValue) {
        // A value other than 0 marks a pending change, so it is cleared when the player already
        // has this bet.
        nextBetRoomValue = 0;
        UIToast::Hide();
        if (popUpSelectRoom)
            popUpSelectRoom->Hide();
        return;
    }
    ZODIR::isListen = false;
    // The target bet must be stored before this call, because the reply to it decides by that
    // value whether to join.
    BuildWarpHelper::LeaveRoom({});
}

void UISlot::Wc_OnLeaveRoom(const std::shared_ptr<Room>& room, qint32 status)
{
    // Another player's leave of the room says nothing of this player's change.
    if (room && ZODIR::me && room->userId != ZODIR::me->id && nextBetRoomValue != 0)
        return;
    // A failed leave, or one with no change pending, ends here without a join.
    if (status != 0 || nextBetRoomValue == 0) {
        UIToast::Hide();
        ZODIR::autoLeaveRoom = false;
        return;
    }
    // Reads the target and clears it in one step, so that a further leave notice does not join a
    // second time.
    joinRoom(std::exchange(nextBetRoomValue, 0));
}

void UISlot::UpdateJackpotValue(qint32 id, qint64 value)
{
    // Updates the stored list in place, so the fund stays right for every room on offer and not
    // just for the joined one.
    for (RoomSlot& room : ZODIR::listRoomSlot)
        if (room.id == id)
            room.funds = value;
    emit roomsChanged();
    showJoinedFund();
}

void UISlot::ShowUserHistory()
{
    // Both tabs, whichever another table left hidden.
    if (UIPopupTabs* history = ZODIR::instance() ? ZODIR::instance()->historyTabs() : nullptr) {
        // All tabs are brought back before the first is chosen.
        history->ShowAll();
        history->Show(0);
    }
}

void UISlot::ShowJacpotHistory()
{
    if (UIPopupTabs* history = ZODIR::instance() ? ZODIR::instance()->historyTabs() : nullptr) {
        history->ShowAll();
        // Opens the same popup as ShowUserHistory, but on its second tab.
        history->Show(1);
    }
}

void UISlot::CloseGame() { ZODIR::GoBack(); }

// Takes the x of each point as its row, in the order the line's points are listed.
QList<int> UISlot::rowsOfLine(int line) const
{
    QList<int> rows;
    for (const Point& point : SlotLine::GetLine(line))
        rows.append(point.x);
    return rows;
}

QUrl UISlot::symbolPicture(int symbol) const
{
    const ImageSheet* sheet = ImageSheet::Instance();
    // Without a sheet, or a sprite for this skin and symbol, the result is an empty URL.
    return sheet ? sheet->sprite(LoopingList::spriteName(m_skin, symbol)).value_or(QUrl()) : QUrl();
}

void UISlot::openTopUp()
{
    if (ManagerUIViewButton* buttons = ManagerUIViewButton::instance())
        buttons->OpenPopupInApp();
}
