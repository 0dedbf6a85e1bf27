// The room around a card table's match: the rebuild of a running match from
// the room's information, players who come, go, are removed, get ready or not,
// the owner's mark and money that moves between seats.
#include "BuildWarpHelper.h"
#include "CardGameManager.h"
#include "GameBase.h"
#include "IGUIM.h"
#include "PlayerView.h"
#include "UILogView.h"
#include "UIManager.h"
#include "UIToast.h"
#include "Ultility.h"
#include "ZODIR.h"

namespace {
/// What a lobby's tables do apart from the others around the match.
struct RoomSteps {
    LobbyId lobby = LobbyId::NONE;
    /// The maximum of the turn rings a rebuild starts; 0 starts none.
    float ringMaximum = 0;
    /// A rebuild gives the turn back to whoever holds it.
    bool replaysTurn = true;
    /// Every table button hides while no match runs.
    bool buttonsHideBeforeMatch = false;
    /// Another's removal un-readies the player and may offer the invite.
    bool removalOffersInvite = false;
    /// A ready notice hides the buttons before the match.
    bool readyHidesButtons = false;
    /// The player's own ready notice puts his chosen stake on his seat.
    bool readyShowsOwnStake = false;
};

constexpr RoomSteps roomSteps[] = {
    {.lobby = LobbyId::MAUBINH, .ringMaximum = 62, .replaysTurn = false},
    {.lobby = LobbyId::BACAY, .ringMaximum = 30, .replaysTurn = false, .readyShowsOwnStake = true},
    {.lobby = LobbyId::BACAY_GA, .ringMaximum = 30, .replaysTurn = false},
    {.lobby = LobbyId::XIDACH, .ringMaximum = 30, .removalOffersInvite = true},
    {.lobby = LobbyId::POKER, .ringMaximum = 30, .buttonsHideBeforeMatch = true, .readyHidesButtons = true},
};
constexpr RoomSteps ordinarySteps{};

const RoomSteps& stepsHere()
{
    const LobbyId lobby = PlaceState::lobbyId();
    for (const RoomSteps& steps : roomSteps)
        if (steps.lobby == lobby)
            return steps;
    return ordinarySteps;
}

const QString startButton = QStringLiteral("start_btn");
const QString inviteButton = QStringLiteral("invite_btn");

bool isOwn(qint32 userId) { return ZODIR::me && userId == ZODIR::me->id; }

PlayerView* seatOf(qint32 userId)
{
    QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard();
    return seats ? seats->value(userId) : nullptr;
}

/// Empties a user's seat and forgets it.
void emptySeat(qint32 userId)
{
    QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard();
    if (PlayerView* seat = seats ? seats->take(userId) : nullptr)
        seat->FillData(nullptr, false);
}

/// The start hides; the invite shows while a seat is free, at tables of play money (both kinds are).
void offerInvite(qsizetype seated)
{
    const IGUIM* table = IGUIM::instance();
    const bool free = table && seated < table->maxPlayerInGame() && ZODIR::currentMoney.type == MoneyType::FREE;
    IGUIM::SetButtonsActive({startButton, inviteButton}, {false, free});
}
}  // namespace

void CardGameManager::listenToRoom()
{
    WarpClient* client = WarpClient::wc;
    client->OnReconnected.subscribe(m_listening, [this](qint32 resultCode) { Instance_OnReconnected(resultCode); });
    client->OnJoinRoom.subscribe(m_listening, [this](const std::shared_ptr<Room>& data) { Instance_OnJoinRoom(data); });
    client->OnLeaveRoom.subscribe(m_listening, [this](const std::shared_ptr<Room>& data, qint32 resultCode) {
        Instance_OnLeaveRoom(data, resultCode);
    });
    client->OnKickUser.subscribe(m_listening, [this](qint32 userId) { Instance_OnKickUser(userId); });
    client->OnReady.subscribe(m_listening, [this](const std::shared_ptr<TurnData>& data) {
        if (data)
            Instance_OnReady(*data);
    });
    client->OnUnready.subscribe(m_listening, [this](const std::shared_ptr<TurnData>& data) {
        if (data)
            Instance_OnUnready(*data);
    });
    client->OnPassOwner.subscribe(m_listening, [this](const std::shared_ptr<TurnData>& data) {
        if (data)
            Instance_OnPassOwner(*data);
    });
    client->OnChipChanged.subscribe(m_listening, [this](const QList<UserData>& data) { Instance_OnChipChanged(data); });
}

// The rebuild

void CardGameManager::rebuildFromRoomInfo(const GetRoomInfoData& data)
{
    if (data.room.id != 0 && data.room.started) {
        rebuildRunningMatch(data);
        return;
    }
    if (stepsHere().buttonsHideBeforeMatch) {
        IGUIM::SetAllButtons(false, {});
        if (IGUIM* table = IGUIM::instance()) {
            table->ShowHideSlidePoker(false);
            if (table->readyText)
                table->readyText->setText(QString());
        }
        return;
    }
    offerInvite(data.users.size());
}

