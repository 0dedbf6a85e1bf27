// The Ba Cây table's end: each seat's hand, words and money, the chips from
// the losers to the host and back to the winners, the chicken pot's take
// and the buttons before the next match.
#include "BACAY_GameManager.h"
#include "BettingTable.h"
#include "CardTableParts.h"

#include "Engine.h"
#include "IGUIM.h"
#include "ObjectParts.h"
#include "PlayerView.h"
#include "Space.h"
#include "UILogView.h"
#include "Ultility.h"
#include "ZODIR.h"
#include "dealer/ChipSprite.h"
#include "pool/ObjectPool.h"

namespace {
using CardTableParts::chipScale;
using CardTableParts::isMe;
using CardTableParts::seatOf;

/// A chip waits this long at the loser's seat, then flies this long.
constexpr Seconds chipWait{0.5}, chipFlight{1};
/// The next match's countdown stands mid-felt, clear of the shown hands around it; at Ba Cây gà, where
/// no stake slider lies low and the words of a taken pot rise from the middle, under the own hand.
constexpr double countdownY = -0.5, chickenCountdownY = -3.7;
/// The pot's word on its plaque: on the felt's left, below the left seat's hand and level between
/// the hand across and the own hand, which leave no room for it in the middle.
constexpr QPointF potWordAt{-3.9, -0.85};

QQuickItem* avatarOf(qint32 userId)
{
    const PlayerView* seat = seatOf(userId);
    return seat && seat->avatarView ? seat->avatarView->imageAvatar.data() : nullptr;
}

QPointF centreOf(const QQuickItem* item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)); }

const QStringList beforeNextMatch{QStringLiteral("unready_btn"), QStringLiteral("ready_btn"), QStringLiteral("start_btn"),
                                  QStringLiteral("invite_btn")};
}  // namespace

void BACAY_GameManager::placeCountdown()
{
    const IGUIM* table = IGUIM::instance();
    if (QQuickItem* plaque = table ? table->coundownTimeStartMatch.data() : nullptr)
        plaque->setY(Space::toCanvas({0, PlaceState::lobbyId() == LobbyId::BACAY_GA ? chickenCountdownY : countdownY}).y()
                     - plaque->height() / 2);
}

qint32 BACAY_GameManager::hostOf(const QList<UserData>& users, LobbyId lobby)
{
    for (const UserData& user : users) {
        if (lobby == LobbyId::BACAY && user.owner)
            return user.id;
        if (lobby == LobbyId::BACAY_GA && user.chipChange > 0)
            return user.id;
    }
    return 0;
}

qint32 BACAY_GameManager::potTakerOf(const QList<UserData>& users)
{
    for (const UserData& user : users)
        if (user.id > 0 && user.isPlayer && user.order == 0 && user.chipChange > 0)
            return user.id;
    return 0;
}

void BACAY_GameManager::Instance_OnEndMatch(const QByteArray& payLoadBytes)
{
    CardGameManager::Instance_OnEndMatch(payLoadBytes);
    const std::optional<CardEndMatchData> data = endOfMatch(payLoadBytes);
    if (!data)
        return;
    placeCountdown();
    IGUIM::UpdateRoomState(data->users.size() < 2 ? CardRoomState::STOP : CardRoomState::WAIT, 5);
    const LobbyId lobby = PlaceState::lobbyId();
    const qint32 host = hostOf(data->users, lobby);
    // A seat a frame in the server's order; the chips and the pot once every hand is up.
    const auto winners = std::make_shared<QList<qint32>>(), losers = std::make_shared<QList<qint32>>();
    const qint32 specialty = data->specialty;
    for (const UserData& user : data->users)
        m_showdown.add([this, user, specialty, host, winners, losers] { endFor(user, specialty, host, *winners, *losers); },
                        user.id);
    m_showdown.add([this, host, winners, losers, specialty, users = data->users] {
        if (host != 0)
            flyChips(host, *winners, *losers);
        if (specialty == 1)
            takePot(users);
    });
    m_showdown.runNext();
    IGUIM::SetButtonActive(submitButton, false);
    if (lobby == LobbyId::BACAY_GA && data->specialty != 1)
        return;
    const IGUIM* table = IGUIM::instance();
    const bool owner = ZODIR::me && ZODIR::me->owner;
    const bool invites = table && data->users.size() < table->maxPlayerInGame() && ZODIR::currentMoney.type == MoneyType::FREE;
    IGUIM::SetButtonsActive(beforeNextMatch, {false, !owner, false, invites});
}

