/*
 * Turns the server's messages at a dealer table into calls on the table view IGUIM_Casino.
 * AddListener ties the handlers to m_listening, and RemoveListener drops them together by ending
 * it. Room replies and state notices both arrive at HandleRoomState, which looks up a row by lobby
 * numbering and state, runs its actions through act, then stores the room and sets the countdown.
 * Bet, seat and pot notices skip that lookup and update the view directly. Handlers can run with
 * no table, client or player present, so those pointers are checked where they are used.
 */
#include "CasinoGameManager.h"

#include "BuildWarpHelper.h"
#include "KivoMessagePack.h"
#include "LongConverter.h"
#include "NoticeBounds.h"
#include "Space.h"
#include "UILogView.h"
#include "UIToast.h"
#include "ZODIR.h"
#include "dealer/IGUIM_Casino.h"
#include "taixiu/TaiXiuGameManager.h"

namespace {
using namespace CasinoRoomStates;

// True for the owner flag or the dealer's seat number, since either one marks the dealer. Ask it
// before emptySeat, which fills the view with a null user.
bool heldTheDealerSeat(const PlayerView* view)
{
    return view && view->userData() && (view->userData()->owner || view->userData()->seatOrder == UserData::dealerSeat);
}

// Works for any user id, not just the dealer's: it looks the id up on the board. The result is
// null when there is no board or the id has no entry, so callers must test it.
PlayerView* dealerSeatOf(qint32 userId)
{
    QHash<qint32, PlayerView*>* board = IGUIM_Casino::GetPlayersOnBoard();
    return board ? board->value(userId) : nullptr;
}

// False while no player is known, so code behind a true result may dereference ZODIR::me, as
// Wc_OnUserStandUpDone does.
bool isPlayer(qint32 userId) { return ZODIR::me && userId == ZODIR::me->id; }

void notify(const QString& text) { UIToast::Show(text, UIToast::ToastType::Notification, 1); }

void hideSellToggles()
{
    if (IGUIM_Casino* table = IGUIM_Casino::instance())
        if (UISellPot* toggles = table->sellBuyPotsToggle())
            toggles->HideAll();
}

void showBecomeDealer() { IGUIM_Casino::SetButtonActive(QStringLiteral("CASINO_lamcai_btn"), true); }
}  // namespace

// metaObject() is virtual, so a derived controller declared with Q_OBJECT logs under its own class
// name.
QString CasinoGameManager::name() const { return QLatin1String(metaObject()->className()); }

// The same state number can mean different things in different lobbies, so the numbering has to be
// settled before a row is looked up. A lobby not listed here counts as newer.
Numbering CasinoGameManager::numbering()
{
    switch (PlaceState::lobbyId()) {
    case LobbyId::XOCDIA_OLD:
    case LobbyId::BAUCUA_OLD: return Numbering::old;
    case LobbyId::TAIXIU2: return Numbering::oldTaiXiu;
    default: return Numbering::newer;
    }
}

