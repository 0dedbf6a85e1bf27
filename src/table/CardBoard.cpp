// The board: plays and shown hands, and every card's way back to the pool.
#include "CardGameManager.h"

#include "Engine.h"
#include "IGUIM.h"
#include "PlayerView.h"
#include "UILogView.h"
#include "ZODIR.h"

#include <algorithm>
#include <cmath>

void CardGameManager::AddCardToBoard(Card* card)
{
    const QString key = card->cardData.ToString();
    // Two cards with equal data share a key. Without the move to a key such as "X#1", the insert
    // below would overwrite the older entry, and clearSeat and clearPlays, which walk this map,
    // would no longer find that card.
    if (Card* older = cardsOnBoard.value(key); older && older != card) {
        // The older card keeps its place under a key no other card can have.
        cardsOnBoard.insert(key + QLatin1Char('#') + QString::number(++m_boardSerial), older);
    }
    card->setObjectName(QStringLiteral("board_") + key);
    cardsOnBoard.insert(key, card);
}

void CardGameManager::ShowCardsEachPlayer(qint32 id, const QList<CardData>& cards, bool cardDisable)
{
    const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard();
    PlayerView* seat = seats ? seats->value(id) : nullptr;
    if (!seat || (ZODIR::me && id == ZODIR::me->id)) {
        qCInfo(lcTable) << "----------------ShowCardsEachPlayer: Player have been leave room.";
        return;
    }
    seat->SetRemainCard(0);
    const int n = static_cast<int>(cards.size());
    const int r = cardsEachRow;
    // Raises the hand by half a unit for each further row, up to 0.9. The 0.1 keeps an exactly
    // full row from counting as a second one: with 10 a row, 10 cards give 0, 13 give 0.5 and 30
    // give 0.9.
    const double lift = std::clamp(std::floor(n / (r + 0.1)) * 0.5, 0.0, 0.9);
    const QPointF badge = seat->badgePosition();
    const QPointF direction = seat->showCardDirection;
    // Truncated to whole steps: a component between -1 and 1 becomes 0 and spreads nothing along
    // its axis.
    const int dx = static_cast<int>(direction.x()), dy = static_cast<int>(direction.y());
    for (int i = 0; i < n; ++i) {
        const int c = i % r, w = i / r;
        Card* card = takeCard(cards[i], badge);
        if (!card)
            continue;
        card->userId = id;
        card->setWorldScale(cardOnBoardScale);
        card->DoAnimate(0.05, i * 0.03, {badge.x() + dx * c * 0.4, dy * w * 0.6 + badge.y() - lift}, 0,
                        cardOnBoardScale);
        card->SetFlip(true, 20);
        card->SetCoord(i, 0);
        // Rows are r orders apart, so they never interleave. With r = 10 and dx = 1, column 2 of
        // row 1 gets 142 when dy is 1, below the first row, and 162 when dy is -1, above it.
        card->SetSortingOrder(150 + dx * c - dy * r * w);
        AddCardToBoard(card);
        if (cardDisable)
            card->SetDisable();
    }
}

namespace {
/// Whose hand or label an item on the felt shows.
constexpr const char* shownForUser = "shownFor";
}  // namespace

void CardGameManager::shownFor(QObject* item, qint32 userId)
{
    if (auto* card = qobject_cast<Card*>(item))
        card->userId = userId;
    else if (item)
        item->setProperty(shownForUser, userId);
}

void CardGameManager::clearSeat(qint32 userId)
{
    // 0 is no seat: clearPlays takes cards marked 0, and an item that shownFor never marked also
    // reads as 0 below.
    if (userId == 0 || (ZODIR::me && userId == ZODIR::me->id))
        return;
    for (auto card = cardsOnBoard.begin(); card != cardsOnBoard.end();) {
        if (card.value() && card.value()->userId == userId) {
            giveBack(card.value());
            card = cardsOnBoard.erase(card);
        } else {
            ++card;
        }
    }
    if (const IGUIM* table = IGUIM::instance(); table && table->folderCard)
        for (QQuickItem* item : table->folderCard->childItems())
            if (!qobject_cast<Card*>(item) && item->property(shownForUser).toInt() == userId) {
                // Hidden at once, because deleteLater frees the item only when control is back in
                // the event loop.
                item->setVisible(false);
                item->deleteLater();
            }
    IGUIM::ReleaseWordsOf(userId);
}

void CardGameManager::clearPlays()
{
    for (auto card = cardsOnBoard.begin(); card != cardsOnBoard.end();) {
        // Hands laid out by ShowCardsEachPlayer carry their player's id and stay; clearSeat
        // removes those.
        if (card.value() && card.value()->userId == 0) {
            giveBack(card.value());
            card = cardsOnBoard.erase(card);
        } else {
            ++card;
        }
    }
    lastSubmitCards.clear();
}

void CardGameManager::giveBack(Card* card)
{
    if (!card || card->isCommunityCard)
        return;
    // The tween ends before the release, or it would go on moving a card that the pool may already
    // have handed out again.
    engine().tweener().kill(card);
    if (m_pool)
        m_pool->release(card);
}

void CardGameManager::ClearCards()
{
    try {
        for (Card* card : std::as_const(cardsOnBoard))
            giveBack(card);
        for (Card* card : std::as_const(cardsOnHand))
            giveBack(card);
    } catch (const std::exception& error) {
        UILogView::Log(QStringLiteral("CardGameManager/ClearCards/ removeObj: ") + QString::fromUtf8(error.what()));
    }
    cardsOnHand.clear();
    cardsOnBoard.clear();
    // Cards still in flight, a Poker table's own cards left alone.
    sweepLeftovers();
    boardCleared();
}

void CardGameManager::sweepLeftovers()
{
    const IGUIM* table = IGUIM::instance();
    if (!table || !table->folderCard || !m_pool)
        return;
    for (QQuickItem* child : table->folderCard->childItems()) {
        Card* card = qobject_cast<Card*>(child);
        if (!card || card->isCommunityCard)
            continue;
        if (m_pool->owns(card))
            giveBack(card);
        else
            card->deleteLater();
    }
}

QSizeF CardGameManager::CalculateSizeOfCards(int count, double distance, QPointF direction, double cardSize)
{
    // Five cards 0.4 apart and 1 in size run 4 * 0.4 + 1 = 2.6; direction (1, 0) makes that 0 wide
    // and 2.6 high.
    const double length = (count - 1) * distance + cardSize;
    return {length * (1 - std::abs(direction.x())), length * (1 - std::abs(direction.y()))};
}
