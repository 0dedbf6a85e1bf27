// The Mậu Binh arrangement: the 13 slots, two taps that swap two cards, the
// rows of five swapped whole, the labels of the three chi, the submission
// and the take-back heard from the server, and the hand closed into one row.
#include "MAUBINH_GameManager.h"

#include "CardTableParts.h"
#include "Engine.h"
#include "IGUIM.h"
#include "MAUBINHTurn.h"
#include "PlayerView.h"
#include "TableSpace.h"
#include "UILogView.h"
#include "ZODIR.h"

#include <algorithm>

namespace {
using CardTableParts::flight;

/// Half a card of the hand, and where the hand's row ends while the compared rows lie beside it.
constexpr double handCardHalf = 0.53;
constexpr double clearOfOwnRows = MAUBINH_GameManager::ownRowsX - 0.9;
constexpr double faceUp = 4;
/// After an animated sort, the slots are set once more where the moves ended.
constexpr Seconds settleAfterSort{1.3};
// The last chi is short only because the hand ends: 13 cards split into 5, 5 and 3.
constexpr int chiSize = 5, chiCount = 3;

/// A copy of a card for the server or the evaluator: the high ace as the ace.
CardData plain(const CardData& card) { return {card.card >= 14 ? card.card % 13 : card.card, card.face}; }

// Gives three lists for a hand of any size, since mid() clips at the end: 8 cards make 5, 3 and 0.
// Callers may therefore index all three.
QList<QList<CardData>> chiOf(const QList<CardData>& bySlot)
{
    QList<QList<CardData>> chi;
    for (int k = 0; k < chiCount; ++k)
        chi.append(bySlot.mid(k * chiSize, chiSize));
    return chi;
}
}  // namespace

QStringList MAUBINH_GameManager::chiLabels(const QList<CardData>& bySlot)
{
    QList<CardData> cards;
    for (const CardData& card : bySlot)
        cards.append(plain(card));
    const QList<QList<CardData>> chi = chiOf(cards);
    const MAUBINHTurn first(chi.value(0)), second(chi.value(1)), third(chi.value(2));
    // Equal strengths are in order too. A pair in the second chi and a set in the third, about
    // 1000000 against 3000000, break the order.
    if (first.Value() >= second.Value() && second.Value() >= third.Value())
        return {first.FullName(), second.FullName(), third.FullName()};
    return {QString(), CardGameUI::lung, QString()};
}

// A card's slot lives in its coordinate.x alone; the order of the cardsOnHand container means
// nothing here.
QList<Card*> MAUBINH_GameManager::cardsBySlot() const
{
    QList<Card*> cards = cardsOnHand.values();
    std::stable_sort(cards.begin(), cards.end(),
                     [](const Card* a, const Card* b) { return a->coordinate.x() < b->coordinate.x(); });
    return cards;
}

QPointF MAUBINH_GameManager::slotAnchor(int slot) const
{
    const IGUIM* table = IGUIM::instance();
    // Without the table's slots, or for a slot outside them, the card goes to the hand's common
    // anchor.
    if (!table || !table->cardGameUI || slot < 0 || slot >= table->cardGameUI->MAUBINHCardsTransform.size())
        return handAnchor();
    return TableSpace::worldOf(table->cardGameUI->MAUBINHCardsTransform[slot]);
}

void MAUBINH_GameManager::clearSelection()
{
    if (selectedCard)
        selectedCard->SetHighLight(false);
    selectedCard = nullptr;
}

// The slots

void MAUBINH_GameManager::SortCards(bool animate)
{
    // Stops the moves and the delayed sort of an earlier call, so that two sorts never run against
    // each other.
    engine().tweener().kill(tweenSortCardId);
    // Set before ShowChiInfo below, which does nothing in another state.
    state = MAUBINH_State::SORTING;
    const QList<Card*> cards = cardsBySlot();
    for (int k = 0; k < cards.size(); ++k) {
        Card* card = cards[k];
        // Needed besides the kill by id: the moves started by ReorderCardOnHand carry no id and
        // can only be stopped through their card.
        engine().tweener().kill(card);
        card->setRotation(0);
        card->SetFlip(true, faceUp);
        card->setWorldScale(cardOnHandScale);
        if (animate) {
            // The card may be deleted during its flight, so the callback holds a guarded pointer.
            // Touch is allowed once the card lands.
            QPointer<Card> moving(card);
            card->DoAnimate(flight, 0, slotAnchor(k), 0, cardOnHandScale).id(tweenSortCardId).onComplete([moving] {
                if (moving)
                    moving->canTouch = true;
            });
        } else {
            card->canTouch = true;
            card->setWorldPosition(slotAnchor(k));
        }
        card->SetSortingOrder(k);
    }
    // The later call passes false, so it does not schedule another. It reads the slots afresh, and
    // a swap made in the meantime is kept.
    if (animate)
        engine().tweener().delayedCall(life(), settleAfterSort, [this] { SortCards(false); }).id(tweenSortCardId);
    if (!cardsOnHand.isEmpty()) {
        ShowChiInfo();
        IGUIM::showMAUBINH_KickoffCounter();
    }
}

