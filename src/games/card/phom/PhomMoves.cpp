// Phỏm's card movements: the deal from the pile, a draw, a take of the last
// discard into the hand or onto the taker's stack, a discard into its row,
// and the rows laid again when the server changes them.
#include "PHOM_GameManager.h"

#include "CardTableParts.h"
#include "Engine.h"
#include "IGUIM.h"
#include "PlayerView.h"
#include "TableSpace.h"
#include "UIManager.h"
#include "ZODIR.h"

#include <algorithm>

namespace {
using CardTableParts::dealStep;

constexpr double dealFlight = 0.3;
/// Where the deal lands at another seat.
constexpr double dealtScale = 0.5;
// The pause between the last dealt card landing and the hand being sorted and closed up.
constexpr Seconds closeUp{0.5};
constexpr Seconds rebuiltCloseUp{1};
constexpr double drawFlight = 0.5;
constexpr double takeFlight = 0.3;
// A card that has just entered the hand rests this long before the hand is laid again around it.
constexpr Seconds settleInHand{0.1};
/// The coordinate and drawing order of a card entering the hand, before the hand closes up around it.
constexpr double enteringCoord = 4;
// layHand numbers the hand's cards from 200, so 204 puts the entering card level with the fifth of
// them until the next lay gives it its own number.
constexpr int enteringOrder = 204;
constexpr double discardFlight = 0.3;
/// A discard row's cards step wide enough that a ten's index reads whole under the next.
constexpr double rowStep = 0.46;
constexpr double stackStep = 0.4;
constexpr double relayFlight = 0.5;

/// The pile's scale less a little: where dealt and drawn cards start.
double pileScale()
{
    // With no table or no deck picture the scale counts as 1, so cards start at 0.8.
    const IGUIM* table = IGUIM::instance();
    const QQuickItem* deck = table ? table->iconPhomDeckOfCards.data() : nullptr;
    return (deck ? deck->scale() : 1.0) - 0.2;
}

QPointF worldOf(const QQuickItem* item) { return TableSpace::worldOf(item); }

/// The ace counts 14: a play lies ace last.
int highAce(const CardData& card) { return card.card == 1 ? 14 : card.card; }
}  // namespace

// Gives a card back to the pool. It does not take the card out of cardsOnHand or cardsOnBoard, so
// a caller whose card is registered there has to remove it first, as a failed attachment does.
void PHOM_GameManager::letGo(Card* card)
{
    if (!card)
        return;
    // The tween is killed before the release, or a flight still running would go on moving a card
    // that the pool may already have handed out again.
    engine().tweener().kill(card);
    if (pool())
        pool()->release(card);
}

// Moves a card from the hand's registry to the board's. Null means the card is not in the hand,
// and callers use that to tell the player's own card from one they must look up on the board or
// take from the pool.
Card* PHOM_GameManager::fromHand(const CardData& data)
{
    Card* card = cardsOnHand.take(data.ToString());
    if (!card)
        return nullptr;
    card->SetSelected(false);
    card->canTouch = false;
    AddCardToBoard(card);
    return card;
}

// The deal

void PHOM_GameManager::StartMatch(const QList<CardData>& cards, bool skipAnimate)
{
    ClearCards();
    const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard();
    const qint32 ownId = ZODIR::me ? ZODIR::me->id : 0;
    const double handY = handAnchor().y() + offsetY;
    const qsizetype n = cards.size();
    // Centres the hand on x = 0: nine cards start four steps to the left and end four steps to the
    // right, ten start at four and a half.
    const double first = -distanceCards * static_cast<double>(n - 1) / 2;
    const double start = pileScale();
    for (qsizetype i = 0; i < n; ++i) {
        Card* card = takeCard(cards[i], {});
        if (!card)
            continue;
        card->getOffetSetYRoot(handY);
        card->setWorldScale(start);
        if (!skipAnimate) {
            if (seats)
                for (auto seat = seats->cbegin(); seat != seats->cend(); ++seat) {
                    if (seat.key() == ownId || !seat.value())
                        continue;
                    // One blank card flies to each other seat for every card of the player's own.
                    // It enters neither registry, so the landing callback is what returns it to
                    // the pool.
                    Card* back = takeCard(CardData(-1, -1), {});
                    if (!back)
                        continue;
                    back->setObjectName(QString());
                    back->setWorldScale(start);
                    // The callback may run after the card object is gone; the QPointer is null
                    // then and the landing does nothing.
                    QPointer<Card> flying(back);
                    // The delay is the same as that of the player's own card i, so each round of
                    // the deal leaves the pile together.
                    back->DoAnimate(dealFlight, static_cast<double>(i) * dealStep, seat.value()->badgePosition(), 360,
                                    dealtScale)
                        .onComplete([this, flying] {
                            if (flying)
                                letGo(flying);
                        });
                }
            QPointer<Card> own(card);
            // Only the card at the last index schedules the sorting, so the hand is laid once,
            // after the whole deal is down.
            const bool last = i == n - 1;
            card->DoAnimate(dealFlight, static_cast<double>(i) * dealStep, {first + distanceCards * static_cast<double>(i), handY},
                            360, cardOnHandScale)
                .onComplete([this, own, last] {
                    if (!own)
                        return;
                    own->SetFlip(true, 4);
                    own->canTouch = true;
                    if (last)
                        invoke(QStringLiteral("PhomDealt"), closeUp, [this] { ReorderCardOnHand(); });
                });
        } else {
            // A rebuilt hand is not dealt: its cards all stand on the anchor, face up, until the
            // delayed lay spreads them.
            card->setWorldPosition(handAnchor());
            card->setWorldScale(cardOnHandScale);
            card->SetFlip(true, 10);
            card->canTouch = true;
            // One re-lay a card, as the rebuild has always done: each switches the order.
            invoke(QStringLiteral("PhomRebuilt") + QString::number(i), rebuiltCloseUp, [this] { ReorderCardOnHand(); });
        }
        card->SetCoord(static_cast<double>(i), 0);
        card->SetSortingOrder(static_cast<int>(i));
        // Registered at once and not on landing, because SortSuite and layHand find the hand's
        // cards through this map.
        cardsOnHand.insert(cards[i].ToString(), card);
    }
}

