#pragma once
#include <QList>
#include <QString>
#include <optional>

/// A card as the portal deals it: rank 1 (ace) to 13, suit 0 spades, 1 clubs,
/// 2 diamonds, 3 hearts.
struct PortalCard {
    int rank = 0;
    int suit = 0;
    bool operator==(const PortalCard&) const = default;
    /// 3 lowest, up to the king, the ace and the 2; then spades < clubs < diamonds < hearts.
    int strength() const { return ((rank + 10) % 13) * 4 + suit; }
    /// "rank_suit", as the fixed deals name cards.
    QString text() const;
    static std::optional<PortalCard> fromText(const QString& text);
};

/// The first Tiến Lên rules of the portal: singles, pairs and triples, each
/// beaten by the same kind with a higher top card.
namespace TienLenRules {
/// 13 cards a player.
inline constexpr int handSize = 13;

/// The number of cards of a legal play (1, 2 or 3 of one rank); none for anything else.
std::optional<int> kind(const QList<PortalCard>& play);
/// Whether `play` may go on `board` (an empty board takes any legal play).
bool beats(const QList<PortalCard>& play, const QList<PortalCard>& board);
/// A bot's play: leading, its lowest card; else the least that beats, or none to pass.
QList<PortalCard> botPlay(const QList<PortalCard>& hand, const QList<PortalCard>& board);
/// The whole deck, rank by rank.
QList<PortalCard> deck();
/// Cards from lowest to highest.
void order(QList<PortalCard>& cards);
}  // namespace TienLenRules
