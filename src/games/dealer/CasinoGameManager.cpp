#include "CasinoGameManager.h"

#include "BuildWarpHelper.h"
#include "KivoMessagePack.h"
#include "LongConverter.h"
#include "UILogView.h"
#include "UIToast.h"
#include "ZODIR.h"
#include "dealer/IGUIM_Casino.h"

namespace {
using State = CasinoButtonRules::CASINOGameState;

bool heldTheDealerSeat(const PlayerView* view)
{
    return view && view->userData() && (view->userData()->owner || view->userData()->seatOrder == UserData::dealerSeat);
}
}  // namespace

bool CasinoGameManager::newNumbering()
{
    const LobbyId lobby = PlaceState::lobbyId();
    return lobby != LobbyId::XOCDIA_OLD && lobby != LobbyId::BAUCUA_OLD && lobby != LobbyId::TAIXIU2;
}

void CasinoGameManager::AddListener()
{
    m_listening.renew();
    WarpClient* client = WarpClient::wc;
    if (!client)
        return;
    client->OnGetRoomInfo.subscribe(m_listening, [this](qint32 request, qint32 result, const QByteArray& payLoad) {
        _wc_OnGetRoomInfo(request, result, payLoad);
    });
    client->OnSetBet.subscribe(m_listening, [this](const std::shared_ptr<CasinoTurnData>& data) {
        if (data)
            _wc_OnSetBet(*data);
    });
    client->OnClearBet.subscribe(m_listening, [this](const std::shared_ptr<CasinoTurnData>& data) {
        if (data)
            _wc_OnClearBet(*data);
    });
    client->OnRoomStateChanged.subscribe(m_listening, [this](const QByteArray& payLoad, WarpContentTypeCode type) {
        _wc_OnRoomStateChanged(payLoad, type);
    });
    client->OnLeaveRoom.subscribe(m_listening, [this](const std::shared_ptr<Room>& data, qint32 result) {
        if (data)
            _wc_OnLeaveRoom(*data, result);
    });
    client->OnJoinRoom.subscribe(m_listening, [this](const std::shared_ptr<Room>& data) {
        if (data)
            Wc_OnJoinRoom(*data);
    });
    client->OnUserStandUpDone.subscribe(m_listening, [this](const std::shared_ptr<CasinoData>& data) {
        if (data)
            Wc_OnUserStandUpDone(*data);
    });
    client->OnUserSitDownDone.subscribe(m_listening, [this](const std::shared_ptr<CasinoData>& data) {
        if (data)
            Wc_OnUserSitDownDone(*data);
    });
}

void CasinoGameManager::RemoveListener() { m_listening.end(); }

void CasinoGameManager::LoadScene()
{
    GameManager::LoadScene();
    if (const std::shared_ptr<Room>& room = PlaceState::currentRoom)
        IGUIM_Casino::SetRoomData(std::make_shared<RoomInfo>(room->room));
}

// The room