void CardGameManager::rebuildRunningMatch(const GetRoomInfoData& data)
{
    StartMatch(data.cards, true);
    for (const UserData& user : data.users)
        if (PlayerView* seat = seatOf(user.id))
            replaySeat(user, *seat);
    if (!data.suites.isEmpty())
        restoreSuites(data.suites);
    const RoomSteps& steps = stepsHere();
    if (data.currTurnUser > 0 && steps.replaysTurn)
        Instance_OnSetTurn(TurnData{.userId = data.currTurnUser, .newTurn = data.isNewTurn});
    IGUIM::SetButtonsActive({startButton, inviteButton}, {false, false});
}

void CardGameManager::replaySeat(const UserData& user, PlayerView& seat)
{
    if (countsCards())
        seat.SetRemainCard(user.remainCardCount);
    seat.SetReady(user.isReady);
    if (const float maximum = stepsHere().ringMaximum; maximum > 0)
        seat.SetTurn(user.isPlayer, interval, maximum);
    if (!user.lastPlayedCards.isEmpty())
        Instance_OnSubmitTurn(
            TurnData{.cards = user.lastPlayedCards, .remainCardCount = user.remainCardCount, .userId = user.id});
    if (!user.playedCards.isEmpty())
        Instance_OnSubmitTurn(TurnData{.cards = user.playedCards, .playedCards = user.playedCards, .userId = user.id});
    if (!user.acquiredCards.isEmpty()) {
        seat.userData()->acquiredCards.clear();
        // The cards the player had taken go back to his seat, one take each.
        if (isGame("PHOM"))
            for (const CardData& card : user.acquiredCards)
                _wc_OnUserTakeCard(PHOM_TurnData{.userId = user.id, .card = card});
    }
    const Properties& properties = user.properties;
    if (isGame("BACAY")) {
        if (properties.isShowCard && !properties.showCards.isEmpty())
            Instance_OnSubmitTurn(TurnData{.cards = properties.showCards, .userId = user.id});
        seat.SetBet(user.owner || PlaceState::lobbyId() != LobbyId::BACAY ? 0 : properties.user_bet);
    } else if (isGame("LIENG") && user.isPlayer) {
        seat.SetBet(properties.user_bet);
        if (properties.user_allin)
            if (const std::optional<QPointF> at = IGUIM::avatarPosition(user.id))
                IGUIM::SpawnTextEfx(QStringLiteral("Xả láng"), *at, true);
    }
}

void CardGameManager::Instance_OnReconnected(qint32 resultCode)
{
    if (resultCode == static_cast<qint32>(WarpResponseResultCode::INVALID_SESSION)) {
        UILogView::Log(QStringLiteral("CardGameManager  Instance_OnReconnected  resultCode:") + QString::number(resultCode));
        qCCritical(lcTable) << "Instance_OnReconnected: fail -> go to login";
        return;
    }
    const std::shared_ptr<Room>& room = PlaceState::currentRoom;
    if (!room) {
        UILogView::Log(QStringLiteral("Instance_OnReconnected: You have left this room."));
        return;
    }
    BuildWarpHelper::GetRoomInfo(*room, [] { UILogView::Log(QStringLiteral("GetRoomInfo is time out.")); });
}

// Who comes and goes

void CardGameManager::Instance_OnJoinRoom(const std::shared_ptr<Room>& data)
{
    UILogView::Log(QStringLiteral("==========>>>  Instance_OnJoinRoom"));
    UIManager::PlaySound(QStringLiteral("knock"));
    if (data && !data->users.isEmpty()) {
        UILogView::Log(QStringLiteral("join room - Users count: ") + QString::number(data->users.size()));
        IGUIM::SetUsers(data->users);
    }
    if (data && data->room.id != 0 && !GameBase::isOldVersion) {
        auto room = std::make_shared<RoomInfo>(data->room);
        applyRoomCountdown(*room);
        IGUIM::SetRoomData(room);
    }
    const std::shared_ptr<RoomInfo> shown = IGUIM::GetRoomData();
    if (shown && !shown->started && stepsHere().buttonsHideBeforeMatch) {
        if (IGUIM* table = IGUIM::instance())
            table->ShowHideSlidePoker(false);
        IGUIM::SetAllButtons(false, {});
    }
}

