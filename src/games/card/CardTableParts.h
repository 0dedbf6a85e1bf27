#pragma once
// What the card tables' managers share: the pace of a deal, the length of a
// turn's ring, the chips' size on the felt, and finding a player's seat and a
// table point in the scene, the rows a turn gives the seats, and the others'
// copies of a dealt card.
#include "CardGameManager.h"
#include "IGUIM.h"
#include "PlayerView.h"
#include "Space.h"
#include "TableSpace.h"
#include "ZODIR.h"

#include <QHash>
#include <QPointF>
#include <QPointer>

namespace CardTableParts {
/// A card's flight from the deck to its place.
inline constexpr double flight = 0.3;
/// The beat between two cards of a deal.
inline constexpr double dealStep = 0.1;
/// The others' cards shrink onto their seats as they are dealt.
inline constexpr double othersDealtScale = 0.3;
/// The full length of a turn's ring.
inline constexpr float turnRing = 30;
/// A chip's size on the felt.
inline constexpr double chipScale = 0.5;
/// An avatar this far (world units) from the middle sits at a side of the felt; nearer, across it or at the own place.
inline constexpr double sideSeat = 4;

/// Whether `userId` is the player himself.
inline bool isMe(qint32 userId) { return ZODIR::me && userId == ZODIR::me->id; }

/// The seat of `userId` at the card table; none while he sits nowhere or no table is loaded.
inline PlayerView* seatOf(qint32 userId)
{
    const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard();
    return seats ? seats->value(userId) : nullptr;
}

/// Each seat takes the rows that `turn` gives its player: the cards he played and those he took.
inline void takeRows(const TurnData& turn)
{
    for (const UserData& user : turn.users)
        if (PlayerView* seat = seatOf(user.id)) {
            seat->userData()->playedCards = user.playedCards;
            seat->userData()->acquiredCards = user.acquiredCards;
        }
}

/// A point of the table's world in the scene, over the cards' folder once the table stands.
inline QPointF sceneOf(QPointF world)
{
    const IGUIM* table = IGUIM::instance();
    const QPointF canvas = Space::toCanvas(world);
    return table && table->folderCard ? table->folderCard->mapToScene(canvas) : canvas;
}

/// Where a seat's avatar stands in the table's world: its picture, else the seat.
inline QPointF avatarOf(const PlayerView& seat)
{
    return seat.avatarView && seat.avatarView->imageAvatar ? TableSpace::worldOf(seat.avatarView->imageAvatar)
                                                           : TableSpace::worldOf(seat.seat);
}

/// A copy of `card` leaves the deck after `delay` for `seat`'s badge, shrinking onto it, and goes back
/// to `manager`'s pool as it lands.
inline void dealCopyTo(CardGameManager& manager, const CardData& card, const PlayerView& seat, double delay)
{
    Card* copy = manager.takeCard(card, {});
    if (!copy)
        return;
    copy->setObjectName(QString());
    copy->setWorldScale(manager.cardOnBoardScale);
    QPointer<Card> flying(copy);
    copy->DoAnimate(flight, delay, seat.badgePosition(), 360, othersDealtScale).onComplete([&manager, flying] {
        if (flying && manager.pool())
            manager.pool()->release(flying);
    });
}

/// Shows or hides the table's bet slider.
inline void showBetSlider(bool shown)
{
    if (IGUIM* table = IGUIM::instance())
        table->ShowHideSlideBet(shown);
}
}  // namespace CardTableParts
