// The Ba Cây table's match: its two notices heard, the face-down deal, the
// taps that turn a card up, the stakes, the chicken pot, the owner's slider
// and each hand shown at its seat with its value.
#include "BACAY_GameManager.h"

#include "BaCayPoint.h"
#include "BettingTable.h"
#include "CardTableParts.h"
#include "Engine.h"
#include "IGUIM.h"
#include "KivoMessagePack.h"
#include "Looks.h"
#include "PlayerView.h"
#include "Space.h"
#include "TableSpace.h"
#include "UILogView.h"
#include "UIManager.h"
#include "WarpClient.h"
#include "WarpRequest.h"
#include "Ultility.h"
#include "ZODIR.h"

#include <QQmlEngine>
#include <algorithm>
#include <cmath>

namespace {
using CardTableParts::flight;
using CardTableParts::dealStep;
using CardTableParts::isMe;
using CardTableParts::seatOf;

// Handed to SetFlip for a tapped card, for a hand rebuilt without the deal, and for a hand shown
// at its seat.
constexpr double tapFlip = 4, rebuiltFlip = 10, shownFlip = 20;
/// A shown hand's cards lie this far apart; the own row stands this much over the hand.
constexpr double shownStep = 0.4, ownRowLift = 1.2;
constexpr double shownMove = 0.5;
/// The value stands this many pixels from the middle of the hand's second card: beyond its face
/// and its tilt.
constexpr double valueBelow = 64;
/// The others' shown cards lie under the words of the match.
constexpr int othersOrder = -1099, ownOrder = -100;

qint64 roomBet() { return PlaceState::currentRoom ? PlaceState::currentRoom->room.bet : 0; }

/// The cards by rank, the ace highest; cards of a rank keep their order.
QList<CardData> byRank(QList<CardData> cards)
{
    // An ace, a 9 and a 3 get the keys 14, 9 and 3, so the hand comes out as 3, 9, ace.
    const auto rank = [](const CardData& card) { return card.card == 1 ? 14 : card.card; };
    std::stable_sort(cards.begin(), cards.end(), [&](const CardData& a, const CardData& b) { return rank(a) < rank(b); });
    return cards;
}
}  // namespace

void BACAY_GameManager::AddListener()
{
    m_baCayEvents.renew();
    WarpClient* client = WarpClient::wc;
    if (client) {
        finishShowdownBefore(*client, m_baCayEvents);
        finishesShowdown(client->OnNotifySetBet, m_baCayEvents);
    }
    // The base class listens even when there is no client; only the table's own notices below need
    // one.
    CardGameManager::AddListener();
    if (!client)
        return;
    // A notice that carries no turn is dropped here, so the handlers can take theirs by reference.
    client->OnNotifySetBet.subscribe(m_baCayEvents, [this](const std::shared_ptr<CasinoTurnData>& turn) {
        if (turn)
            _wc_OnNotifySetBet(*turn);
    });
    client->OnNotifyChickenBet.subscribe(m_baCayEvents, [this](const std::shared_ptr<CasinoTurnData>& turn) {
        if (turn)
            _wc_OnNotifyChickenBet(*turn);
    });
}

void BACAY_GameManager::RemoveListener()
{
    CardGameManager::RemoveListener();
    m_baCayEvents.end();
    clearValueLabels();
}

// The deal

