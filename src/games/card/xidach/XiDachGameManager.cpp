/*
 * Runs the Xì Dách table: the own hand with its value label, draws, turns, the banker's checks and
 * the end. Client events reach the handlers through subscriptions held by m_xiDachEvents, while
 * much of the seat and betting display is passed on to m_betting. The hand's type and point are
 * stored whenever the value is shown, and the next turn picks its buttons from them. Checks and
 * ends queue one task per user in m_showdown, which the listed client events finish before their
 * own handlers run.
 */
#include "XiDachGameManager.h"

#include "CardTableParts.h"
#include "Engine.h"
#include "GameBase.h"
#include "IGUIM.h"
#include "KivoMessagePack.h"
#include "ObjectParts.h"
#include "PlayerView.h"
#include "Space.h"
#include "TableSpace.h"
#include "UILogView.h"
#include "UIManager.h"
#include "Ultility.h"
#include "ZODIR.h"
#include "dealer/ChipSprite.h"
#include "pool/ObjectPool.h"

namespace {
using CardTableParts::turnRing;
using CardTableParts::chipScale;
using CardTableParts::isMe;
using CardTableParts::seatOf;
using CardTableParts::showBetSlider;
using CardTableParts::sceneOf;

/// A drawn own card comes in at the hand's right end, over the rest.
constexpr double drawnCoord = 4;
constexpr int drawnOrder = 204;
constexpr double handRowStep = 0.3;
constexpr Seconds handRowFlight{0.5};

bool iAmOwner() { return ZODIR::me && ZODIR::me->owner; }

void floatDraw(qint32 userId)
{
    BettingTable::floatWords(userId, XiDachGameManager::drawWord, false);
}
}  // namespace

XiDachGameManager::XiDachGameManager(QQuickItem* parent) : CardGameManager(parent)
{
    // column() is static and cannot reach this table, so the hook that hides the value label is
    // added here, before the column is moved into the betting table.
    BettingColumn own = column();
    own.afterOwnCardShown = [this] { hideValue(); };
    m_betting = std::make_unique<BettingTable>(*this, std::move(own));
}

XiDachGameManager::~XiDachGameManager()
{
    // deleteLater leaves the deletion to the event loop, so the label is not destroyed in the
    // middle of an event it may be handling.
    if (txtValueCard)
        txtValueCard->deleteLater();
}

// Only types 1, 3, 4 and 5 have a name; any other type shows the number, so type 2 with 19 points
// reads "19".
QString XiDachGameManager::ValueCardHand(int type, int point)
{
    switch (type) {
    case 1: return QStringLiteral("QUẮC");
    case 3: return QStringLiteral("NGŨ LINH");
    case 4: return QStringLiteral("XÌ DÁCH");
    case 5: return QStringLiteral("XÌ BÀNG");
    default: return QString::number(point);
    }
}

BettingColumn XiDachGameManager::column()
{
    return BettingColumn{
        .hidesAllOnOwnShown = true,
        .order = BettingColumn::CardOrder::RankAscending,
        .label = [](const QList<CardData>&, const TurnData& data) { return ValueCardHand(data.handType, data.point); },
        .zeroesBadge = false,
        .labelsFold = false,
    };
}

QStringList XiDachGameManager::buttonsAfterDraw(bool owner, int point, int cards, int type)
{
    // The owner may get both buttons, and the list is never empty: whatever rules out Btn_Rut also
    // brings Btn_CheckUser. 14 points in three cards of type 0 gives Btn_Rut alone, 18 gives both,
    // 21 gives Btn_CheckUser alone.
    if (owner) {
        QStringList shown;
        if (!(point > 20 || cards > 4 || type >= 3))
            shown.append(Btn_Rut);
        if (point > 15 || cards > 4 || type > 2)
            shown.append(Btn_CheckUser);
        return shown;
    }
    // Exactly 21 points or a fifth card leaves a player who is not the owner nothing but Btn_Dan.
    if (point == 21 || cards >= 5)
        return {Btn_Dan};
    return {Btn_Rut, Btn_Dan};
}

