#include "SamRules.h"

#include "TienLenRules.h"

#include <algorithm>

namespace SamRules {
namespace {
using CardPlays::Kind;
using CardPlays::Play;

/// A run's top: its highest rank counted from the ace low, or 14 for a run up to the ace.
std::optional<int> runTop(const QList<PortalCard>& cards)
{
    for (const bool aceHigh : {false, true}) {
        QList<int> ranks;
        for (const PortalCard& card : cards)
            ranks.append(aceHigh && card.rank == 1 ? 14 : card.rank);
        std::sort(ranks.begin(), ranks.end());
        bool climbs = true;
        for (qsizetype i = 1; i < ranks.size(); ++i)
            climbs = climbs && ranks[i] == ranks[i - 1] + 1;
        if (climbs)
            return ranks.last();
    }
    return std::nullopt;
}

/// Runs climb from the ace, as low as a 1, to the ace again, as high as the top.
const QList<QList<int>>& runs()
{
    static const QList<QList<int>> sequences{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1}};
    return sequences;
}
}  // namespace

std::optional<Play> kind(const QList<PortalCard>& play)
{
    if (!play.isEmpty())
        if (const std::optional<Play> set = CardPlays::sameRank(play, play.first().order()))
            return set;
    if (play.size() < 3 || !PortalCard::distinct(play))
        return std::nullopt;
    if (const std::optional<int> top = runTop(play))
        return Play{Kind::Straight, static_cast<int>(play.size()), *top};
    return std::nullopt;
}

bool beats(const QList<PortalCard>& play, const QList<PortalCard>& board)
{
    const std::optional<Play> mine = kind(play);
    if (!mine)
        return false;
    const std::optional<Play> theirs = kind(board);
    if (!theirs)
        return board.isEmpty();
    if (mine->kind == theirs->kind && mine->length == theirs->length)
        return mine->top > theirs->top;
    return theirs->kind == Kind::Single && board.first().rank == 2 && mine->kind == Kind::Four;
}

QList<PortalCard> botPlay(const QList<PortalCard>& hand, const QList<PortalCard>& board)
{
    QList<PortalCard> sorted = hand;
    TienLenRules::order(sorted);
    if (board.isEmpty())
        return sorted.isEmpty() ? QList<PortalCard>{} : QList<PortalCard>{sorted.first()};
    const std::optional<Play> theirs = kind(board);
    if (!theirs)
        return {};
    const auto sameKind = [&](const QList<PortalCard>& play, const QList<PortalCard>& on) {
        const std::optional<Play> mine = kind(play);
        return mine && mine->kind == theirs->kind && beats(play, on);
    };
    return CardPlays::least(CardPlays::candidates(sorted, board.size(), runs(), false), board, sameKind,
                            [](const QList<PortalCard>& play) { return kind(play)->top; });
}
}  // namespace SamRules
