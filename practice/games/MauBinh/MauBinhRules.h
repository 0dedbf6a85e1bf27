#pragma once
#include "Chips.h"
#include "PortalCard.h"

#include <QStringList>
#include <array>
#include <compare>

/// The portal's Mậu Binh: thirteen cards laid out as three chi, five, five and
/// three, each chi at least as strong as the next. The chi of every pair of
/// players are compared one by one: a chi won takes one from the other, and
/// taking all three takes double. An arrangement that breaks the order (lủng)
/// loses every chi to every sound one. A dealt hand of a special shape wins at
/// once, six chi from every other player.
namespace MauBinhRules {
/// 13 cards a player.
inline constexpr int handSize = 13;
/// Chi taken from each other player by a special hand, or by taking all three.
inline constexpr int sweepChi = 6;

/// What a chi is, weakest first. Three cards are never a straight or a flush.
enum class Kind { HighCard, Pair, TwoPairs, Three, Straight, Flush, FullHouse, Four, StraightFlush };

/// How strong a chi is: its kind, then the ranks that decide within the kind,
/// most telling first, aces 14, zero where the chi has no more cards. So a
/// five-card chi beats a three-card one with the same top cards, and A-2-3-4-5
/// stands above 9-10-J-Q-K and below 10-J-Q-K-A. A three, a full house or a
/// four is told by its rank alone.
struct Strength {
    Kind kind = Kind::HighCard;
    std::array<int, 5> ranks{};
    auto operator<=>(const Strength&) const = default;
};

/// The strength of a chi of five or three cards.
Strength strength(const QList<PortalCard>& chi);

/// Whether `suites` lays out exactly `hand`, each card once, in chi of 5, 5 and 3.
bool arranges(const QList<PortalCard>& hand, const QList<QList<PortalCard>>& suites);
/// Whether three chi keep their order: chi 1 ≥ chi 2 ≥ chi 3 (equal stands).
bool sound(const QList<QList<PortalCard>>& suites);
/// The chi of a player who never laid his cards out: as dealt, 5, 5 and 3.
QList<QList<PortalCard>> asDealt(const QList<PortalCard>& hand);
/// A bot's arrangement: the strongest five as chi 1, the strongest five of the
/// rest as chi 2, the last three as chi 3; sound by construction. Of equal
/// chi the one of lower cards is taken, keeping the high ones for later.
QList<QList<PortalCard>> botArrange(const QList<PortalCard>& hand);

/// The special shapes a dealt hand of 13 has, by their flags, in this order:
/// sanh_rong (13 ranks), ba_thung (three flushes), muoi2do_1den (12 red, 1
/// black), muoiba_laden (13 black), ba_sanh (three straights, the last of
/// three cards), muoiba_lado (13 red), sau_doi (six pairs), muoi2den_1do (12
/// black, 1 red). Empty for an ordinary hand.
QStringList specials(const QList<PortalCard>& hand);

/// One player at the compare.
struct Player {
    /// His three chi as he laid them out (or as dealt).
    QList<QList<PortalCard>> suites;
    /// His dealt hand is special: he wins at once and his chi are not compared.
    bool special = false;
};

/// What a player comes away with.
struct Outcome {
    /// Chi taken, less chi lost, on chi 1, 2 and 3 against all the others; a
    /// special hand's or a sweep's six count two on each.
    std::array<int, 3> taken{};
    /// The three together: what he is paid, in chi.
    int net = 0;
    /// His arrangement broke the order (never said of a special hand).
    bool binhLung = false;
    bool mauBinh = false;
    /// Took all three chi from every other player by the compare (a special
    /// hand's six, won or lost, are no sweep).
    bool sapLang = false;
    /// Lost all three chi to every other player by the compare.
    bool sapHam = false;
};

/// Every player's outcome, in the given order. The nets add up to zero.
QList<Outcome> settle(const QList<Player>& players);

/// The money a net of chi is worth at a table's bet.
inline Chips chipChange(qint64 bet, int netChi) { return Chips(bet) * netChi; }
}  // namespace MauBinhRules