QStringList XiDachGameManager::buttonsAtTurn(bool mine, bool owner, int type, int point)
{
    if (!mine)
        return {};
    if (!owner)
        return {Btn_Rut, Btn_Dan};
    // Here too at least one button results: below type 3 there is Btn_Rut, from type 3 on
    // Btn_CheckUser. Type 2 with 16 points gets both.
    QStringList shown;
    if (type < 3)
        shown.append(Btn_Rut);
    if (type >= 3 || point > 15)
        shown.append(Btn_CheckUser);
    return shown;
}

// Listening

void XiDachGameManager::AddListener()
{
    m_xiDachEvents.renew();
    if (WarpClient* client = WarpClient::wc) {
        // These subscriptions come ahead of the base's and of the handlers below, so that a
        // showdown still running is completed before a new event changes the table. Keep them
        // first when adding events.
        finishShowdownBefore(*client, m_xiDachEvents);
        finishesShowdown(client->OnUserGetCard, m_xiDachEvents);
        finishesShowdown(client->OnUserCheckCard, m_xiDachEvents);
        finishesShowdown(client->OnCardsChanged, m_xiDachEvents);
        finishesShowdown(client->OnSetSubmitSuite, m_xiDachEvents);
        finishesShowdown(client->OnShowHand, m_xiDachEvents);
        finishesShowdown(client->OnNotifySetBet, m_xiDachEvents);
    }
    CardGameManager::AddListener();
    if (WarpClient* client = WarpClient::wc) {
        // Wraps a member handler with the null check for events that carry TurnData. Events with
        // another payload type, such as PHOM_TurnData or CasinoTurnData, need their own lambda
        // below.
        const auto hear = [this](auto& event, void (XiDachGameManager::*handler)(const TurnData&)) {
            event.subscribe(m_xiDachEvents, [this, handler](const std::shared_ptr<TurnData>& data) {
                if (data)
                    (this->*handler)(*data);
            });
        };
        client->OnUserGetCard.subscribe(m_xiDachEvents, [this](const std::shared_ptr<PHOM_TurnData>& data) {
            if (data)
                OnPlayerGetCard(*data);
        });
        hear(client->OnUserCheckCard, &XiDachGameManager::OnUserCheckCard);
        hear(client->OnCardsChanged, &XiDachGameManager::_wc_OnCardsChanged);
        hear(client->OnSetSubmitSuite, &XiDachGameManager::_wc_OnSetSubmitSuite);
        hear(client->OnShowHand, &XiDachGameManager::_wc_OnShowHand);
        client->OnNotifySetBet.subscribe(m_xiDachEvents, [this](const std::shared_ptr<CasinoTurnData>& data) {
            if (data)
                _wc_OnNotifySetBet(*data);
        });
        client->OnNotifyChickenBet.subscribe(m_xiDachEvents, [this](const std::shared_ptr<CasinoTurnData>& data) {
            if (data)
                _wc_OnNotifyChickenBet(*data);
        });
    }
    if (UIManager* ui = UIManager::instance())
        ui->OnSizeChanged.subscribe(m_xiDachEvents, [this] { Instance_OnSizeChanged(); });
    cardsEachRow = 3;
    // Cleared so that a turn arriving before any value is shown does not choose its buttons from
    // an earlier hand.
    pointCard = 0;
    handType = 0;
}

void XiDachGameManager::RemoveListener()
{
    CardGameManager::RemoveListener();
    m_xiDachEvents.end();
}

// The match