void CasinoGameManager::AddListener()
{
    // Renewed before the client check, because the subscriptions below are all bound to this
    // lifetime.
    m_listening.renew();
    WarpClient* client = WarpClient::wc;
    if (!client)
        return;
    // Adapts a handler taking a reference to an event that delivers a pointer-like payload. A null
    // payload is dropped here, so these handlers need no null check of their own.
    const auto each = [this](auto handler) {
        return [this, handler](const auto& data) {
            if (data)
                (this->*handler)(*data);
        };
    };
    client->OnGetRoomInfo.subscribe(m_listening, [this](qint32 request, qint32 result, const QByteArray& payLoad) {
        _wc_OnGetRoomInfo(request, result, payLoad);
    });
    client->OnStartMatch.subscribe(m_listening, [this](const QByteArray& payLoad) { _wc_OnStartMatch(payLoad); });
    // _wc_OnEndMatch is virtual, so this call reaches a derived game's override without a second
    // subscription.
    client->OnEndMatch.subscribe(m_listening, [this](const QByteArray& payLoad) { _wc_OnEndMatch(payLoad); });
    client->OnSetBet.subscribe(m_listening, each(&CasinoGameManager::_wc_OnSetBet));
    client->OnClearBet.subscribe(m_listening, each(&CasinoGameManager::_wc_OnClearBet));
    client->OnRoomStateChanged.subscribe(m_listening, [this](const QByteArray& payLoad, WarpContentTypeCode type) {
        _wc_OnRoomStateChanged(payLoad, type);
    });
    // Two arguments do not fit the one-argument wrapper above, so the null check is written out.
    client->OnLeaveRoom.subscribe(m_listening, [this](const std::shared_ptr<Room>& data, qint32 result) {
        if (data)
            _wc_OnLeaveRoom(*data, result);
    });
    client->OnJoinRoom.subscribe(m_listening, each(&CasinoGameManager::Wc_OnJoinRoom));
    client->OnGetPlayers.subscribe(m_listening, [this](const QList<UserData>& users) { _wc_OnGetPlayers(users); });
    client->OnReconnected.subscribe(m_listening, [this](qint32 result) { _wc_OnReconnected(result); });
    client->OnUserTakeOwnerDone.subscribe(m_listening, each(&CasinoGameManager::Wc_OnUserTakeOwnerDone));
    client->OnUserPassOwnerDone.subscribe(m_listening, each(&CasinoGameManager::Wc_OnUserPassOwnerDone));
    client->OnUserStandUpDone.subscribe(m_listening, each(&CasinoGameManager::Wc_OnUserStandUpDone));
    client->OnUserSitDownDone.subscribe(m_listening, each(&CasinoGameManager::Wc_OnUserSitDownDone));
    client->OnOwnerSellPotDone.subscribe(m_listening, each(&CasinoGameManager::Wc_OnOwnerSellPotDone));
    client->OnUserBuyPotDone.subscribe(m_listening, each(&CasinoGameManager::Wc_OnUserBuyPotDone));
    client->OnReturnBetDone.subscribe(m_listening, each(&CasinoGameManager::Wc_OnReturnBetDone));
    client->OnOwnerTakeAllDone.subscribe(m_listening, each(&CasinoGameManager::Wc_OnOwnerTakeAllDone));
}

void CasinoGameManager::RemoveListener() { m_listening.end(); }

void CasinoGameManager::LoadScene()
{
    GameManager::LoadScene();
    // The table gets its own copy of the room record, so when HandleRoomState later writes the
    // held state, the record in PlaceState stays as it was.
    if (const std::shared_ptr<Room>& room = PlaceState::currentRoom)
        IGUIM_Casino::SetRoomData(std::make_shared<RoomInfo>(room->room));
}

// The room

void CasinoGameManager::_wc_OnGetRoomInfo(qint32 requestType, qint32, const QByteArray& payLoad)
{
    UILogView::Log(name() + QStringLiteral(" _wc_OnGetRoomInfo"));
    WarpClient* client = WarpClient::wc;
    // The bounds check comes first in the condition, so a payload that does not fit is never
    // decoded. A missing client, a refused size and a failed decode all end in the same empty
    // result.
    const std::optional<CasinoTurnData> data =
        client && NoticeBounds::fits(requestType, payLoad) ? KivoMessagePack::DeserializeObject<CasinoTurnData>(payLoad, WarpContentTypeCode::MESSAGE_PACK,
                                                                    client->feedback())
               : std::nullopt;
    if (!data) {
        UILogView::Log(QStringLiteral("Instance_OnGetRoomInfo: data is null!"));
        return;
    }
    if (!data->users.isEmpty())
        IGUIM_Casino::SetUsers(data->users);
    else
        UILogView::Log(QStringLiteral("Instance_OnGetRoomInfo: Users is null or empty!"));
    // An id of 0 stands for a reply that brought no room; the users and the history are still
    // taken from it.
    if (data->room.id != 0) {
        IGUIM_Casino::SetRoomData(std::make_shared<RoomInfo>(data->room));
        // The record was stored just above, so in the TAIXIU2 lobby the held state may already
        // equal this one. Passing false keeps the repeat check from returning early, and the reply
        // is applied in full.
        HandleRoomState(data->room, false);
    } else {
        UILogView::Log(QStringLiteral("Instance_OnGetRoomInfo: Room is null!"));
    }
    if (!data->history.isEmpty())
        IGUIM_Casino::SetHistory(data->history);
    // The first reply fades the table in; later ones (a seat taken, a reconnection) find it up and leave it be.
    if (IGUIM_Casino* table = IGUIM_Casino::instance(); table && table->anim && !table->anim->headedIn())
        table->anim->Show();
}