void MAUBINH_GameManager::touchAt(QPointF scenePoint)
{
    Card* top = nullptr;
    // Cards overlap in the row, so of those under the point the one furthest right is taken.
    for (Card* card : std::as_const(cardsOnHand))
        if (card->isVisible() && card->contains(card->mapFromScene(scenePoint))
            && (!top || card->worldPosition().x() > top->worldPosition().x()))
            top = card;
    // Checked after the choice: a locked card on top shields the ones beneath it instead of
    // letting the tap through.
    if (!top || !top->canTouch)
        return;
    // Outside SORTING a tap only moves the selection; within it, the second tap swaps.
    if (!selectedCard || state != MAUBINH_State::SORTING) {
        if (selectedCard && selectedCard->canTouch)
            selectedCard->SetHighLight(false);
        selectedCard = top;
        top->SetHighLight(true);
        return;
    }
    // Copied first, because clearSelection empties selectedCard. Tapping the same card twice ends
    // as a plain deselection, since SwapCard refuses equal cards.
    QPointer<Card> first = selectedCard;
    clearSelection();
    SwapCard(first, top);
}

void MAUBINH_GameManager::SwapCard(Card* first, Card* second)
{
    if (!first || !second || first->cardData.ToNumber() == second->cardData.ToNumber())
        return;
    // Both slots are read before either card moves, as the move overwrites the coordinate.
    const int a = static_cast<int>(first->coordinate.x()), b = static_cast<int>(second->coordinate.x());
    UILogView::Log(QStringLiteral("before: ") + QString::number(a) + QStringLiteral("  ") + QString::number(b));
    first->SetHighLight(false);
    second->SetHighLight(false);
    const QPointF p1 = slotAnchor(a), p2 = slotAnchor(b);
    const auto move = [this](Card* card, QPointF from, QPointF to, int slot) {
        engine().tweener().kill(card);
        // Starts from the slot's own anchor, so a card whose flight was just killed does not set
        // off from halfway.
        card->setWorldPosition(from);
        card->setRotation(0);
        card->SetFlip(true, faceUp);
        // The slot changes at once, not on landing, so ShowChiInfo below already labels the new
        // arrangement. With slots 3 and 7, the first card now counts as 7 while it still flies.
        card->SetCoord(slot, 0);
        card->DoAnimate(flight, 0, to, 0, cardOnHandScale).id(tweenSortCardId);
        card->SetSortingOrder(slot);
    };
    move(first, p1, p2, b);
    move(second, p2, p1, a);
    ShowChiInfo();
    UILogView::Log(QStringLiteral("after: ") + QString::number(first->coordinate.x()) + QStringLiteral("  ")
                   + QString::number(second->coordinate.x()));
}

bool MAUBINH_GameManager::SwapChi()
{
    // Trades slot k with k + 5: 0 with 5, up to 4 with 9. Slots 10 to 12 stay. Each round looks
    // the cards up again, and a pair with a missing card is left where it is.
    for (int k = 0; k < chiSize; ++k) {
        Card* first = nullptr;
        Card* second = nullptr;
        for (Card* card : std::as_const(cardsOnHand)) {
            if (static_cast<int>(card->coordinate.x()) == k)
                first = card;
            else if (static_cast<int>(card->coordinate.x()) == k + chiSize)
                second = card;
        }
        SwapCard(first, second);
    }
    ShowChiInfo();
    return true;
}

void MAUBINH_GameManager::ShowChiInfo()
{
    // Keeps labels from coming back over a hand closed into one row.
    if (state != MAUBINH_State::SORTING)
        return;
    QList<CardData> bySlot;
    for (const Card* card : cardsBySlot())
        bySlot.append(card->cardData);
    IGUIM::SetChiInfo(chiLabels(bySlot));
}

// Reads the slots as they stand, without checking the order of strength. Closing the hand into one
// row keeps the sequence, so the chi are the same before and after.
std::optional<QList<QList<CardData>>> MAUBINH_GameManager::GetSuites() const
{
    QList<CardData> bySlot;
    for (const Card* card : cardsBySlot())
        bySlot.append(plain(card->cardData));
    const QList<QList<CardData>> suites = chiOf(bySlot);
    static const char* const heads[] = {"chi1: ", "chi2: ", "chi3: "};
    // Only a tester's log names the own cards.
    for (int k = 0; k < chiCount && tester; ++k)
        for (const CardData& card : suites[k])
            qCInfo(lcTable).noquote() << heads[k] << card.ToString();
    return suites;
}