void XiDachGameManager::Instance_OnStartMatch(const QByteArray& payLoadBytes)
{
    offsetTLMN = 0;
    m_betting->newMatch();
    hideValue();
    CardGameManager::Instance_OnStartMatch(payLoadBytes);
    showBetSlider(false);
    WarpClient* client = WarpClient::wc;
    // The payload is decoded here for the hand's type and point, after the base has handled the
    // start. Without a client, or when nothing is decoded, no value is shown.
    const std::optional<TurnData> data =
        client ? KivoMessagePack::DeserializeObject<TurnData>(payLoadBytes, WarpContentTypeCode::MESSAGE_PACK,
                                                              client->feedback())
               : std::nullopt;
    // Passing true leaves the buttons alone; Instance_OnSetTurn sets them from the values stored
    // here.
    if (data)
        ShowValueHandCard(*data, true);
}

void XiDachGameManager::ShowValueHandCard(const PHOM_TurnData& data, bool isStart)
{
    showValue(data.handType, data.point, isStart, static_cast<int>(cardsOnHand.size()));
}

void XiDachGameManager::ShowValueHandCard(const TurnData& data, bool isStart)
{
    showValue(data.handType, data.point, isStart, static_cast<int>(cardsOnHand.size()));
}

void XiDachGameManager::showValue(int type, int point, bool isStart, int cards)
{
    // With no own cards nothing is stored either, so pointCard and handType keep their former
    // values.
    if (cardsOnHand.isEmpty())
        return;
    const IGUIM* table = IGUIM::instance();
    const QString text = ValueCardHand(type, point);
    if (table) {
        const QPointF at(0, TableSpace::worldOf(table->cardOnHandTransform).y());
        // The label is made once and then reused: later calls only change its text and show it
        // again after hideValue.
        if (!txtValueCard)
            txtValueCard = m_betting->makeLabel(text, at, false);
        if (txtValueCard) {
            txtValueCard->setProperty("text", text);
            txtValueCard->setVisible(true);
        }
    }
    // Instance_OnSetTurn reads these two, so they are stored even when there is no table to put a
    // label on.
    pointCard = point;
    handType = type;
    if (!isStart)
        IGUIM::SetAllButtons(false, buttonsAfterDraw(iAmOwner(), point, cards, type));
}

void XiDachGameManager::hideValue()
{
    if (txtValueCard)
        txtValueCard->setVisible(false);
}

// An own card flies to the hand, joins cardsOnHand and updates the value and buttons. Another
// player's card is only a flight toward his seat: it goes back to the pool on landing, and what
// stays is his raised card count.
void XiDachGameManager::OnPlayerGetCard(const PHOM_TurnData& data)
{
    // An absent card decodes as rank 0.
    if (data.card.card == 0)
        return;
    if (isMe(data.userId)) {
        const double y = handAnchor().y() + offsetY;
        Card* card = takeCard(data.card, {});
        if (!card)
            return;
        card->getOffetSetYRoot(y);
        card->SetCoord(drawnCoord, 0);
        card->SetSortingOrder(drawnOrder);
        // The card may be destroyed before its flight ends, so the callback holds a guarded
        // pointer and does nothing once that is null.
        QPointer<Card> drawn(card);
        card->DoAnimate(drawFlight.count(), 0, {0, y}, 0, cardOnHandScale).onComplete([this, drawn] {
            if (!drawn)
                return;
            // The card turns face up and takes touches only after landing; the hand is laid out
            // again after a further settleInHand.
            drawn->SetFlip(true, 4);
            drawn->canTouch = true;
            invoke(QStringLiteral("XiDachDrawn"), settleInHand, [this] { ReorderCardOnHand(); });
        });
        const QString key = data.card.ToString();
        // A different card object already held under the same key goes back to the pool, since the
        // insert below would drop the last reference the hand has to it. If takeCard returned that
        // very object, it must not be released.
        if (Card* before = cardsOnHand.value(key); before && before != card && pool())
            pool()->release(before);
        cardsOnHand.insert(key, card);
        // Called after the insert, so the count includes the new card: a draw to a hand of two
        // chooses buttons for three.
        ShowValueHandCard(data, false);
        return;
    }
    PlayerView* seat = seatOf(data.userId);
    if (!seat)
        return;
    Card* card = takeCard(data.card, {});
    if (!card)
        return;
    card->setObjectName(QString());
    const QPointF target = seat->cardView ? TableSpace::worldOf(seat->cardView) : seat->badgePosition();
    QPointer<Card> flying(card);
    // The card is the pool's: it goes back there on landing.
    card->DoAnimate(drawFlight.count(), 0, target, 0, cardOnBoardScale).onComplete([this, flying] {
        if (flying && pool()) {
            // Animations are stopped before the release, so that none goes on moving the card once
            // the pool hands it out again.
            engine().tweener().kill(flying);
            pool()->release(flying);
        }
    });
    // The count goes up as the card sets off, not when it lands.
    seat->PlusRemainCard();
}