void BACAY_GameManager::StartMatch(const QList<CardData>& cards, bool skipAnimate)
{
    WarpRequest::SendKeepAlive();
    ClearCards();
    const qsizetype n = cards.size();
    const double w = CalculateSizeOfCards(static_cast<int>(n), distanceCards, {0, -1}, cardOnHandScale).width();
    const QPointF anchor = handAnchor();
    const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard();
    // With `skipAnimate` the hand is there at once, face up and ready for touch. Otherwise each
    // card flies out one dealStep after the one before it and stays face down.
    for (qsizetype b = 0; b < n; ++b) {
        // A card that cannot be had is left out; the others keep their places, since these follow
        // from `b`.
        Card* card = takeCard(cards[b], {});
        if (!card)
            continue;
        card->setObjectName(QStringLiteral("card_") + cards[b].ToString());
        if (skipAnimate) {
            card->setWorldPosition(anchor);
            card->setWorldScale(cardOnHandScale);
            card->SetFlip(true, rebuiltFlip);
            card->canTouch = true;
        } else {
            card->setWorldScale(cardOnBoardScale);
            // The third card (b = 2) leaves at 0.2 and lands at 0.5. The copies for the other
            // seats in play leave on the same delay, so a round of the deal goes out together.
            const double delay = b * dealStep;
            if (seats)
                for (auto seat = seats->cbegin(); seat != seats->cend(); ++seat)
                    if (!isMe(seat.key()) && seat.value() && seat.value()->userData()->isPlayer)
                        CardTableParts::dealCopyTo(*this, cards[b], *seat.value(), delay);
            // With a `w` of 3 the first card lands at x = -1, and each next one distanceCards
            // further right.
            const QPointF target(distanceCards * b - (w / 2 - 0.5), anchor.y() + offsetY);
            // The card may be gone before its flight ends, so the callback holds it weakly.
            QPointer<Card> own(card);
            const auto index = static_cast<qint32>(b);
            // The own cards land face down; a tap turns each.
            card->DoAnimate(flight, delay, target, 360, cardOnHandScale).onComplete([own, index] {
                if (!own)
                    return;
                own->cardData.index = index;
                // Touch opens only on landing: touchAt() passes over a card still in flight.
                own->canTouch = true;
            });
        }
        card->SetCoord(static_cast<double>(b), 0);
        card->SetSortingOrder(static_cast<int>(b));
        // The key is the card's own text, by which Instance_OnSubmitTurn() finds the card again
        // when the hand is shown.
        cardsOnHand.insert(cards[b].ToString(), card);
    }
    if (!cardsOnHand.isEmpty())
        IGUIM::SetButtonActive(submitButton, true);
}

void BACAY_GameManager::Instance_OnStartMatch(const QByteArray& payLoadBytes)
{
    CardGameManager::Instance_OnStartMatch(payLoadBytes);
    if (const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard())
        for (PlayerView* seat : *seats) {
            if (!seat)
                continue;
            seat->Reset();
            // All play at once here: each seat in play gets its ring now, and it stops when that
            // player's hand is shown.
            if (seat->userData()->isPlayer)
                seat->SetTurn(true, interval, defaultInterval);
        }
    IGUIM::SetAllButtons(false, {submitButton});
    // Stakes are closed during a match; showOwnStake() and Instance_OnPassOwner() are likewise
    // asked to show the slider only while no game is started.
    if (IGUIM* table = IGUIM::instance())
        table->ShowHideSlideBet(false);
}

// Taps

void BACAY_GameManager::touchAt(QPointF scenePoint)
{
    // The point is tested in the item's own coordinates, so its rotation and scale are taken into
    // account.
    const auto under = [scenePoint](const QQuickItem* item) {
        return item && item->isVisible() && item->contains(item->mapFromScene(scenePoint));
    };
    // A visible button takes the tap before the cards do: with one under the point, no card turns.
    if (const IGUIM* table = IGUIM::instance(); table && table->panel())
        for (const QQuickItem* button : table->panel()->buttons())
            if (under(button))
                return;
    // Cards may overlap, and in the dealt row the drawing order grows to the right, so of those
    // under the point the rightmost is the one the player sees.
    Card* top = nullptr;
    for (Card* card : std::as_const(cardsOnHand))
        if (card->canTouch && under(card) && (!top || card->worldPosition().x() > top->worldPosition().x()))
            top = card;
    // A tap on a card already up ends here; it does not pass on to a face-down card beneath it.
    if (top && !top->property("isUp").toBool())
        top->SetFlip(true, tapFlip);
}

// Stakes, the chicken pot and the owner