void CasinoGameManager::_wc_OnRoomStateChanged(const QByteArray& payLoad, WarpContentTypeCode type)
{
    WarpClient* client = WarpClient::wc;
    // The encoding comes with the notice here, whereas the room-information reply is always
    // decoded as MessagePack.
    const std::optional<CasinoTurnData> data =
        client ? KivoMessagePack::DeserializeObject<CasinoTurnData>(payLoad, type, client->feedback()) : std::nullopt;
    if (!data)
        UILogView::Log(name() + QStringLiteral(" casinoTurn: room is null"));
    else if (data->room.id == 0)
        UILogView::Log(name() + QStringLiteral(" _wc_OnRoomStateChanged: room is null"));
    else
        HandleRoomState(data->room, true);
}

// Takes the room by value because it may rewrite the state and countdown before storing it.
void CasinoGameManager::HandleRoomState(RoomInfo room, bool isNotiRoomChange)
{
    const LobbyId lobby = PlaceState::lobbyId();
    const bool taiXiu = lobby == LobbyId::TAIXIU2;
    // These two lobbies carry their state in separate fields. Both values are moved over before
    // the lookup, so the row, the countdown and the stored record agree on one numbering.
    if (lobby == LobbyId::XOCDIA || lobby == LobbyId::BAUCUA) {
        room.state = room.stateNew;
        room.timeCountDown = room.timeCountDownNew;
    }
    if (taiXiu) {
        // A notice that repeats the state the table holds changes nothing; a reply still sets it all.
        const std::shared_ptr<RoomInfo> held = IGUIM_Casino::GetRoomData();
        if (held && held->state == room.state && isNotiRoomChange)
            return;
        if (held)
            held->state = room.state;
    }
    // A state without a row runs no actions and keeps the server's countdown, but the room is
    // still stored and shown.
    qint32 count = room.timeCountDown;
    if (const Row* row = find(numbering(), room.state)) {
        act(*row, room);
        // Example: in the newer BET state a server value of 0 becomes the row's 20, while 12 stays
        // 12. Only the displayed count changes; the stored room keeps the server's value.
        count = countdown(*row, room.timeCountDown);
    }
    IGUIM_Casino::SetRoomData(std::make_shared<RoomInfo>(room));
    IGUIM_Casino::SetUIWithEachOwnerRule();
    IGUIM_Casino::SetTime(static_cast<float>(count));
    if (taiXiu) {
        if (IGUIM_Casino* table = IGUIM_Casino::instance())
            table->SetTimeCount(count, true);
        IGUIM_Casino::SetUIGameTaiXiu();
        IGUIM_Casino::HideBatDia();
    }
}

// The order of these checks is the order of execution, whatever order a row lists its flags in. A
// deal therefore resets the board before shaking, and the END state of the older tables sets the
// lucky pot before the bowl opens.
void CasinoGameManager::act(const Row& row, const RoomInfo& room)
{
    IGUIM_Casino* table = IGUIM_Casino::instance();
    const auto has = [&row](Action action) { return (row.actions & action) != 0; };
    if (has(resetBoard)) {
        // Counted even when no table is up, and again if a room reply finds the deal state still
        // running. Compare dealsBegun() for change rather than reading it as a number of matches.
        ++m_deals;
        if (table)
            table->ResetForDeal();
    }
    if (has(startShake))
        IGUIM_Casino::StartShake();
    if (has(stopShake))
        IGUIM_Casino::StopShake();
    if (has(showAllPots) && table)
        table->ShowAllPot();
    if (has(shakeBauCuaBowl) && table)
        table->ActiveAnimaBauCua();
    // Both lucky actions pass the same pot and rate and differ only in the last argument; neither
    // runs unless the room is marked lucky.
    if (room.lucky && has(luckyRun))
        IGUIM_Casino::SetLucky(room.luckySlot.pot, room.luckySlot.rate, true);
    if (room.lucky && has(luckyAtOnce))
        IGUIM_Casino::SetLucky(room.luckySlot.pot, room.luckySlot.rate, false);
    if (has(openBowl))
        IGUIM_Casino::Open();
    if (has(closeBowl))
        IGUIM_Casino::Close();
    if (has(hideToggles))
        hideSellToggles();
    if (has(resetLater) && table) {
        // Settling shows the board a while; the reset still comes if a newer state has begun.
        invoke(QStringLiteral("ResetBoard"), resetAfterSettling, [] {
            // Looked up again when the delay ends, since the table seen at scheduling time may be
            // gone by then.
            if (IGUIM_Casino* live = IGUIM_Casino::instance())
                live->ResetBoard();
        });
    }
    toast(row);
}