void XiDachGameManager::Instance_OnSetTurn(const TurnData& data)
{
    const bool mine = isMe(data.userId);
    m_betting->OnSetTurn(data, buttonsAtTurn(mine, iAmOwner(), handType, pointCard));
    if (PlayerView* seat = seatOf(data.userId))
        seat->SetStatus(QString());
    if (mine)
        ZODIR::me->isPlayer = true;
    showBetSlider(false);
}

void XiDachGameManager::Instance_OnSubmitTurn(const TurnData& data) { m_betting->ShowHand(data); }

// The banker's checks

void XiDachGameManager::floatMoney(const UserData& user)
{
    // No change is announced with the draw word instead of an amount of zero.
    if (user.chipChange == 0)
        floatDraw(user.id);
    else
        BettingTable::floatMoney(user);
}

void XiDachGameManager::OnUserCheckCard(const TurnData& data)
{
    // The banker's check of every hand turns them up a player a frame, as the end does.
    const bool special = data.specialty != 0;
    // Each task copies its user, because it can run after this handler has returned and the
    // event's data is gone.
    for (const UserData& user : data.users)
        m_showdown.add([this, user, special] {
            m_betting->ShowListedHand(user);
            if (!BettingTable::refill(user, false, false))
                return;
            // With a specialty set, only an unchanged user gets a word: a change of 500 floats
            // nothing here, a change of 0 floats the draw word.
            if (!special)
                floatMoney(user);
            else if (user.chipChange == 0)
                floatDraw(user.id);
        }, user.id);
    m_showdown.runNext();
}

// The end

void XiDachGameManager::Instance_OnEndMatch(const QByteArray& payLoadBytes)
{
    CardGameManager::Instance_OnEndMatch(payLoadBytes);
    const std::optional<TurnData> data = m_betting->endOf(payLoadBytes);
    if (!data)
        return;
    // Taken as a plain number because the delayed lambda below outlives the decoded data.
    const auto listed = static_cast<int>(data->users.size());
    IGUIM::UpdateRoomState(listed < 2 ? CardRoomState::STOP : CardRoomState::WAIT, endCountdown);
    for (const UserData& user : data->users)
        m_showdown.add([this, user] {
            m_betting->ShowListedHand(user);
            if (BettingTable::refill(user, true, true))
                floatMoney(user);
        }, user.id);
    m_showdown.runNext();
    IGUIM::SetAllButtons(false, {});
    // Buttons stay cleared for the pause, then the waiting room's appear. Ownership and currency
    // are read when the pause ends, the number of listed users is fixed now: three listed at a
    // table for four allows an invitation, if the money's type is FREE.
    invoke(QStringLiteral("XiDachEndButtons"), buttonsAfterEnd, [listed] {
        IGUIM::SetAllButtons(false, {});
        const IGUIM* table = IGUIM::instance();
        IGUIM::SetButtonActive(QStringLiteral("ready_btn"), !iAmOwner());
        IGUIM::SetButtonActive(QStringLiteral("invite_btn"), table && listed < table->maxPlayerInGame()
                                                                 && ZODIR::currentMoney.type == MoneyType::FREE);
    });
}

// The rest of the table's notices