void BACAY_GameManager::_wc_OnNotifySetBet(const CasinoTurnData& turn)
{
    if (PlayerView* seat = seatOf(turn.userId)) {
        // Where the seat's money words stand, off the player's face.
        BettingTable::floatWords(turn.userId,
                                 QStringLiteral("Đặt cửa ") + Ultility::CoinToStringNoMark(turn.bet) + QLatin1Char(' ')
                                     + ZODIR::currentMoney.name,
                                 true);
        // The owner has no stake of his own, and outside this lobby none is shown at the seat:
        // both get 0, though the words above still float.
        const bool stakes = PlaceState::lobbyId() == LobbyId::BACAY && !seat->userData()->owner;
        seat->SetBet(stakes ? turn.bet : 0);
    }
    if (isMe(turn.userId))
        showOwnStake(turn.bet, PlaceState::lobbyId() == LobbyId::BACAY && ZODIR::me && !ZODIR::me->owner
                                   && !PlaceState::isGameStarted);
}

void BACAY_GameManager::showOwnStake(qint64 stake, bool shown)
{
    IGUIM* table = IGUIM::instance();
    if (!table || !table->casinoGameUI)
        return;
    if (UISlider* slider = table->casinoGameUI->sliderBet)
        slider->SetValue(static_cast<double>(sliderUnits(stake, roomBet())));
    // Set after the slider, so that the stake as told is what stays here.
    table->casinoGameUI->currentBet = stake;
    if (PlaceState::lobbyId() == LobbyId::BACAY)
        table->ShowHideSlideBet(shown);
}

void BACAY_GameManager::_wc_OnNotifyChickenBet(const CasinoTurnData& turn)
{
    // The table gets its own copy of the room, as `turn` is only borrowed for this call.
    IGUIM::SetRoomData(std::make_shared<RoomInfo>(turn.room));
}

void BACAY_GameManager::Instance_OnPassOwner(const TurnData& data)
{
    CardGameManager::Instance_OnPassOwner(data);
    if (IGUIM* table = IGUIM::instance(); table && PlaceState::lobbyId() == LobbyId::BACAY)
        table->ShowHideSlideBet(ZODIR::me && !ZODIR::me->owner && !PlaceState::isGameStarted);
}

// A shown hand

void BACAY_GameManager::Instance_OnSubmitTurn(const TurnData& data)
{
    UILogView::Log(QStringLiteral("ZODIR.me.id == data.userId: ") + (isMe(data.userId) ? QStringLiteral("True") : QStringLiteral("False")));
    UILogView::Log(QStringLiteral("ZODIR.me.id: ") + QString::number(ZODIR::me ? ZODIR::me->id : 0));
    UILogView::Log(QStringLiteral("data.userId: ") + QString::number(data.userId));
    UIManager::PlaySound(QStringLiteral("flip"));
    const bool own = isMe(data.userId);
    if (own)
        IGUIM::SetButtonActive(submitButton, false);
    const QList<CardData> cards = byRank(data.cards);
    const auto n = static_cast<int>(cards.size());
    const double w = CalculateSizeOfCards(n, shownStep, {0, -1}, cardOnBoardScale).width();
    const QString value = BaCayPoint::label(cards);
    const double rowY = handAnchor().y() + ownRowLift;
    // Null for the own hand, which is looked up in cardsOnHand instead, and for a player with no
    // seat, whose cards are then not laid out at all.
    PlayerView* seat = own ? nullptr : seatOf(data.userId);
    if (seat) {
        seat->SetRemainCard(0);
        seat->SetTurn(false, 0, defaultInterval);
    }
    for (int j = 0; j < n; ++j) {
        Card* card = nullptr;
        QPointF target;
        if (own) {
            // The own card is moved out of the hand, not made anew; one that is not held there
            // gives null and is passed over.
            card = cardsOnHand.take(cards[j].ToString());
            if (card) {
                card->SetSortingOrder(j + ownOrder);
                target = {j * shownStep - (w / 2 - 0.5), rowY + offsetY};
                if (const IGUIM* table = IGUIM::instance(); table && table->currentUser)
                    table->currentUser->SetTurn(false, 0, defaultInterval);
            }
            ReorderCardOnHand();
        } else if (seat) {
            const QPointF start = seat->Position();
            card = takeCard(cards[j], start);
            if (card) {
                // The owner also decides where the value stands: placeValue() takes 0 for the
                // player's own hand.
                card->userId = data.userId;
                card->setWorldScale(cardOnHandScale);
                // The direction is cut to a whole number, so it must be at least 1 in size across:
                // a smaller one would give 0 and lay the cards on one spot.
                const int dx = static_cast<int>(seat->showCardDirection.x());
                // With dx = 1 the orders are -1099, -1098, -1097; with dx = -1 they are -1099,
                // -1100, -1101. Either way the card furthest right has the highest.
                card->SetSortingOrder(j * dx + othersOrder);
                // With dx = 1 three cards lie at -0.1, 0.3 and 0.7 from the seat; with dx = -1 at
                // 0.1, -0.3 and -0.7.
                target = {start.x() + ((j - 1) * shownStep + 0.3) * dx, start.y()};
            }
        }
        // The second card carries the value, so it appears once for the hand, at the middle of
        // three; a hand of one card shows none.
        if (card)
            layShownCard(card, target, value, j == 1);
    }
}

