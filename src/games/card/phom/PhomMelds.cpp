// Melds on a Phỏm table: the registry of laid melds, a lay-down flying to
// the layer's meld spots, a card attached to a meld and the meld laid again
// in rank order, and the check whether the player can attach another.
#include "PHOM_GameManager.h"

#include "BuildWarpHelper.h"
#include "IGUIM.h"
#include "PlayerView.h"
#include "Space.h"
#include "TableSpace.h"
#include "UILogView.h"
#include "UIToast.h"
#include "ZODIR.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
/// Laid melds are drawn larger than the rows, where their spots leave the room.
constexpr double meldScale = 1.2;
/// Canvas pixels kept between two melds of a seat.
constexpr double meldGap = 6;
constexpr double meldFlight = 0.4;
constexpr double attachFlight = 0.5;
constexpr int meldOrder = 300;
constexpr int meldOrderPerSpot = 50;
constexpr int meldSpots = 3;

bool sameCard(const CardData& a, const CardData& b) { return a.IndexNumber() == b.IndexNumber(); }

QPointF spotOf(const PlayerView& seat, int spot)
{
    const QQuickItem* anchor = seat.PHOM_suitesCardsTransform.value(spot);
    return anchor ? TableSpace::worldOf(anchor) : seat.Position();
}

/// Canvas pixels a meld at `spot` may span: up to its seat's nearest other spot beside it, less the gap.
double meldRoom(const PlayerView& seat, int spot)
{
    const QPointF at = spotOf(seat, spot);
    double nearest = std::numeric_limits<double>::infinity();
    for (int other = 0; other < seat.PHOM_suitesCardsTransform.size(); ++other)
        if (const double apart = Space::lengthToCanvas(std::abs(spotOf(seat, other).x() - at.x())); apart > meldGap)
            nearest = std::min(nearest, apart);
    return nearest - meldGap;
}
}  // namespace

PHOM_GameManager::MeldLayout PHOM_GameManager::meldLayout(const PlayerView& seat, int spot, qsizetype cards) const
{
    // Each card steps right of the one before it by its corner's width, so a ten reads whole; a meld
    // wider than its spot's room is drawn smaller instead, its step shrinking with the card.
    const double pictures = 2 * Card::pictureHalfWidth + Card::indexReach * static_cast<double>(std::max<qsizetype>(cards - 1, 0));
    const double pixels = std::min(meldScale * cardOnBoardScale / Card::pictureScale, meldRoom(seat, spot) / pictures);
    return {pixels * Card::pictureScale, Space::lengthFromCanvas(Card::indexReach * pixels)};
}

const QList<CardData>* PHOM_GameManager::suite(const QString& key) const
{
    for (const auto& [first, cards] : m_suites)
        if (first == key)
            return &cards;
    return nullptr;
}

QString PHOM_GameManager::AddSuiteOnGame(const QList<CardData>& oldSuite, const QList<CardData>& attachs)
{
    for (const CardData& card : oldSuite) {
        const QString key = card.ToString();
        for (auto& [first, cards] : m_suites) {
            if (first != key)
                continue;
            for (const CardData& added : attachs)
                if (std::none_of(cards.begin(), cards.end(), [&](const CardData& c) { return sameCard(c, added); }))
                    cards.append(added);
            return key;
        }
    }
    if (oldSuite.isEmpty())
        return {};
    const QString key = oldSuite.first().ToString();
    m_suites.append({key, oldSuite + attachs});
    return key;
}

void PHOM_GameManager::layMeldCard(Card* card, PlayerView& seat, int i, qsizetype cards, qint32 owner)
{
    card->userId = owner;
    card->SetFlip(true, 20);
    card->canTouch = false;
    card->SetSortingOrder(meldOrder + i - meldOrderPerSpot * seat.suiteCount);
    const MeldLayout laid = meldLayout(seat, seat.suiteCount, cards);
    const QPointF spot = spotOf(seat, seat.suiteCount);
    card->DoAnimate(meldFlight, 0, spot + QPointF(laid.step * (i - static_cast<double>(cards - 1) / 2), 0), 0, laid.scale);
}

