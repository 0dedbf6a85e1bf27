// The player's own hand: the deal, its order, the taps that raise its cards
// and the cards a play sends.
#include "CardGameManager.h"

#include "IGUIM.h"
#include "InGameUI.h"
#include "PlayerView.h"
#include "TableSpace.h"
#include "WarpRequest.h"
#include "ZODIR.h"

#include <algorithm>
#include <cmath>

namespace {
// With these two a 13-card deal sends its last card off at 1.2 s and lands it at 1.5 s.
constexpr double flight = 0.3;
constexpr double dealStep = 0.1;
/// After the last card lands, the hand closes up in order.
constexpr double closeUp = 0.5;
/// A hand rebuilt without its deal is put in order after this.
constexpr double rebuiltCloseUp = 1;
}  // namespace

// Falls back to the world origin while no table exists. The x is used only to place a rebuilt
// hand; the laid-out hand is centred on 0 and takes only its height from here.
QPointF CardGameManager::handAnchor() const
{
    const IGUIM* table = IGUIM::instance();
    QPointF anchor = table ? TableSpace::worldOf(table->cardOnHandTransform) : QPointF();
    if (isGame("LIENG"))
        anchor.ry() += 1;
    return anchor;
}

// Null when the pool does not exist, so callers check the result before they touch the card.
Card* CardGameManager::takeCard(const CardData& data, QPointF world)
{
    return m_pool ? IGUIM::CreateCard(*m_pool, data, world) : nullptr;
}

// A prefix test: any game whose name begins with either word counts.
bool CardGameManager::countsCards() const { return isGame("TLMN") || isGame("SAM"); }

// Serves both a fresh deal and, with skipAnimate, the rebuild of a running match. The old cards go
// first, so the hand is filled from empty.
void CardGameManager::StartMatch(const QList<CardData>& cards, bool skipAnimate)
{
    WarpRequest::SendKeepAlive();
    ClearCards();
    whiteWinner = 0;
    const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard();
    const qint32 ownId = ZODIR::me ? ZODIR::me->id : 0;
    const QPointF anchor = handAnchor();
    const double handY = anchor.y() + offsetY;
    const qsizetype n = cards.size();
    // Centres the row on 0: 13 cards at 0.8 apart run from -4.8 to 4.8, and a single card lies at
    // 0.
    const double firstX = -distanceCards * (n - 1) * 0.5;
    // XIDACH has its badges filled by the deal, yet countsCards is false for it, so replaySeat
    // leaves its count alone.
    const bool badges = countsCards() || isGame("XIDACH");
    for (qsizetype i = 0; i < n; ++i) {
        Card* card = takeCard(cards[i], {});
        if (!card)
            continue;
        card->getOffetSetYRoot(handY);
        card->setWorldScale(cardOnBoardScale);
        if (!skipAnimate) {
            if (seats)
                for (auto seat = seats->cbegin(); seat != seats->cend(); ++seat) {
                    if (seat.key() == ownId || !seat.value())
                        continue;
                    // The copy only plays the flight to another seat: it never enters cardsOnHand
                    // and goes back to the pool when it lands.
                    Card* copy = takeCard(cards[i], {});
                    if (!copy)
                        continue;
                    copy->setWorldScale(cardOnBoardScale);
                    copy->setObjectName(QString());
                    // The card or the pool may be gone by the time the flight ends, so the
                    // callback checks both.
                    QPointer<Card> flying(copy);
                    copy->DoAnimate(flight, i * dealStep, seat.value()->badgePosition(), 360, 0.5)
                        .onComplete([this, flying] {
                            if (flying && m_pool)
                                m_pool->release(flying);
                        });
                    if (badges)
                        seat.value()->SetRemainCard(static_cast<int>(i + 1));
                }
            QPointer<Card> own(card);
            const bool last = i == n - 1;
            card->DoAnimate(flight, i * dealStep, {firstX + distanceCards * i, handY}, 360, cardOnHandScale)
                .onComplete([this, own, last] {
                    if (!own)
                        return;
                    own->SetFlip(true, 4);
                    own->canTouch = true;
                    // Only the last card asks for the reorder, so the hand is not rearranged while
                    // others are still in the air.
                    if (last)
                        invoke(QStringLiteral("ReorderCardOnHand"), Seconds(closeUp), [this] { ReorderCardOnHand(); });
                });
        } else {
            // The cards lie on one spot at the anchor until the reorder spreads them.
            card->setWorldPosition(anchor);
            card->setWorldScale(cardOnHandScale);
            card->SetFlip(true, 10);
            card->canTouch = true;
            invoke(QStringLiteral("ReorderCardOnHand") + QString::number(i), Seconds(rebuiltCloseUp),
                   [this] { ReorderCardOnHand(); });
        }
        card->SetCoord(static_cast<double>(i), 0);
        card->SetSortingOrder(static_cast<int>(i));
        // The card's text is the key by which ReorderCardOnHand finds it again; two cards with the
        // same text would share one entry.
        cardsOnHand.insert(cards[i].ToString(), card);
    }
}

