/*
 * Names a set of cards as a kind of play and decides what may go on the board. `kind` tries
 * same-rank sets first, then straights, then runs of pairs. It and `cuts` are passed as callbacks
 * to CardPlays, through which `beats` compares two plays and `botPlay` picks an answer.
 */
#include "TienLenRules.h"

#include <algorithm>

namespace TienLenRules {
namespace {
using CardPlays::Kind;
using CardPlays::Play;

int top(const QList<PortalCard>& cards)
{
    int best = -1;
    for (const PortalCard& card : cards)
        best = std::max(best, card.strength());
    return best;
}

bool holdsTwo(const QList<PortalCard>& cards)
{
    return std::any_of(cards.begin(), cards.end(), [](const PortalCard& card) { return card.rank == 2; });
}

/// Whether the cards, `each` of a rank, climb one rank at a time.
bool climbs(QList<PortalCard> cards, qsizetype each)
{
    // Sorts its own copy, so the caller's list keeps its order. With `each` 2, six cards must
    // stand 0, 0, 1, 1, 2, 2 ranks above the first; with `each` 1, three cards must stand 0, 1, 2
    // above it.
    order(cards);
    for (qsizetype i = 0; i < cards.size(); ++i)
        if (cards[i].order() != cards.first().order() + static_cast<int>(i / each))
            return false;
    return true;
}

/// Runs climb from the 3 to the ace.
const QList<QList<int>>& runs()
{
    static const QList<QList<int>> sequences{{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1}};
    return sequences;
}
}  // namespace

void order(QList<PortalCard>& cards)
{
    std::sort(cards.begin(), cards.end(), [](PortalCard a, PortalCard b) { return a.strength() < b.strength(); });
}

std::optional<Play> kind(const QList<PortalCard>& play)
{
    if (const std::optional<Play> set = CardPlays::sameRank(play, top(play)))
        return set;
    // Without the test for distinct cards, one card given twice could pass as a pair in a run of
    // pairs.
    if (play.size() < 3 || !PortalCard::distinct(play) || holdsTwo(play))
        return std::nullopt;
    const int length = static_cast<int>(play.size());
    if (climbs(play, 1))
        return Play{Kind::Straight, length, top(play)};
    if (length >= 6 && length % 2 == 0 && climbs(play, 2))
        return Play{Kind::PairRun, length, top(play)};
    return std::nullopt;
}

namespace {
/// A four or a run of pairs cuts a single 2, a run of four pairs a pair of 2s.
bool cuts(const Play& mine, const Play& theirs, const QList<PortalCard>& board)
{
    // The first card speaks for the whole board, since a single or a pair has one rank. The board
    // must not be empty here.
    const bool twos = board.first().rank == 2;
    if (twos && theirs.kind == Kind::Single)
        return mine.kind == Kind::Four || mine.kind == Kind::PairRun;
    // Length counts cards, so 8 means four pairs.
    if (twos && theirs.kind == Kind::Pair)
        return mine.kind == Kind::PairRun && mine.length >= 8;
    return false;
}
}  // namespace

bool beats(const QList<PortalCard>& play, const QList<PortalCard>& board)
{
    return CardPlays::beats(kind, cuts, play, board);
}

QList<PortalCard> botPlay(const QList<PortalCard>& hand, const QList<PortalCard>& board)
{
    QList<PortalCard> sorted = hand;
    order(sorted);
    return CardPlays::answer(kind, cuts, sorted, board, runs());
}
}  // namespace TienLenRules
