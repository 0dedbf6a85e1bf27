/*
 * Decides whether one shedding-game play may go on another and searches a hand for a bot's
 * cheapest reply. candidates lists the sets and runs of the board's size, answer has them judged,
 * and least picks the lowest. No state is kept: a game's rules come in through the Judge and Cut
 * callbacks.
 */
#include "CardPlays.h"

#include <algorithm>

namespace CardPlays {
namespace {
QList<PortalCard> ofRank(const QList<PortalCard>& hand, int rank)
{
    QList<PortalCard> cards;
    for (const PortalCard& card : hand)
        if (card.rank == rank)
            cards.append(card);
    // candidates relies on this order: it fills the lower ranks of a run from the front, so the
    // lowest suits go there.
    std::sort(cards.begin(), cards.end(), [](PortalCard a, PortalCard b) { return a.suit < b.suit; });
    return cards;
}

/// Every way of taking `count` of `cards`, in order.
QList<QList<PortalCard>> choose(const QList<PortalCard>& cards, qsizetype count)
{
    // One empty way, not none: the recursion prepends a card to each way of the rest, so an empty
    // list here would leave larger counts with no results.
    if (count == 0)
        return {{}};
    QList<QList<PortalCard>> ways;
    // For three cards and a count of 2 this gives 0-1, 0-2 and 1-2; a count above the number of
    // cards gives nothing.
    for (qsizetype i = 0; i + count <= cards.size(); ++i)
        for (QList<PortalCard> rest : choose(cards.mid(i + 1), count - 1)) {
            rest.prepend(cards[i]);
            ways.append(rest);
        }
    return ways;
}
}  // namespace

std::optional<Play> sameRank(const QList<PortalCard>& cards, int top)
{
    static constexpr Kind kinds[] = {Kind::Single, Kind::Pair, Kind::Triple, Kind::Four};
    // The size test also keeps the index into kinds within its four entries.
    if (cards.isEmpty() || cards.size() > 4 || !PortalCard::distinct(cards))
        return std::nullopt;
    for (const PortalCard& card : cards)
        if (card.rank != cards.first().rank)
            return std::nullopt;
    return Play{kinds[cards.size() - 1], static_cast<int>(cards.size()), top};
}

QList<QList<PortalCard>> candidates(const QList<PortalCard>& hand, qsizetype size,
                                    const QList<QList<int>>& sequences, bool pairs)
{
    QList<QList<PortalCard>> plays;
    if (size <= 4)
        for (int rank = 1; rank <= 13; ++rank)
            plays.append(choose(ofRank(hand, rank), size));
    const qsizetype each = pairs ? 2 : 1;
    // A run spans at least three ranks, so pairs need six cards, and seven cards make no run of
    // pairs. Three single cards may be a set or a run, so both searches add to the list.
    if (size < 3 * each || size % each != 0)
        return plays;
    const qsizetype ranks = size / each;
    for (const QList<int>& sequence : sequences)
        for (qsizetype start = 0; start + ranks <= sequence.size(); ++start) {
            QList<PortalCard> below;
            bool held = true;
            // Ranks below the top take their lowest suits only; the loop stops short of the top
            // rank, whose choices each make a play of their own.
            for (qsizetype i = start; held && i < start + ranks - 1; ++i) {
                const QList<PortalCard> cards = ofRank(hand, sequence[i]);
                held = cards.size() >= each;
                below.append(cards.mid(0, each));
            }
            if (!held)
                continue;
            for (const QList<PortalCard>& top : choose(ofRank(hand, sequence[start + ranks - 1]), each))
                plays.append(below + top);
        }
    return plays;
}

QList<PortalCard> least(const QList<QList<PortalCard>>& plays, const QList<PortalCard>& board,
                        const std::function<bool(const QList<PortalCard>&, const QList<PortalCard>&)>& beats,
                        const std::function<int(const QList<PortalCard>&)>& height)
{
    const QList<PortalCard>* best = nullptr;
    // The strict comparison keeps the earliest candidate among equal heights.
    for (const QList<PortalCard>& play : plays)
        if (beats(play, board) && (!best || height(play) < height(*best)))
            best = &play;
    return best ? *best : QList<PortalCard>{};
}
bool beats(const Judge& judge, const Cut& cuts, const QList<PortalCard>& play, const QList<PortalCard>& board)
{
    const std::optional<Play> mine = judge(play);
    if (!mine)
        return false;
    const std::optional<Play> theirs = judge(board);
    // A board that is no play stops everything unless it is empty, when any play that stands may
    // lead.
    if (!theirs)
        return board.isEmpty();
    if (mine->kind == theirs->kind && mine->length == theirs->length)
        return mine->top > theirs->top;
    return cuts(*mine, *theirs, board);
}

QList<PortalCard> answer(const Judge& judge, const Cut& cuts, const QList<PortalCard>& sorted,
                         const QList<PortalCard>& board, const QList<QList<int>>& sequences)
{
    if (board.isEmpty())
        return sorted.isEmpty() ? QList<PortalCard>{} : QList<PortalCard>{sorted.first()};
    const std::optional<Play> theirs = judge(board);
    if (!theirs)
        return {};
    // A three-card board draws both triples and straights from candidates; the kind test drops
    // those unlike the board, including ones that cuts would allow.
    const auto inKind = [&](const QList<PortalCard>& play, const QList<PortalCard>& on) {
        const std::optional<Play> mine = judge(play);
        return mine && mine->kind == theirs->kind && beats(judge, cuts, play, on);
    };
    // The height may dereference the judgement because least asks it only of plays that inKind has
    // accepted.
    return least(candidates(sorted, board.size(), sequences, theirs->kind == Kind::PairRun), board, inKind,
                 [&](const QList<PortalCard>& play) { return judge(play)->top; });
}
}  // namespace CardPlays