void BACAY_GameManager::endFor(const UserData& user, qint32 specialty, qint32 host, QList<qint32>& winners,
                               QList<qint32>& losers)
{
    if (!user.extra.cards.isEmpty())
        ShowCardsEachPlayer(user.id, user.extra.cards, false);
    PlayerView* seat = seatOf(user.id);
    if (!seat)
        return;
    const std::optional<QPointF> avatar = IGUIM::avatarPosition(user.id);
    const bool gain = user.chipChange > 0;
    // The result and the money stand side by side over the seat, off the player's face.
    if (specialty == 0 && user.chipChange != 0 && user.isPlayer && avatar)
        BettingTable::floatInRow(user.id, gain ? QStringLiteral("Thắng") : QStringLiteral("Thua"), gain, false);
    // The seat takes the end's record: its money as the match left it.
    seat->FillData(std::make_shared<UserData>(user), true);
    const std::shared_ptr<UserData>& record = seat->userData();
    const bool banker = PlaceState::lobbyId() == LobbyId::BACAY;
    if (specialty == 1 || user.id != host) {
        if (user.chipChange > 0)
            winners.append(user.id);
        else if (user.chipChange < 0)
            losers.append(user.id);
    }
    if (specialty == 1 || banker)
        record->isReady = false;
    record->isPlayer = true;
    record->owner = user.owner;
    seat->SetOwner(user.owner);
    seat->SetReady(user.owner || record->isReady);
    seat->SetTurn(false, 0, defaultInterval);
    seat->SetBet(banker && !user.owner ? user.properties.user_bet : 0);
    if (isMe(user.id) && banker) {
        if (ZODIR::me)
            ZODIR::me->owner = user.owner;
        showOwnStake(user.properties.user_bet, !user.owner);
    }
    if (user.chipChange != 0 && avatar)
        BettingTable::floatInRow(user.id, Ultility::ChangeText(user.chipChange, ZODIR::currentMoney.name), gain, true);
}

void BACAY_GameManager::flyChips(qint32 host, const QList<qint32>& winners, const QList<qint32>& losers)
{
    for (const qint32 loser : losers)
        SpawnChipEfx(host, loser);
    if (PlaceState::lobbyId() != LobbyId::BACAY || winners.isEmpty())
        return;
    // They fly back even when the next notice has come meanwhile.
    engine().tweener().delayedCall(life(), chipsBack, [host, winners] {
        if (!seatOf(host))
            return;
        for (const qint32 winner : winners)
            SpawnChipEfx(winner, host);
    });
}

void BACAY_GameManager::takePot(const QList<UserData>& users)
{
    if (std::shared_ptr<RoomInfo> room = IGUIM::GetRoomData()) {
        room->koinGA = 0;
        if (IGUIM* table = IGUIM::instance())
            table->UpdateRoom(room);
    }
    const qint32 taker = potTakerOf(users);
    const std::optional<QPointF> avatar = taker != 0 ? IGUIM::avatarPosition(taker) : std::nullopt;
    if (!avatar)
        return;
    IGUIM::SpawnPlaqueEfx(QStringLiteral("Ăn gà"), potWordAt, true);
    BettingTable::floatInRow(taker, QStringLiteral("Ăn gà"), true, false);
    if (isMe(taker)) {
        IGUIM::CreateCoinRainEfx();
        return;
    }
    IGUIM::CreateCoinBurstEfx(taker, 0);
    engine().tweener().delayedCall(life(), secondBurst, [taker] { IGUIM::CreateCoinBurstEfx(taker, 0); });
}

void BACAY_GameManager::SpawnChipEfx(qint32 toId, qint32 fromId)
{
    QQuickItem* object = IGUIM::SpawnChipEfx();
    auto* chip = partOf<ChipSprite>(object);
    QQuickItem* from = avatarOf(fromId);
    QQuickItem* to = avatarOf(toId);
    IGUIM* table = IGUIM::instance();
    if (!chip || !from || !to || !table) {
        if (chip)
            chip->Recycle();
        else
            ObjectPool::giveBack(nullptr, object);
        UILogView::Log(QStringLiteral("BACAY SpawnChipEfx: no seat for %1 or %2").arg(fromId).arg(toId));
        return;
    }
    QQuickItem* rect = chip->rect();
    rect->setScale(chipScale);
    chip->SetPosition(centreOf(from), false, 0, false);
    const QPointF target = rect->parentItem()->mapFromScene(centreOf(to)) - QPointF(rect->width() / 2, rect->height() / 2);
    QPointer<ChipSprite> flying(chip);
    TweenBuilder(table->engine().tweener(), table->life(), rect)
        .move(target, chipFlight)
        .delay(chipWait)
        .onComplete([flying] {
            if (flying)
                flying->Recycle();
        });
}