void CardGameManager::layHandCard(Card* card, int k, int n)
{
    const double firstX = -distanceCards * (n - 1) * 0.5;
    const double handY = handAnchor().y() + offsetY;
    card->setWorldScale(cardOnHandScale);
    card->canTouch = true;
    if (!card->property("isUp").toBool())
        card->SetFlip(true, 4);
    card->SetSortingOrder(k);
    // A dealt card lands a whole turn round: it settles without spinning back.
    card->setRotation(std::fmod(card->rotation(), 360.0));
    card->getOffetSetYRoot(handY);
    card->DoAnimate(flight, 0, {firstX + distanceCards * k, handY}, 0, cardOnHandScale);
    card->SetCoord(k, 0);
}

// Places are worked out from the cards still held, so gaps left by played cards close and the row
// is centred again.
void CardGameManager::ReorderCardOnHand()
{
    QList<CardData> order;
    for (const Card* card : std::as_const(cardsOnHand))
        order.append(card->cardData);
    sortByOrderKey(order);
    const int n = static_cast<int>(order.size());
    for (int k = 0; k < n; ++k)
        if (Card* card = cardsOnHand.value(order[k].ToString()))
            layHandCard(card, k, n);
}

QList<CardData> CardGameManager::GetSubmitCards() const
{
    QList<Card*> selected;
    for (Card* card : cardsOnHand)
        if (card->isSelected)
            selected.append(card);
    // The hand's own order, left to right.
    std::sort(selected.begin(), selected.end(),
              [](const Card* a, const Card* b) { return a->coordinate.x() < b->coordinate.x(); });
    QList<CardData> cards;
    for (const Card* card : std::as_const(selected))
        cards.append(card->cardData);
    return cards;
}

// The refused cards are still in the hand, so it is laid out again and every card deselected for a
// new choice.
void CardGameManager::_wc_OnSubmitFailed()
{
    ReorderCardOnHand();
    for (Card* card : std::as_const(cardsOnHand))
        card->SetSelected(false);
}

namespace {
bool under(const QQuickItem* item, QPointF scenePoint)
{
    return item && item->isVisible() && item->contains(item->mapFromScene(scenePoint));
}
}  // namespace

void CardGameManager::touchAt(QPointF scenePoint)
{
    if (const IGUIM* table = IGUIM::instance(); table && table->cardGameUI)
        for (const QQuickItem* button : table->cardGameUI->buttons())
            if (under(button, scenePoint))
                return;
    Card* top = nullptr;
    // Sorting order rises to the right, so where cards overlap the rightmost is the one seen on
    // top.
    for (Card* card : std::as_const(cardsOnHand))
        if (under(card, scenePoint) && (!top || card->worldPosition().x() > top->worldPosition().x()))
            top = card;
    if (!top)
        return;
    // Lowering a card of a suggested meld breaks up its group.
    if (top->isSelected && top->cardData.suite != 0) {
        // Kept as a copy because the loop also clears the pressed card's own suite; comparing with
        // that field would miss the group's remaining cards.
        const float group = top->cardData.suite;
        for (Card* card : std::as_const(cardsOnHand))
            if (card->cardData.suite == group)
                card->cardData.suite = 0;
    }
    top->SetSelected(!top->isSelected);
}