void CasinoGameManager::toast(const Row& row)
{
    // A toast put off belongs to its state: once the next state has come, it would only
    // cover that state's own word ("…nhận cược" with "Ván mới sắp bắt đầu").
    cancelInvoke(QStringLiteral("StateToast"));
    // The return comes after the cancel on purpose: a state without words must still drop the
    // toast its predecessor put off.
    if (!row.toast)
        return;
    QString text = QString::fromUtf8(row.toast);
    // The newer texts start with ": " and need the lobby's description in front, giving "<desc>:
    // Ván mới sắp bắt đầu". Older texts are whole sentences and stay as they are.
    if (row.numbering == Numbering::newer)
        text.prepend(PlaceState::currentLobby ? PlaceState::currentLobby->desc : QString());
    if (row.toastDelay <= Seconds(0)) {
        notify(text);
        return;
    }
    // Put off, it goes with this table: it never shows over the lobby.
    invoke(QStringLiteral("StateToast"), row.toastDelay, [text] {
        if (IGUIM_Casino::instance())
            notify(text);
    });
}

void CasinoGameManager::_wc_OnStartMatch(const QByteArray&)
{
    qCCritical(lcTable).noquote() << name() + QStringLiteral(" _wc_OnStartMatch");
}

void CasinoGameManager::_wc_OnEndMatch(const QByteArray&)
{
    UILogView::Log(name() + QStringLiteral(" _wc_OnEndMatch"));
    hideSellToggles();
    // Without a requested leave, or without a table to leave, the end of the match needs nothing
    // more here.
    if (!PlaceState::autoLeaveRoom || !IGUIM_Casino::instance())
        return;
    UIToast::ShowLoading(QString());
    invoke(QStringLiteral("AutoLeave"), autoLeaveDelay, [] {
        if (IGUIM_Casino* table = IGUIM_Casino::instance())
            table->BackBtn_Click();
    });
}

// Bets

void CasinoGameManager::_wc_OnSetBet(const CasinoTurnData& casinoTurn)
{
    // The status text needs only the bettor's view, so it is set before the table check and for
    // TAIXIU2 as well.
    PlayerView* seat = dealerSeatOf(casinoTurn.user.id);
    if (seat)
        seat->SetStatus(IGUIM_Casino::GetPotName(casinoTurn.pot) + QLatin1Char(' ') + LongConverter::ToK(casinoTurn.bet));
    if (!IGUIM_Casino::instance()) {
        UILogView::Log(QStringLiteral("_wc_OnSetBet: Xocdia UI Controller has been destroyed"));
        return;
    }
    // This lobby's bets go to its own manager; returning here keeps the pot totals, the chips and
    // the seat's bet below from being handled as well.
    if (PlaceState::lobbyId() == LobbyId::TAIXIU2) {
        if (TaiXiuGameManager* taiXiu = TaiXiuGameManager::Api)
            taiXiu->OnSetBet(casinoTurn);
        return;
    }
    IGUIM_Casino::SetRoomBet(casinoTurn.room.potSlots, casinoTurn.user);
    // A bet with user id 0 spawns its chips under -1 instead; other ids pass unchanged.
    IGUIM_Casino::SpawnChipSprite(casinoTurn.user.id == 0 ? -1 : casinoTurn.user.id, casinoTurn.pot, -2);
    if (seat)
        seat->SetBet(casinoTurn.bet);
}

