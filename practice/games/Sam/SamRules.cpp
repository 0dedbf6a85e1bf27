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

namespace {
/// A four cuts a single 2, and nothing else of another kind.
bool cuts(const Play& mine, const Play& theirs, const QList<PortalCard>& board)
{
    return theirs.kind == Kind::Single && board.first().rank == 2 && mine.kind == Kind::Four;
}
}  // namespace

bool beats(const QList<PortalCard>& play, const QList<PortalCard>& board)
{
    return CardPlays::beats(kind, cuts, play, board);
}

QList<PortalCard> botPlay(const QList<PortalCard>& hand, const QList<PortalCard>& board)
{
    QList<PortalCard> sorted = hand;
    TienLenRules::order(sorted);
    return CardPlays::answer(kind, cuts, sorted, board, runs());
}
}  // namespace SamRules