void CasinoGameManager::_wc_OnGetRoomInfo(qint32, qint32, const QByteArray& payLoad)
{
    UILogView::Log(QLatin1String(metaObject()->className()) + QStringLiteral(" _wc_OnGetRoomInfo"));
    WarpClient* client = WarpClient::wc;
    const std::optional<CasinoTurnData> data =
        client ? KivoMessagePack::DeserializeObject<CasinoTurnData>(payLoad, WarpContentTypeCode::MESSAGE_PACK,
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
    if (data->room.id != 0) {
        IGUIM_Casino::SetRoomData(std::make_shared<RoomInfo>(data->room));
        HandleRoomState(data->room, false);
    } else {
        UILogView::Log(QStringLiteral("Instance_OnGetRoomInfo: Room is null!"));
    }
    if (!data->history.isEmpty())
        IGUIM_Casino::SetHistory(data->history);
    if (IGUIM_Casino* table = IGUIM_Casino::instance(); table && table->anim)
        table->anim->Show();
}

void CasinoGameManager::_wc_OnRoomStateChanged(const QByteArray& payLoad, WarpContentTypeCode type)
{
    WarpClient* client = WarpClient::wc;
    const std::optional<CasinoTurnData> data =
        client ? KivoMessagePack::DeserializeObject<CasinoTurnData>(payLoad, type, client->feedback()) : std::nullopt;
    const QString name = QLatin1String(metaObject()->className());
    if (!data)
        UILogView::Log(name + QStringLiteral(" casinoTurn: room is null"));
    else if (data->room.id == 0)
        UILogView::Log(name + QStringLiteral(" _wc_OnRoomStateChanged: room is null"));
    else
        HandleRoomState(data->room, true);
}

void CasinoGameManager::HandleRoomState(RoomInfo room, bool isNotiRoomChange)
{
    const LobbyId lobby = PlaceState::lobbyId();
    if (lobby == LobbyId::XOCDIA || lobby == LobbyId::BAUCUA) {
        room.state = room.stateNew;
        room.timeCountDown = room.timeCountDownNew;
    }
    if (lobby == LobbyId::TAIXIU2) {
        const std::shared_ptr<RoomInfo> held = IGUIM_Casino::GetRoomData();
        if (held && held->state == room.state && isNotiRoomChange)
            return;
        if (held)
            held->state = room.state;
    }
    if (newNumbering()) {
        QPointer<IGUIM_Casino> table(IGUIM_Casino::instance());
        if (room.state == State::DEAL && table)
            table->ResetBoard();
        if (room.state == State::CALCULATE)
            invoke(QStringLiteral("ResetBoard"), resetAfterSettling, [table] {
                if (table)
                    table->ResetBoard();
            });
    }
    IGUIM_Casino::SetRoomData(std::make_shared<RoomInfo>(room));
    IGUIM_Casino::SetUIWithEachOwnerRule();
}

// Bets

void CasinoGameManager::_wc_OnSetBet(const CasinoTurnData& casinoTurn)
{
    QHash<qint32, PlayerView*>* board = IGUIM_Casino::GetPlayersOnBoard();
    PlayerView* seat = board ? board->value(casinoTurn.user.id) : nullptr;
    if (seat)
        seat->SetStatus(IGUIM_Casino::GetPotName(casinoTurn.pot) + QLatin1Char(' ') + LongConverter::ToK(casinoTurn.bet));
    if (!IGUIM_Casino::instance()) {
        UILogView::Log(QStringLiteral("_wc_OnSetBet: Xocdia UI Controller has been destroyed"));
        return;
    }
    IGUIM_Casino::SetRoomBet(casinoTurn.room.potSlots, casinoTurn.user);
    IGUIM_Casino::SpawnChipSprite(casinoTurn.user.id == 0 ? -1 : casinoTurn.user.id, casinoTurn.pot, -2);
    if (seat)
        seat->SetBet(casinoTurn.bet);
}

void CasinoGameManager::_wc_OnClearBet(const CasinoTurnData& data)
{
    if (ZODIR::me && data.user.id == ZODIR::me->id)
        UIToast::Show(QStringLiteral("Hủy cược thành công"), UIToast::ToastType::Notification, 1);
    IGUIM_Casino::SetRoomBet(data.room.potSlots, data.user);
    QHash<qint32, PlayerView*>* board = IGUIM_Casino::GetPlayersOnBoard();
    if (PlayerView* seat = board ? board->value(data.user.id) : nullptr) {
        seat->SetStatus(QString());
        IGUIM_Casino::ClearUserBet(data.user.id);
    }
}

// Who is in the room

void CasinoGameManager::Wc_OnJoinRoom(const Room& data)
{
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
    board->remove(userId);
}

void CasinoGameManager::_wc_OnLeaveRoom(const Room& data, qint32 resultCode)
{
    if (resultCode != 0)
        return;
    if (ZODIR::me && data.userId == ZODIR::me->id) {
        qCInfo(lcTable) << "CardGameManager  Instance_OnLeaveRoom  success -> go to list room";
        return;
    }
    QHash<qint32, PlayerView*>* board = IGUIM_Casino::GetPlayersOnBoard();
    PlayerView* seat = board ? board->value(data.userId) : nullptr;
    if (!seat)
        return;
    if (heldTheDealerSeat(seat))
        IGUIM_Casino::SetButtonActive(QStringLiteral("CASINO_lamcai_btn"), true);
    if (IGUIM_Casino* table = IGUIM_Casino::instance())
        table->allUsers.removeIf([&data](const UserData& user) { return user.id == data.userId; });
    emptySeat(data.userId);
}

void CasinoGameManager::refreshPlayersInRoom() const
{
    if (ZODIR::popUpPlayersInRoom)
        ZODIR::popUpPlayersInRoom->FillData();
}

void CasinoGameManager::Wc_OnUserSitDownDone(const CasinoData& data)
{
    if (!data.users.isEmpty())
        IGUIM_Casino::SetUsers(data.users);
    IGUIM_Casino::SetUIWithEachOwnerRule();
    refreshPlayersInRoom();
}

void CasinoGameManager::Wc_OnUserStandUpDone(const CasinoData& data)
{
    QHash<qint32, PlayerView*>* board = IGUIM_Casino::GetPlayersOnBoard();
    PlayerView* seat = board ? board->value(data.userId) : nullptr;
    if (seat) {
        if (heldTheDealerSeat(seat))
            IGUIM_Casino::SetButtonActive(QStringLiteral("CASINO_lamcai_btn"), true);
        if (IGUIM_Casino* table = IGUIM_Casino::instance())
            for (UserData& user : table->allUsers)
                if (user.id == data.userId)
                    user.seatOrder = UserData::standing;
        emptySeat(data.userId);
    }
    if (ZODIR::me && data.userId == ZODIR::me->id) {
        ZODIR::me->seatOrder = UserData::standing;
        ZODIR::me->owner = false;
        // Standing, the player is still in the room: his own widget stands for him.
        if (IGUIM_Casino* table = IGUIM_Casino::instance(); table && table->currentUser)
            table->playersOnBoard.insert(data.userId, table->currentUser);
    }
    IGUIM_Casino::SetUIWithEachOwnerRule();
    refreshPlayersInRoom();
}