void PHOM_GameManager::_wc_OnPHOMUserSubmitSuite(const PHOM_TurnData& turn)
{
    PlayerView* seat = seatOf(turn.userId);
    if (!seat)
        return;
    seat->userData()->isHaPhom = !turn.suites.isEmpty();
    const bool own = isOwn(turn.userId);
    for (const QList<CardData>& meld : turn.suites) {
        m_meldSpots.insert(AddSuiteOnGame(meld), seat->suiteCount);
        for (qsizetype i = 0; i < meld.size(); ++i) {
            Card* card = nullptr;
            if (own) {
                card = fromHand(meld[i]);
                ReorderCardOnHandNotChangeSortType();
                const bool meldsLeft = std::any_of(cardsOnHand.cbegin(), cardsOnHand.cend(),
                                                   [](const Card* c) { return c->cardData.pair == 1; });
                if (meldsLeft)
                    SuggestSuite(false);
            } else {
                card = cardsOnBoard.value(meld[i].ToString());
                seat->SetRemainCard(0);
            }
            if (!card) {
                // Another's card comes from his seat; so does the player's own when a rebuilt
                // table lays what he had laid before, no longer in his hand.
                card = takeCard(meld[i], seat->Position());
                if (card) {
                    card->setWorldScale(cardOnHandScale);
                    AddCardToBoard(card);
                }
            }
            if (card)
                layMeldCard(card, *seat, static_cast<int>(i), meld.size(), turn.userId);
        }
        seat->suiteCount = (seat->suiteCount + 1) % meldSpots;
    }
    if (own && turn.check)
        checkAttachCard();
}

void PHOM_GameManager::restoreSuites(const QList<PHOM_SuiteData>& suites)
{
    // Each meld as its owner laid it, its attached cards among it, at his next meld spot.
    for (const PHOM_SuiteData& laid : suites)
        if (!laid.cards.isEmpty())
            _wc_OnPHOMUserSubmitSuite(PHOM_TurnData{.userId = laid.userId, .suites = {laid.cards}});
}

void PHOM_GameManager::_wc_OnAttachCardToSuite(const PHOM_TurnData& data)
{
    const QString key = AddSuiteOnGame(data.suite.cards, data.cards);
    const QList<CardData>* registered = key.isEmpty() ? nullptr : suite(key);
    if (!registered)
        return;
    QList<CardData> meld = *registered;
    std::stable_sort(meld.begin(), meld.end(), [](const CardData& a, const CardData& b) {
        return (a.card > CardData::KING ? 1 : a.card) < (b.card > CardData::KING ? 1 : b.card);
    });
    const Card* anchor = nullptr;
    for (const CardData& card : data.suite.cards)
        if (const Card* laid = cardsOnBoard.value(card.ToString()); laid && laid->orderOnCanvas != 0) {
            anchor = laid;
            break;
        }
    PlayerView* owner = seatOf(data.suite.userId);
    PlayerView* attacher = seatOf(data.userId);
    for (qsizetype i = 0; i < meld.size(); ++i) {
        Card* card = fromHand(meld[i]);
        if (card) {
            ReorderCardOnHandNotChangeSortType();
        } else {
            card = cardsOnBoard.value(meld[i].ToString());
        }
        if (!card && attacher) {
            card = takeCard(meld[i], attacher->Position());
            if (card) {
                card->setWorldScale(cardOnHandScale);
                AddCardToBoard(card);
            }
        }
        if (!card)
            continue;
        if (!owner || !anchor) {
            UILogView::Log(!owner ? QStringLiteral("_wc_OnAttachCardToSuite: user được gửi ko tồn tại")
                                  : QStringLiteral("_wc_OnAttachCardToSuite: phom ko ton tai"));
            const QString text = meld[i].ToString();
            if (cardsOnBoard.value(text) == card)
                cardsOnBoard.remove(text);
            letGo(card);
            return;
        }
        card->SetFlip(true, 20);
        card->canTouch = false;
        card->userId = data.suite.userId;
        card->SetSortingOrder(static_cast<int>(i) + anchor->orderOnCanvas);
        const int spot = m_meldSpots.value(key, owner->suiteCount % meldSpots);
        const MeldLayout laid = meldLayout(*owner, spot, meld.size());
        const double x = spotOf(*owner, spot).x() + laid.step * (static_cast<double>(i) - static_cast<double>(meld.size() - 1) / 2);
        card->DoAnimate(attachFlight, 0, {x, anchor->worldPosition().y()}, 0, laid.scale);
    }
}

void PHOM_GameManager::checkAttachCard()
{
    UILogView::Log(QStringLiteral("checkAttachCard called"));
    BuildWarpHelper::PHOM_AttachCardToSuite(nullptr, [] {
        UILogView::Log(QStringLiteral("checkAttachCard request is time out"));
        // The server still judges an attachment: the buttons stay, and the player hears of the trouble.
        showButtons(Moment::AttachOffered);
        UIToast::Show(QStringLiteral("Kết nối gặp sự cố, vui lòng thử lại!"), UIToast::ToastType::Warning, 1);
    }, true);
}

void PHOM_GameManager::_wc_CanNotAttachAnyCard() { showButtons(Moment::AttachRefused); }

void PHOM_GameManager::_wc_CanNotSubmitSuite() { SuggestSuite(false); }
