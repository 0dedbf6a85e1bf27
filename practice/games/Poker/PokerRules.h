#pragma once
#include "PortalCard.h"

#include <QList>
#include <array>
#include <compare>

/// The portal's hold'em: two cards each and a board of five, the best five of
/// the seven by the usual ranking, suits never breaking a tie. A hand's type
/// only names it for the table (a straight five-high or ace-high, four aces);
/// the ranking is the category and then the ranks. The bets of a match split
/// into pots by all-in level, each shared among the best hands able to reach it.
namespace PokerRules {
inline constexpr int holeSize = 2;
inline constexpr int boardSize = 5;

/// The names the table shows, as the wire numbers them.
enum class Type : qint32 {
    MauThau = 1,
    Doi = 2,
    Thu = 3,
    SamCo = 4,
    Sanh = 5,
    SanhHa = 6,
    SanhThuong = 7,
    Thung = 8,
    CuLu = 9,
    TuQuy = 10,
    ThungPhaSanh = 11,
    ThungPhaSanhHa = 12,
    ThungPhaSanhThuong = 13,
    TuQuyA = 14,
};

/// The ranking's categories, weakest first.
enum class Category { HighCard, Pair, TwoPair, Trips, Straight, Flush, FullHouse, Quads, StraightFlush };

/// A hand at its best: the category and the ranks that break ties (aces 14,
/// a wheel's ace 1), then what the table is told of it.
struct Hand {
    Category category = Category::HighCard;
    std::array<int, 5> ranks{};
    Type type = Type::MauThau;
    /// The five (or fewer, before the flop) cards that make it.
    QList<PortalCard> best;
    /// Only the category and the ranks order hands.
    std::strong_ordering operator<=>(const Hand& other) const
    {
        if (const auto c = category <=> other.category; c != 0)
            return c;
        return ranks <=> other.ranks;
    }
    bool operator==(const Hand& other) const { return category == other.category && ranks == other.ranks; }
};

/// The best hand out of up to seven cards; under five, only pairs and sets count.
Hand best(const QList<PortalCard>& cards);

/// What a seat put in, whether it still plays, and its hand.
struct Stack {
    qint32 accountId = 0;
    qint64 bet = 0;
    bool folded = false;
    Hand hand;
};
/// One pot and who takes it.
struct Pot {
    qint32 takenUserId = 0;
    qint64 totalKoins = 0;
};
/// The pots of a match, lowest level first. `stacks` run in seat order from
/// the first after the dealer, who takes the odd chip of a split. Each
/// all-in level closes a pot for the live hands able to reach it, folded
/// chips with it; equal best hands share it, one pot each; an excess nobody
/// called goes back to its bettor as a pot of its own. The pots sum to the bets.
QList<Pot> pots(const QList<Stack>& stacks);
}  // namespace PokerRules
