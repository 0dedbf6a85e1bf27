#include "CardGameManager.h"

#include "IGUIM.h"
#include "KivoMessagePack.h"
#include "NoticeBounds.h"
#include "UILogView.h"
#include "UIManager.h"
#include "ZODIR.h"

#include <algorithm>

CardGameManager::~CardGameManager() = default;

void CardGameManager::created()
{
    cardsOnHand.clear();
    cardsOnBoard.clear();
    lastSubmitCards.clear();
    // Idle cards wait in the table's card folder, whose scene made their template.
    QQuickItem* home = this;
    if (const IGUIM* table = IGUIM::instance()) {
        if (!cardPrefab)
            cardPrefab = table->cardTemplate;
        if (table->folderCard)
            home = table->folderCard;
    }
    m_pool = std::make_unique<ObjectPool>(engine(), cardPrefab, home);
    // After the table's entrance, as its other pools; a deal that comes before the pool is full makes the
    // cards it lacks.
    invokeRepeating(QStringLiteral("fill-cards"), IGUIM::poolFillDelay, Seconds(0), [this] {
        if (!m_pool->fillToward(poolSize, poolFillPerFrame))
            cancelInvoke(QStringLiteral("fill-cards"));
    });
    GameManager::created();
}

void CardGameManager::AddListener()
{
    m_listening.renew();
    // The table's own cards are pressed whether or not the server is reached.
    Card::touches.subscribe(m_listening, [this](QPointF at) { touchAt(at); });
    if (UIManager* ui = UIManager::instance())
        ui->OnSizeChanged.subscribe(m_listening, [this] { Instance_OnSizeChanged(); });
    if (WarpClient* client = WarpClient::wc) {
        // In the order the games rely on; the virtual ones reach a game's own handler.
        client->OnGetRoomInfo.subscribe(m_listening,
                                        [this](qint32 requestType, qint32 resultCode, const QByteArray& payLoad) {
                                            Instance_OnGetRoomInfo(requestType, resultCode, payLoad);
                                        });
        client->OnStartMatch.subscribe(m_listening, [this](const QByteArray& payLoad) { Instance_OnStartMatch(payLoad); });
        client->OnEndMatch.subscribe(m_listening, [this](const QByteArray& payLoad) { Instance_OnEndMatch(payLoad); });
        client->OnSetTurn.subscribe(m_listening, [this](const std::shared_ptr<TurnData>& data) {
            if (data)
                Instance_OnSetTurn(*data);
        });
        client->OnPassTurn.subscribe(m_listening, [this](const std::shared_ptr<TurnData>& data) {
            if (data)
                Instance_OnPassTurn(*data);
        });
        client->OnSubmitTurn.subscribe(m_listening, [this](const std::shared_ptr<TurnData>& data) {
            if (data)
                Instance_OnSubmitTurn(*data);
        });
        client->OnWhiteWin.subscribe(m_listening, [this](const std::shared_ptr<TurnData>& data) {
            if (data)
                Instance_OnWhiteWin(*data);
        });
        client->OnSubmitFailed.subscribe(m_listening, [this] { _wc_OnSubmitFailed(); });
        listenToRoom();
        client->OnRoomStateChanged.subscribe(m_listening, [this](const QByteArray& payloads, WarpContentTypeCode type) {
            Wc_OnRoomStateChanged(payloads, type);
        });
        client->StartCountDownStartMatch.subscribe(m_listening, [this](const std::shared_ptr<StartMatchCountDownData>& turn) {
            if (turn)
                Wc_OnStartCountDownStartMatch(*turn);
        });
        client->StopCountDownStartMatch.subscribe(m_listening, [this] { Wc_OnStopCountDownStartMatch(); });
    }
    sweepLeftovers();
}

void CardGameManager::finishShowdownBefore(WarpClient& client, const Lifetime& life)
{
    finishesShowdown(client.OnGetRoomInfo, life);
    finishesShowdown(client.OnStartMatch, life);
    finishesShowdown(client.OnEndMatch, life);
    finishesShowdown(client.OnSetTurn, life);
    finishesShowdown(client.OnPassTurn, life);
    finishesShowdown(client.OnSubmitTurn, life);
    finishesShowdown(client.OnWhiteWin, life);
    finishesShowdown(client.OnUserCall, life);
    finishesShowdown(client.OnUserFold, life);
    finishesShowdown(client.OnUserRaise, life);
    finishesShowdown(client.OnNotifyChickenBet, life);
    finishesShowdown(client.OnReconnected, life);
    finishesShowdown(client.OnJoinRoom, life);
    finishesShowdown(client.OnKickUser, life);
    finishesShowdown(client.OnReady, life);
    finishesShowdown(client.OnUnready, life);
    finishesShowdown(client.OnPassOwner, life);
    finishesShowdown(client.OnChipChanged, life);
}

void CardGameManager::RemoveListener()
{
    // The table goes: what its showdown had left to show goes with it.
    m_showdown.drop();
    m_listening.end();
    ClearCards();
}

void CardGameManager::LoadScene()
{
    GameManager::LoadScene();
    const std::shared_ptr<Room>& room = PlaceState::currentRoom;
    if (!room)
        return;
    room->room.state = static_cast<qint32>(CardRoomState::WAIT);
    IGUIM::SetRoomData(std::make_shared<RoomInfo>(room->room));
}

void CardGameManager::OnUnloadScene()
{
    if (ZODIR::me)
        ZODIR::me->owner = false;
    if (PlaceState::currentRoom)
        PlaceState::currentRoom->room.id = 0;
    IGUIM::SetRoomData(nullptr);
    RemoveListener();
}

void CardGameManager::Instance_OnGetRoomInfo(qint32 requestType, qint32, const QByteArray& payLoad)
{
    WarpClient* client = WarpClient::wc;
    // A room beyond the game's bounds is no room to rebuild, as one that does not decode.
    const std::optional<GetRoomInfoData> data =
        client && NoticeBounds::fits(requestType, payLoad) ? KivoMessagePack::DeserializeObject<GetRoomInfoData>(payLoad, WarpContentTypeCode::MESSAGE_PACK,
                                                                     client->feedback())
               : std::nullopt;
    IGUIM* table = IGUIM::instance();
    if (!data || data->users.isEmpty()) {
        UILogView::Log(QStringLiteral("Instance_OnGetRoomInfo: data is null!"));
        if (table)
            table->BackBtn_Click();
        return;
    }
    IGUIM::SetUsers(data->users);
    if (data->room.id != 0) {
        if (const std::shared_ptr<RoomInfo> shown = IGUIM::GetRoomData())
            shown->state = static_cast<qint32>(CardRoomState::STOP);
        // A table the player made carries no length of its own: the turn keeps its usual one.
        const qint32 roomInterval = PlaceState::currentRoom ? PlaceState::currentRoom->intervalPlay : 0;
        interval = roomInterval > 0 ? static_cast<float>(roomInterval) : defaultInterval;
        auto room = std::make_shared<RoomInfo>(data->room);
        applyRoomCountdown(*room);
        IGUIM::SetRoomData(room);
    } else {
        UILogView::Log(QStringLiteral("Instance_OnGetRoomInfo: Room is null!"));
    }
    rebuildFromRoomInfo(*data);
    // Only the first reply fades the seats in: a later one rebuilds them where they stand.
    if (table && table->anim && !table->anim->headedIn())
        table->anim->Show();
}