void CasinoGameManager::_wc_OnClearBet(const CasinoTurnData& data)
{
    if (isPlayer(data.user.id))
        notify(QStringLiteral("Hủy cược thành công"));
    IGUIM_Casino::SetRoomBet(data.room.potSlots, data.user);
    if (PlayerView* seat = dealerSeatOf(data.user.id))
        seat->SetStatus(QString());
    // Every cancelled bet leaves the pots, also of those the board has no seat for: the totals dropped.
    IGUIM_Casino::ClearUserBet(data.user.id);
}

// Who is in the room

void CasinoGameManager::Wc_OnJoinRoom(const Room& data)
{
    // An empty list is ignored so that it cannot replace the users already shown.
    if (data.users.isEmpty())
        return;
    UILogView::Log(QStringLiteral("join room - Users count: ") + QString::number(data.users.size()));
    IGUIM_Casino::SetUsers(data.users);
}

void CasinoGameManager::emptySeat(qint32 userId)
{
    QHash<qint32, PlayerView*>* board = IGUIM_Casino::GetPlayersOnBoard();
    if (!board)
        return;
    if (PlayerView* seat = board->value(userId)) {
        IGUIM_Casino* table = IGUIM_Casino::instance();
        // The player's own widget stays filled: only a seat of the felt empties.
        if (!table || seat != table->currentUser)
            seat->FillData(nullptr, false);
    }
    // Removed last, because the view has to be found through this entry first. Removing an id that
    // is not there does nothing.
    board->remove(userId);
}

void CasinoGameManager::_wc_OnLeaveRoom(const Room& data, qint32 resultCode)
{
    if (resultCode != 0)
        return;
    // When the player himself leaves, the board is left untouched.
    if (isPlayer(data.userId)) {
        qCInfo(lcTable) << "CardGameManager  Instance_OnLeaveRoom  success -> go to list room";
        return;
    }
    PlayerView* seat = dealerSeatOf(data.userId);
    if (!seat)
        return;
    // Must run before emptySeat, while the view still carries the user's owner flag and seat
    // number.
    if (heldTheDealerSeat(seat))
        showBecomeDealer();
    if (IGUIM_Casino* table = IGUIM_Casino::instance())
        table->allUsers.removeIf([&data](const UserData& user) { return user.id == data.userId; });
    emptySeat(data.userId);
}

void CasinoGameManager::_wc_OnGetPlayers(const QList<UserData>& users)
{
    qCCritical(lcTable).noquote() << QStringLiteral("_wc_OnGetPlayers: ") + QString::number(users.size());
}

void CasinoGameManager::askRoomInformation() const
{
    if (const std::shared_ptr<Room>& room = PlaceState::currentRoom)
        BuildWarpHelper::GetRoomInfo(*room, [] { qCCritical(lcTable) << "GetRoomInfo is time out."; });
    else
        UILogView::Log(QStringLiteral("Instance_OnReconnected: You have left this room."));
}

void CasinoGameManager::_wc_OnReconnected(qint32 resultCode)
{
    constexpr qint32 invalidSession = 2;
    // Only this code stops the refresh; any other result, zero or not, asks for the room again.
    if (resultCode == invalidSession) {
        UILogView::Log(QStringLiteral("CardGameManager  Instance_OnReconnected  resultCode:") + QString::number(resultCode));
        return;
    }
    askRoomInformation();
}

void CasinoGameManager::refreshPlayersInRoom() const
{
    if (ZODIR::popUpPlayersInRoom)
        ZODIR::popUpPlayersInRoom->FillData();
}

// The dealer's notices

void CasinoGameManager::Wc_OnUserSitDownDone(const CasinoData& data)
{
    if (!data.users.isEmpty())
        IGUIM_Casino::SetUsers(data.users);
    IGUIM_Casino::SetUIWithEachOwnerRule();
    refreshPlayersInRoom();
}