// A draw

void PHOM_GameManager::_wc_OnUserGetCard(const PHOM_TurnData& data)
{
    // A card number of 0 means the turn carries no card, so nothing moves.
    if (data.card.card == 0)
        return;
    const double start = pileScale();
    if (isOwn(data.userId)) {
        const double y = handAnchor().y() + offsetY;
        Card* card = takeCard(data.card, {});
        if (!card)
            return;
        card->setWorldScale(start);
        card->getOffetSetYRoot(y);
        card->SetCoord(enteringCoord, 0);
        card->SetSortingOrder(enteringOrder);
        QPointer<Card> drawn(card);
        card->DoAnimate(drawFlight, 0, {0, y}, 0, cardOnHandScale).onComplete([this, drawn] {
            if (!drawn)
                return;
            drawn->SetFlip(true, 4);
            drawn->canTouch = true;
            // This call switches the sort order twice, so the drawn card finds its place while the
            // player's chosen order stays.
            invoke(QStringLiteral("PhomDrawn"), settleInHand, [this] { ReorderCardOnHandNotChangeSortType(); });
        });
        // The card belongs to the hand while it is still flying, so a discard or meld arriving
        // meanwhile finds it through fromHand.
        cardsOnHand.insert(data.card.ToString(), card);
        showButtons(Moment::AfterOwnPick);
        return;
    }
    // Another player's draw is only shown: the card flies to his badge, enters no registry and
    // goes back to the pool.
    PlayerView* seat = seatOf(data.userId);
    if (!seat)
        return;
    Card* card = takeCard(data.card, {});
    if (!card)
        return;
    card->setObjectName(QString());
    card->setWorldScale(start);
    QPointer<Card> flying(card);
    card->DoAnimate(drawFlight, 0, seat->badgePosition(), 0, cardOnBoardScale).onComplete([this, flying] {
        if (flying)
            letGo(flying);
    });
}

// A take

void PHOM_GameManager::_wc_OnUserTakeCard(const PHOM_TurnData& data)
{
    if (data.card.card == 0)
        return;
    const QString key = data.card.ToString();
    if (Card* held = isOwn(data.userId) ? cardsOnHand.value(key) : nullptr) {
        // A rebuild's take of a card still in the hand: it is marked there, not dealt twice.
        held->SetHighLight(true);
        return;
    }
    PlayerView* taker = seatOf(data.userId);
    // In live play the taken card is the discard still lying on the board, so the same card object
    // flies on to the taker.
    Card* card = cardsOnBoard.value(key);
    if (!card && taker) {
        // A rebuild's take: the card comes from the taker's row.
        card = takeCard(data.card, taker->PHOM_submitCardsTransform ? worldOf(taker->PHOM_submitCardsTransform)
                                                                    : taker->Position());
        if (!card)
            return;
        card->setWorldScale(cardOnBoardScale);
        AddCardToBoard(card);
        card->SetFlip(true, 20);
    }
    if (!card)
        return;
    if (isOwn(data.userId)) {
        const double y = handAnchor().y() + offsetY;
        card->SetCoord(enteringCoord, 0);
        card->SetSortingOrder(enteringOrder);
        QPointer<Card> taken(card);
        card->DoAnimate(takeFlight, 0, {0, y}, 0, cardOnHandScale).onComplete([this, taken, y] {
            if (!taken)
                return;
            taken->canTouch = true;
            // A taken card stays marked in the hand.
            taken->SetHighLight(true);
            taken->getOffetSetYRoot(y);
            invoke(QStringLiteral("PhomTaken"), settleInHand, [this] { ReorderCardOnHandNotChangeSortType(); });
        });
        // The key leaves the board as it enters the hand; left in both, a later lay of rows or
        // melds could pick the card out of the hand.
        cardsOnBoard.remove(key);
        card->setObjectName(QStringLiteral("card_") + key);
        cardsOnHand.insert(key, card);
        showButtons(Moment::AfterOwnPick);
        return;
    }
    if (!taker)
        return;
    QList<CardData>& stack = taker->userData()->acquiredCards;
    // A take reported again, or one already in the seat's list, must not lengthen the stack.
    if (!std::any_of(stack.begin(), stack.end(), [&](const CardData& c) { return c.ToString() == key; }))
        stack.append(data.card);
    card->userId = data.userId;
    // The first taken card has k = 1 and lies on the badge at order -1; the second is shifted by
    // 0.4 and drawn at -2, beneath the first.
    const int k = static_cast<int>(stack.size());
    card->SetHighLight(true);
    card->SetSortingOrder(-k);
    QPointer<Card> taken(card);
    card->DoAnimate(takeFlight, 0, taker->badgePosition() + QPointF(0, stackStep * (k - 1)), 0, cardOnBoardScale)
        .onComplete([taken] {
            if (taken)
                taken->SetHighLight(true);
        });
}