void XiDachGameManager::_wc_OnNotifyChickenBet(const CasinoTurnData& turn)
{
    for (const UserData& user : turn.users) {
        PlayerView* seat = seatOf(user.id);
        if (!seat || !user.isPlayer)
            continue;
        seat->SetBet(turn.room.bet);
        if (!seat->betMoneyView || !seat->betMoneyView->moneyNumber)
            continue;
        QQuickItem* object = IGUIM::SpawnChipEfx();
        auto* chip = partOf<ChipSprite>(object);
        // An object without a ChipSprite cannot fly, so it is handed back and the next user is
        // served.
        if (!chip) {
            ObjectPool::giveBack(nullptr, object);
            continue;
        }
        chip->rect()->setScale(chipScale);
        chip->rect()->setOpacity(1);
        // The first call sets the chip down at the avatar, the second sends it to the seat's bet
        // number; swapped, the flight would have no proper start.
        chip->SetPosition(sceneOf(IGUIM::avatarPosition(user.id).value_or(QPointF())), false, 0, false);
        chip->SetPosition(sceneOf(TableSpace::worldOf(seat->betMoneyView->moneyNumber)), true, 0, true);
    }
}

void XiDachGameManager::_wc_OnCardsChanged(const TurnData& turn)
{
    // The rows must be taken in first, because ChangeCardsOnBoard lays out what the seats'
    // playedCards hold.
    CardTableParts::takeRows(turn);
    ChangeCardsOnBoard();
}

// Can be run again at any time: cards already on the board are found by key and only moved, and
// just the missing ones are taken, starting at the seat's mark.
void XiDachGameManager::ChangeCardsOnBoard()
{
    const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard();
    if (!seats)
        return;
    for (PlayerView* seat : *seats) {
        if (!seat || !seat->PHOM_submitCardsTransform)
            continue;
        const QPointF mark = TableSpace::worldOf(seat->PHOM_submitCardsTransform);
        const QList<CardData>& row = seat->userData()->playedCards;
        for (qsizetype k = 0; k < row.size(); ++k) {
            Card* card = cardsOnBoard.value(row[k].ToString());
            if (!card) {
                card = takeCard(row[k], mark);
                if (!card)
                    continue;
                card->userId = seat->userData()->id;
                card->SetFlip(true, 20);
                AddCardToBoard(card);
            }
            // Later cards lie over earlier ones, each 0.3 further right: the third, k = 2, ends
            // 0.6 from the mark.
            card->SetSortingOrder(static_cast<int>(k));
            card->DoAnimate(handRowFlight.count(), 0, mark + QPointF(handRowStep * static_cast<double>(k), 0), 0,
                            cardOnBoardScale);
        }
    }
}

void XiDachGameManager::_wc_OnShowHand(const TurnData& turn)
{
    if (!isMe(turn.userId))
        return;
    IGUIM::SetAllButtons(false, {QStringLiteral("PHOM_ha_btn")});
    UILogView::Log(QStringLiteral("Show hand"));
}

void XiDachGameManager::_wc_OnSetSubmitSuite(const TurnData& turn)
{
    if (!isMe(turn.userId))
        return;
    IGUIM::SetAllButtons(false, {QStringLiteral("submit_btn"), QStringLiteral("PHOM_ha_btn"), QStringLiteral("PHOM_gui_btn"),
                                 QStringLiteral("PHOM_xep_btn")});
}

void XiDachGameManager::_wc_OnSubmitFailed()
{
    // as_const keeps the loop from detaching the hash, which would copy it if its data were
    // shared.
    for (Card* card : std::as_const(cardsOnHand))
        if (card)
            card->SetSelected(false);
}

void XiDachGameManager::Instance_OnSizeChanged()
{
    // Both layouts depend on positions that move with the screen, so they are redone only after
    // sizeSettle has passed.
    invoke(QStringLiteral("XiDachSizeChanged"), sizeSettle, [this] {
        ReorderCardOnHand();
        ChangeCardsOnBoard();
    });
}