void CasinoGameManager::Wc_OnUserStandUpDone(const CasinoData& data)
{
    if (PlayerView* seat = dealerSeatOf(data.userId)) {
        if (heldTheDealerSeat(seat))
            showBecomeDealer();
        // Standing up keeps the user in the list and changes only the seat, whereas leaving the
        // room removes the entry.
        if (IGUIM_Casino* table = IGUIM_Casino::instance())
            for (UserData& user : table->allUsers)
                if (user.id == data.userId)
                    user.seatOrder = UserData::standing;
        emptySeat(data.userId);
    }
    // Has to follow emptySeat: that call removes this id from the board, and the insert below puts
    // it back, now pointing at the player's own widget.
    if (isPlayer(data.userId)) {
        ZODIR::me->seatOrder = UserData::standing;
        ZODIR::me->owner = false;
        // Standing, the player is still in the room: his own widget stands for him.
        if (IGUIM_Casino* table = IGUIM_Casino::instance(); table && table->currentUser)
            table->playersOnBoard.insert(data.userId, table->currentUser);
    }
    // Applied after the owner flag and the seat have changed, so the buttons can follow the new
    // role.
    IGUIM_Casino::SetUIWithEachOwnerRule();
    refreshPlayersInRoom();
}

void CasinoGameManager::Wc_OnUserPassOwnerDone(const CasinoData& data)
{
    // The name is read from the view before SetUsers replaces the users. A user with no view on
    // the board gets no toast.
    if (PlayerView* seat = dealerSeatOf(data.userId); seat && seat->userData())
        notify(seat->userData()->displayName + QStringLiteral(" từ bỏ cái"));
    if (!data.users.isEmpty())
        IGUIM_Casino::SetUsers(data.users);
    IGUIM_Casino::SetUIWithEachOwnerRule();
    refreshPlayersInRoom();
}

void CasinoGameManager::Wc_OnUserTakeOwnerDone(const CasinoData& data)
{
    if (PlayerView* seat = dealerSeatOf(data.userId); seat && seat->userData())
        notify(seat->userData()->displayName + QStringLiteral(" đã trở thành cái"));
    // The toast above still appears when the notice brings no users; only the reseating and the
    // button update are skipped.
    if (data.users.isEmpty())
        return;
    IGUIM_Casino::SetUsers(data.users);
    if (isPlayer(data.userId))
        IGUIM_Casino::SetUIWithEachOwnerRule();
}

void CasinoGameManager::Wc_OnOwnerSellPotDone(const CasinoData& data)
{
    IGUIM_Casino* table = IGUIM_Casino::instance();
    UISellPot* toggles = table ? table->sellBuyPotsToggle() : nullptr;
    if (ZODIR::me && ZODIR::me->seatOrder == UserData::dealerSeat) {
        // Hide takes the pot number less one, while Show below takes the number itself: for pot 3
        // the dealer's branch hides 2 and the others' branch shows {3}.
        if (toggles)
            toggles->Hide(data.pot - 1);
        IGUIM_Casino::SetButtonActive(QStringLiteral("CASINO_cancua_btn"), false);
        return;
    }
    // Sold, the pot is for the others to buy.
    if (toggles)
        toggles->Show(true, {data.pot});
}

void CasinoGameManager::Wc_OnUserBuyPotDone(const CasinoData& data) { IGUIM_Casino::UserBuyPot(data.pot, data.userId); }

void CasinoGameManager::Wc_OnReturnBetDone(const CasinoData& data)
{
    QStringList lines;
    // Each returned pot gives one line of text and loses its bets at once; the texts are placed
    // afterwards, since their positions depend on how many there are.
    for (const CasinoPot& returned : data.pots) {
        lines << QStringLiteral("Nhà cái hoàn trả cửa ") + IGUIM_Casino::GetPotName(returned.pot);
        IGUIM_Casino::ClearPotBet(returned.pot);
    }
    // A column round the table's middle, the first line on top.
    const double n = static_cast<double>(lines.size());
    // Three lines stand at heights 0.76, 0.01 and -0.74; two stand at 0.385 and -0.365. The count
    // is a double so that halving an odd number keeps its fraction and the column stays centred.
    for (qsizetype i = 0; i < lines.size(); ++i)
        IGUIM_Casino::SpawnTextEfx(lines[i], QPointF(0, returnedLineStep * (n / 2 - 0.5 - static_cast<double>(i)) + 0.01),
                                   true);
}

void CasinoGameManager::Wc_OnOwnerTakeAllDone(const CasinoData&)
{
    // The button goes for whoever receives the notice, with no check of who the dealer is.
    IGUIM_Casino::SetButtonActive(QStringLiteral("CASINO_cancua_btn"), false);
    notify(QStringLiteral("Nhà cái cân cửa"));
}