// A discard

void PHOM_GameManager::Instance_OnSubmitTurn(const TurnData& data)
{
    UIManager::PlaySound(QStringLiteral("flip"));
    PlayerView* seat = seatOf(data.userId);
    if (seat) {
        // The seat's row is replaced before the cards are placed, because a single discard reads
        // its position from the new length.
        seat->userData()->playedCards = data.playedCards;
        seat->SetRemainCard(0);
    }
    QList<CardData> play = data.cards;
    std::stable_sort(play.begin(), play.end(), [](const CardData& a, const CardData& b) { return highAce(a) < highAce(b); });
    const bool single = play.size() == 1;
    for (qsizetype i = 0; i < play.size(); ++i) {
        // Whoever played, the hand is asked first. A card found there leaves a gap that the next
        // call closes; any other card starts from the seat.
        Card* card = fromHand(play[i]);
        if (card) {
            ReorderCardOnHandNotChangeSortType();
        } else if (seat) {
            card = takeCard(play[i], seat->Position());
            if (card)
                card->setWorldScale(cardOnHandScale);
        }
        if (!card || !seat)
            continue;
        // The row is the seat's: a seat that empties takes it with it.
        card->userId = data.userId;
        card->canTouch = false;
        // fromHand has already put a card from the hand on the board; for one taken at the seat
        // this is the call that does it.
        AddCardToBoard(card);
        const int played = static_cast<int>(seat->userData()->playedCards.size());
        // A single discard goes to the end of the row, which already counts it: as the third card
        // it lies at 0.46 * 2 = 0.92. Several cards played together are spread from the row's
        // start instead.
        const double offset = single ? rowStep * (played - 1) : rowStep * static_cast<double>(i);
        card->SetSortingOrder(single ? played : static_cast<int>(i));
        const QPointF anchor = seat->PHOM_submitCardsTransform ? worldOf(seat->PHOM_submitCardsTransform) : seat->Position();
        card->DoAnimate(discardFlight, 0, anchor + QPointF(offset, 0), 0, cardOnBoardScale);
        card->SetFlip(true, 20);
    }
}

// The rows changed

void PHOM_GameManager::_wc_OnCardsChanged(const TurnData& turn)
{
    // The new rows must be stored first, since ChangeCardsOnBoard lays what each seat's
    // playedCards holds.
    CardTableParts::takeRows(turn);
    ChangeCardsOnBoard();
}

// Lays each seat's row again from its list. A card already on the board slides to its new index,
// so when the middle of three goes, the last moves from 0.92 to 0.46; a card not on the board is
// created at the row's start. Cards that are in no row are left where they are.
void PHOM_GameManager::ChangeCardsOnBoard()
{
    const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard();
    if (!seats)
        return;
    for (PlayerView* seat : *seats) {
        if (!seat || !seat->PHOM_submitCardsTransform)
            continue;
        const QPointF anchor = worldOf(seat->PHOM_submitCardsTransform);
        const QList<CardData>& row = seat->userData()->playedCards;
        for (qsizetype j = 0; j < row.size(); ++j) {
            Card* card = cardsOnBoard.value(row[j].ToString());
            if (!card) {
                card = takeCard(row[j], anchor);
                if (!card)
                    continue;
                card->setWorldScale(cardOnBoardScale);
                card->SetFlip(true, 20);
                AddCardToBoard(card);
            }
            // The owner is set again on every lay, as a card may come into this row from another
            // seat's.
            card->userId = seat->userData()->id;
            card->SetSortingOrder(static_cast<int>(j));
            card->DoAnimate(relayFlight, 0, anchor + QPointF(rowStep * static_cast<double>(j), 0), 0, cardOnBoardScale);
        }
    }
}
