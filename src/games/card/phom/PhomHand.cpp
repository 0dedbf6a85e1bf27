// The player's hand in melds: each card marked as part of a meld, a partial,
// near a meld or loose; the hand laid out in that order, sets or runs first;
// and the suggestion that raises the melds to lay.
#include "PHOM_GameManager.h"

#include "IGUIM.h"
#include "UILogView.h"
#include "cards/CardLogic.h"

#include <cmath>

namespace {
constexpr int inMeld = 1, partial = 2, nearMeld = 3, loose = 4;
/// Groups of the first pass count from here, of the second from the other: 0 is no group.
constexpr int firstGroup = 1, secondGroup = 11;
constexpr double layFlight = 0.3;
constexpr int handOrder = 200;

int plainRank(const CardData& card) { return card.card > CardData::KING ? card.card % 13 : card.card; }
}  // namespace

bool PHOM_GameManager::related(const CardData& a, const CardData& b)
{
    const int gap = std::abs(plainRank(a) - plainRank(b));
    return (gap == 0 && a.face != b.face) || (a.face == b.face && (gap == 1 || gap == 2));
}

QList<CardData> PHOM_GameManager::SortSuite(int sortType)
{
    QList<CardData> hand;
    for (Card* card : std::as_const(cardsOnHand)) {
        card->cardData.pair = loose;
        // Every marking starts from no group, so a lowered card's partners never join the first meld.
        card->cardData.suite = 0;
        hand.append(card->cardData);
    }
    CardLogic::callPair(hand);
    hand = CardLogic::sort(hand);
    if (sortType == static_cast<int>(SortingType::ByFace)) {
        CardLogic::sortFace(hand, partial, firstGroup);
        hand = CardLogic::sort(hand);
        CardLogic::sortNumber(hand, partial, secondGroup);
    } else {
        CardLogic::sortNumber(hand, partial, firstGroup);
        hand = CardLogic::sort(hand);
        CardLogic::sortFace(hand, partial, secondGroup);
    }
    hand = CardLogic::sort(hand);
    for (CardData& card : hand)
        if (card.pair != inMeld)
            card.pair = loose;
    for (qsizetype x = 0; x < hand.size(); ++x) {
        if (hand[x].pair != loose)
            continue;
        for (qsizetype y = 0; y < hand.size(); ++y)
            if (y != x && (hand[y].pair == partial || hand[y].pair == loose) && related(hand[x], hand[y])) {
                hand[x].pair = partial;
                hand[y].pair = partial;
            }
    }
    for (CardData& card : hand) {
        if (card.pair != loose)
            continue;
        for (const CardData& other : std::as_const(hand))
            if (other.pair == inMeld && related(card, other)) {
                card.pair = nearMeld;
                break;
            }
    }
    hand = CardLogic::sort(hand);
    for (const CardData& marked : std::as_const(hand))
        if (Card* card = cardsOnHand.value(marked.ToString())) {
            card->cardData.pair = marked.pair;
            card->cardData.suite = marked.suite;
        }
    return hand;
}

void PHOM_GameManager::layHand(const QList<CardData>& order)
{
    const qsizetype n = order.size();
    const double first = -distanceCards * static_cast<double>(n - 1) / 2;
    const double y = handAnchor().y() + offsetY;
    for (qsizetype i = 0; i < n; ++i) {
        Card* card = cardsOnHand.value(order[i].ToString());
        if (!card)
            continue;
        card->setWorldScale(cardOnHandScale);
        card->canTouch = true;
        card->getOffetSetYRoot(y);
        card->SetSelected(false);
        if (!card->property("isUp").toBool())
            card->SetFlip(true, 4);
        card->SetCoord(static_cast<double>(i), 0);
        card->SetSortingOrder(handOrder + static_cast<int>(i));
        // A dealt card lands a whole turn round: it settles without spinning back.
        card->setRotation(std::fmod(card->rotation(), 360.0));
        card->DoAnimate(layFlight, 0, {first + distanceCards * static_cast<double>(i), y}, 0, cardOnHandScale);
    }
}

void PHOM_GameManager::ReorderCardOnHand()
{
    sortingType = sortingType == SortingType::ByCard ? SortingType::ByFace : SortingType::ByCard;
    layHand(SortSuite(static_cast<int>(sortingType)));
}

void PHOM_GameManager::ReorderCardOnHandNotChangeSortType()
{
    sortingType = sortingType == SortingType::ByCard ? SortingType::ByFace : SortingType::ByCard;
    ReorderCardOnHand();
}

bool PHOM_GameManager::SuggestSuite(bool isEnableSubmitButton)
{
    invoke(QStringLiteral("PhomSuggestLayout"), suggestLayout, [this, isEnableSubmitButton] {
        auto melded = [this](SortingType order) {
            const QList<CardData> marked = SortSuite(static_cast<int>(order));
            return std::count_if(marked.begin(), marked.end(), [](const CardData& c) { return c.pair == inMeld; });
        };
        const auto byRuns = melded(SortingType::ByFace);
        const auto bySets = melded(SortingType::ByCard);
        // The order that melds more cards is laid out, runs first on a tie; the layout switches the order once.
        sortingType = bySets > byRuns ? SortingType::ByFace : SortingType::ByCard;
        ReorderCardOnHand();
        invoke(QStringLiteral("PhomSuggestRaise"), suggestRaise,
               [this, isEnableSubmitButton] { raiseSuggested(isEnableSubmitButton); });
    });
    return false;
}

void PHOM_GameManager::raiseSuggested(bool isEnableSubmitButton)
{
    UILogView::Log(QStringLiteral("-----CHECK PHOM-----"));
    bool raised = false;
    for (Card* card : std::as_const(cardsOnHand)) {
        const bool meld = card->cardData.pair == inMeld;
        card->SetSelected(meld);
        if (!meld)
            continue;
        raised = true;
        UILogView::Log(QString::number(card->cardData.suite) + QLatin1Char(' ') + card->cardData.ToString());
    }
    if (raised)
        IGUIM::SetAllButtons(false, {QStringLiteral("PHOM_ha_btn"), QStringLiteral("PHOM_xep_btn")});
    else if (isEnableSubmitButton)
        showButtons(Moment::AfterOwnPick);
    UILogView::Log(QStringLiteral("--------------------"));
}
