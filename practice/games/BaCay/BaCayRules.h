#pragma once
#include "PortalCard.h"

#include <QList>

/// Ba Cây as the portal plays it: three cards a hand, each worth its rank
/// (the ace 1, the ten and the faces 10); a hand's point is the last digit of
/// its sum, and a point of 0 reads "10" and ranks highest. Three of a rank,
/// SÁP, beats every point.
namespace BaCayRules {
inline constexpr int handSize = 3;
/// The score above every point: a SÁP.
inline constexpr int sapScore = 11;

/// The last digit of the hand's sum, 10 where it is 0.
int point(const QList<PortalCard>& hand);
/// Three cards of one rank.
bool isSap(const QList<PortalCard>& hand);
/// The point, or `sapScore` for a SÁP: the higher the better.
int score(const QList<PortalCard>& hand);
/// The hand's top card, the ace highest, then spades < clubs < diamonds < hearts.
int topCard(const QList<PortalCard>& hand);
/// Whether `a` beats `b` where a tie goes to the higher top card (Ba Cây gà).
bool beats(const QList<PortalCard>& a, const QList<PortalCard>& b);
/// Each hand's place, 0 the best, by score and then top card.
QList<int> places(const QList<QList<PortalCard>>& hands);

/// A seat against the banker: his stake, what he can pay, his hand.
struct Seat {
    qint64 stake = 0;
    qint64 balance = 0;
    QList<PortalCard> hand;
};
/// What each seat wins or loses against the banker (`banker` indexes `seats`, in seat order): the
/// higher score takes the stake and a tie goes to the banker. A loser pays his stake or all he
/// has; the banker pays the winners in seat order from his balance and what he took, as far as
/// it goes. The dues sum to zero.
QList<qint64> againstBanker(const QList<Seat>& seats, qsizetype banker);

/// What a chicken-pot deal moves: each seat's due and the pot's.
struct ChickenDues {
    QList<qint64> seats;
    qint64 pot = 0;
    /// The best hand, an index of the hands.
    qsizetype best = -1;
    /// Whether the best hand, a SÁP, took the pot.
    bool taken = false;
};
/// Every hand antes `bet` into the pot; the best hand takes `bet` from each other, and a SÁP
/// takes the pot too (`pot`, as it stood before the antes, and the antes). The dues sum to zero.
ChickenDues chicken(const QList<QList<PortalCard>>& hands, qint64 bet, qint64 pot);
}  // namespace BaCayRules
