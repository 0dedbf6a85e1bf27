#pragma once
#include "PortalCard.h"

#include <functional>

/// What a shedding game's play is, and the search for a bot's answer, shared
/// by the games whose rules differ only in which plays stand and which beat.
namespace CardPlays {
enum class Kind { Single, Pair, Triple, Four, Straight, PairRun };

struct Play {
    Kind kind = Kind::Single;
    /// Cards in the play.
    int length = 0;
    /// The play's height among plays of its kind: its top card's, as the game ranks cards.
    int top = 0;
};

/// The cards of one rank, `count` of them, as a play; none when they are not.
std::optional<Play> sameRank(const QList<PortalCard>& cards, int top);

/// Every play of `size` cards that `hand` holds: each set of one rank, and
/// each run along `sequences` (ranks in the order a run climbs) of single
/// cards, or of pairs when `pairs` is set, cheapest suits below the top.
QList<QList<PortalCard>> candidates(const QList<PortalCard>& hand, qsizetype size,
                                    const QList<QList<int>>& sequences, bool pairs);

/// What a game makes of some cards: the play they are, or none.
using Judge = std::function<std::optional<Play>(const QList<PortalCard>&)>;
/// Whether `mine` may go on `theirs` although they are not of one kind and length.
using Cut = std::function<bool(const Play& mine, const Play& theirs, const QList<PortalCard>& board)>;

/// Whether `play` may go on `board` (an empty board takes any play): the same
/// kind and length with a higher top, or a cut that the game allows.
bool beats(const Judge& judge, const Cut& cuts, const QList<PortalCard>& play, const QList<PortalCard>& board);

/// A bot's play from `sorted`, its hand lowest first: leading, its lowest
/// card; else the least play of the board's kind, along the game's
/// `sequences`, that `judge` and `cuts` let on; none to pass. Bots never cut.
QList<PortalCard> answer(const Judge& judge, const Cut& cuts, const QList<PortalCard>& sorted,
                         const QList<PortalCard>& board, const QList<QList<int>>& sequences);

/// The least of `plays` that `beats` lets onto `board`, by `height`; none when none may go.
QList<PortalCard> least(const QList<QList<PortalCard>>& plays, const QList<PortalCard>& board,
                        const std::function<bool(const QList<PortalCard>&, const QList<PortalCard>&)>& beats,
                        const std::function<int(const QList<PortalCard>&)>& height);
}  // namespace CardPlays