void CardGameManager::Instance_OnLeaveRoom(const std::shared_ptr<Room>& data, qint32 resultCode)
{
    qCInfo(lcTable) << "Instance_OnLeaveRoom CardGameManager - Result code: " << resultCode;
    if (resultCode != static_cast<qint32>(WarpResponseResultCode::SUCCESS)
        && resultCode != static_cast<qint32>(WarpResponseResultCode::BAD_REQUEST))
        return;
    UIManager::PlaySound(QStringLiteral("close"));
    const qint32 userId = data ? data->userId : 0;
    if (isOwn(userId)) {
        qCInfo(lcTable) << "CardGameManager  Instance_OnLeaveRoom  success -> go to list room";
        return;
    }
    // A player who leaves as a showdown begins (out of chips, he goes with its end, in the same poll) has
    // his own hand turned up first; the other hands go on a seat a frame, where finishing them all for the
    // leave turned every one up on the end's own frame.
    m_showdown.finishFor(userId);
    emptySeat(userId);
}

void CardGameManager::Instance_OnKickUser(qint32 userId)
{
    PlaceState::isGameStarted = false;
    if (isOwn(userId)) {
        ZODIR::isUserBeKicked = true;
        invoke(QStringLiteral("kickedUnload"), kickedUnload, [this] {
            UIManager::PlaySound(QStringLiteral("close"));
            ClearCards();
            ZODIR::UnLoadGameScene(false);
        });
        return;
    }
    PlayerView* seat = seatOf(userId);
    if (!seat)
        return;
    UIToast::ShowNotification(seat->userData()->displayName + QStringLiteral(" bị kích khỏi phòng chơi"));
    emptySeat(userId);
    if (stepsHere().removalOffersInvite) {
        if (ZODIR::me)
            ZODIR::me->isReady = false;
        const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard();
        offerInvite(seats ? seats->size() : 0);
    }
}

// Readiness and the owner

void CardGameManager::Instance_OnReady(const TurnData& data)
{
    UIManager::PlaySound(QStringLiteral("ready"));
    if (isOwn(data.userId))
        ZODIR::me->isReady = true;
    if (PlayerView* seat = seatOf(data.userId)) {
        seat->Reset();
        const IGUIM* table = IGUIM::instance();
        if (stepsHere().readyShowsOwnStake && isOwn(data.userId) && table && table->casinoGameUI)
            seat->SetBet(table->casinoGameUI->currentBet);
        seat->SetReady(true);
        seat->userData()->isReady = true;
    }
    if (stepsHere().readyHidesButtons)
        IGUIM::SetButtonsActive({QStringLiteral("unready_btn"), QStringLiteral("ready_btn"), startButton, inviteButton},
                                {false, false, false, false});
}

void CardGameManager::Instance_OnUnready(const TurnData& data)
{
    if (isOwn(data.userId))
        ZODIR::me->isReady = false;
    if (PlayerView* seat = seatOf(data.userId)) {
        seat->userData()->isReady = false;
        seat->SetReady(false);
    }
}

void CardGameManager::Instance_OnPassOwner(const TurnData& data)
{
    const qint32 owner = data.userId;
    PlayerView* own = ZODIR::me ? seatOf(ZODIR::me->id) : nullptr;
    if (own && !ZODIR::me->owner && !isOwn(owner)) {
        own->SetReady(false);
        own->SetOwner(false);
        own->userData()->isReady = false;
    }
    if (const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard())
        for (auto seat = seats->cbegin(); seat != seats->cend(); ++seat) {
            const bool isOwner = seat.key() == owner;
            seat.value()->userData()->owner = isOwner;
            seat.value()->SetOwner(isOwner);
            if (isOwner) {
                seat.value()->userData()->isReady = true;
                seat.value()->SetReady(true);
            }
        }
    if (ZODIR::me)
        ZODIR::me->owner = isOwn(owner);
}

// Money

void CardGameManager::Instance_OnChipChanged(const QList<UserData>& data)
{
    for (const UserData& change : data) {
        PlayerView* seat = seatOf(change.id);
        if (!seat)
            continue;
        const bool gain = change.chipChange > 0;
        if (change.chipChange != 0)
            IGUIM::SpawnMoneyEfx(Ultility::ChangeText(change.chipChange, ZODIR::currentMoney.name), change.id, gain);
        // The notice names the money only: the seat's record gives the rest of the player.
        auto record = std::make_shared<UserData>(change);
        record->CopyDataIfEmpty(seat->userData().get());
        seat->avatarView->FillData(record);
        // The change comes with the balance it starts from; filled, the record holds the sum.
        seat->moneyView->FillDataPlayer(record, false);
        seat->userData()->gold = record->gold;
        // The player's own balance beside his picture in the shell moves with his seat's.
        if (ZODIR* shell = ZODIR::instance(); shell && shell->meView && isOwn(change.id))
            shell->meView->FillMoney(*seat->userData());
        if (gain) {
            UIManager::PlaySound(QStringLiteral("winchip"));
            if (isOwn(change.id))
                IGUIM::CreateCoinRainEfx();
        }
    }
}