void BACAY_GameManager::layShownCard(Card* card, QPointF target, const QString& value, bool carriesValue)
{
    // An own card may still be on its flight from the deck; that motion is ended first, or it
    // would pull against the move begun below.
    engine().tweener().kill(card);
    // A dealt card lies a whole turn round: it settles without spinning back.
    card->setRotation(std::fmod(card->rotation(), 360.0));
    card->SetFlip(true, shownFlip);
    card->canTouch = false;
    const double tilt = Looks::uniform(-15, 15);
    QPointer<Card> laid(card);
    // The value waits until the card has landed, because it is placed by where the card then lies.
    // If the card is gone by then, no value appears.
    card->DoAnimate(shownMove, 0, target, tilt, cardOnBoardScale).onComplete([this, laid, value, carriesValue] {
        if (laid && carriesValue)
            placeValue(laid->worldPosition(), value, laid->userId);
    });
    AddCardToBoard(card);
}

void BACAY_GameManager::placeValue(QPointF at, const QString& value, qint32 owner)
{
    IGUIM* table = IGUIM::instance();
    // Without a table, its label prefab or the cards' folder, the hand simply lies there with no
    // value.
    QQmlComponent* prefab = table && table->casinoGameUI ? table->casinoGameUI->valueCardTxt.data() : nullptr;
    if (!prefab || !table->folderCard)
        return;
    QQuickItem* label = engine().instantiate(*prefab, table->folderCard, {{QStringLiteral("text"), value}});
    if (!label)
        return;
    label->setObjectName(QStringLiteral("bacay_value"));
    shownFor(label, owner);
    // Ba Cây's values stand on the red face of the chip games' plaque.
    label->setProperty("red", true);
    // Over the cards of its hand, whose drawing orders run far below zero.
    label->setZ(1);
    // Under the hand; the player's own at Ba Cây gà over it, clear of the countdown standing under it there.
    const bool over = owner == 0 && PlaceState::lobbyId() == LobbyId::BACAY_GA;
    // The distance is meant for a card at pictureScale and follows the board's scale: at half of
    // it, 64 becomes 32.
    const double drop = valueBelow * cardOnBoardScale / Card::pictureScale;
    // Canvas y grows downward, and the label is placed by its top edge, so standing over the hand
    // takes its height as well: with a drop of 32 and a label 20 high, the top lies at -52 and the
    // bottom at -32.
    const QPointF centre = Space::toCanvas(at) + QPointF(0, over ? -drop - label->height() : drop);
    label->setPosition(centre - QPointF(label->width() / 2, 0));
    m_valueLabels.append(label);
}

// The values belong to the hands on the board, so they go when it is cleared.
void BACAY_GameManager::boardCleared() { clearValueLabels(); }

void BACAY_GameManager::clearValueLabels()
{
    // The pointers are weak, since a label may already be gone by the time the list is cleared.
    for (const QPointer<QQuickItem>& label : std::as_const(m_valueLabels))
        if (label) {
            // Hidden at once, because deleteLater() would leave it on screen until the event loop
            // comes round.
            label->setVisible(false);
            label->deleteLater();
        }
    m_valueLabels.clear();
}