// The server's word on an arrangement

void MAUBINH_GameManager::_wc_OnUserSubmitSuite(const TurnData& data)
{
    const bool mine = ZODIR::me && data.userId == ZODIR::me->id;
    // Comes before the seat lookup, so the player's own countdown ends even when no seat is found.
    if (mine)
        IGUIM::MAUBINH_KickoffCounter(false, 0, 60);
    qCInfo(lcTable) << "===>> _wc_OnUserSubmitSuite";
    const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard();
    PlayerView* seat = seats ? seats->value(data.userId) : nullptr;
    if (!seat)
        return;
    seat->SetTurn(false, 0, 30);
    seat->SetStatus(QStringLiteral("Xếp xong"));
    if (!mine)
        return;
    // winAtOnce hides the buttons itself before it calls this handler.
    if (!ZODIR::me->properties.isMaubinh())
        showButtons(false);
    ReorderCardOnHand();
}

void MAUBINH_GameManager::_wc_OnUserCancelSubmitSuite(const TurnData& data)
{
    const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard();
    PlayerView* seat = seats ? seats->value(data.userId) : nullptr;
    if (!seat)
        return;
    // A running timer ignores this; a stopped one counts on from the seconds left.
    IGUIM::MAUBINH_KickoffCounter(true, interval, takeBackRing);
    seat->SetStatus(QStringLiteral("Xếp lại"));
    if (!ZODIR::me || data.userId != ZODIR::me->id)
        return;
    // Reached only for the player's own hand; for another seat just the status and the timer are
    // touched. The cards return to their slots in the order they were submitted.
    showButtons(true);
    SortCards(true);
}

// One row

QPointF MAUBINH_GameManager::handSlot(int k, int m) const
{
    const double h = CalculateSizeOfCards(m, distanceCards, {0, -1}, cardOnHandScale).width() / 2;
    // Once the player's compared rows lie right of the hand, the cards left end clear of them.
    const double lastX = distanceCards * (m - 1) - h + cardOnHandScale / 2 + (m > 12 ? cardOnBoardScale : m > 4 ? cardOnBoardScale / 2 : 0);
    // Only ever moves the row left, and by the same amount for each card. The limit is 2.9 - 0.9 =
    // 2.0: a last card at 2.3 ends at 2.83 and shifts the row by -0.83, while one at 1.0 ends at
    // 1.53 and shifts nothing. lastX repeats the spacing worked out below for the last card, so
    // the two must change together.
    const double shift = m_ownRowsLaid ? std::min(0.0, clearOfOwnRows - (lastX + handCardHalf)) : 0.0;
    double x = distanceCards * k - h + cardOnHandScale / 2 + shift;
    // The three chi stand apart in the row.
    if (m > 12) {
        // Cards 0 to 4 step left, 5 to 9 stay and 10 to 12 step right.
        if (k < 5)
            x -= cardOnBoardScale;
        else if (k > 9)
            x += cardOnBoardScale;
    } else if (m > 4) {
        // With 5 to 12 cards there is one gap, after the fifth card, shared half to each side;
        // four or fewer stay evenly spaced.
        x += k <= 4 ? -cardOnBoardScale / 2 : cardOnBoardScale / 2;
    }
    return {x, handAnchor().y() + offsetY};
}

void MAUBINH_GameManager::ReorderCardOnHand()
{
    clearSelection();
    IGUIM::SetChiInfo({QString()});
    // From here ShowChiInfo is silent and taps no longer swap, until SortCards opens the slots
    // again.
    state = MAUBINH_State::SORTED;
    const QList<Card*> cards = cardsBySlot();
    const int m = static_cast<int>(cards.size());
    for (int k = 0; k < m; ++k) {
        const QPointF at = handSlot(k, m);
        const double x = at.x(), y = at.y();
        Card* card = cards[k];
        // The cards glide from where they lie: a row laid again for each compared card never flickers.
        card->canTouch = true;
        card->SetFlip(true, faceUp);
        card->SetSortingOrder(k);
        engine().tweener().kill(card);
        card->DoAnimate(flight, 0, {x, y}, 0, cardOnHandScale);
        // Numbers the cards anew without gaps: when slots 5 to 12 are left, they become 0 to 7.
        card->SetCoord(k, 0);
    }
}
