/*
 * Rates, checks and settles Mậu Binh hands, with no state kept between calls. Everything rests on
 * strength, which turns a chi into a value that compares directly: sound uses it to test the order
 * of an arrangement, strongest to search for a bot's chi, and versus to set two players against
 * each other. settle first decides who is lủng, then adds up versus over every ordered pair of
 * players. The special shapes are tested apart from this, on the whole dealt hand, by a table of
 * predicates.
 */
#include "MauBinhRules.h"

#include <algorithm>
#include <bit>
#include <span>

namespace MauBinhRules {
namespace {
// Cards in chi 1, 2 and 3. arranges checks the sizes against it, and threeStraights takes it as
// the run lengths, so the three-card run is looked for last.
constexpr int chiSizes[] = {5, 5, 3};

int high(int rank) { return rank == 1 ? 14 : rank; }

// Adds up ranks with the ace at 14; strongest uses it only to break ties between equally strong
// chi.
int highSum(const QList<PortalCard>& cards)
{
    int sum = 0;
    for (const PortalCard& card : cards)
        sum += high(card.rank);
    return sum;
}

/// Whether five distinct ranks, highest first, climb one at a time; the ace
/// also stands below the 2.
bool climbs(const std::array<int, 5>& ranks)
{
    // With five distinct ranks in falling order, a spread of 4 leaves no room for a gap: 9-8-7-6-5
    // gives 9 - 5 = 4. Repeated ranks would fool this test, so strength calls it only after pairs
    // and larger groups have returned.
    if (ranks[0] - ranks[4] == 4)
        return true;
    return ranks == std::array<int, 5>{14, 5, 4, 3, 2};
}

// Suits 0 and 1 are black, 2 and 3 red.
bool isRed(const PortalCard& card) { return card.suit >= 2; }

qsizetype reds(const QList<PortalCard>& hand) { return std::count_if(hand.begin(), hand.end(), isRed); }

/// Cards of each rank, the ace at 1.
std::array<int, 14> rankCounts(const QList<PortalCard>& hand)
{
    std::array<int, 14> counts{};
    for (const PortalCard& card : hand)
        ++counts[card.rank];
    return counts;
}

bool thirteenRanks(const QList<PortalCard>& hand)
{
    const std::array<int, 14> counts = rankCounts(hand);
    // Slot 0 belongs to no rank and stays zero, so the check starts at slot 1.
    return std::all_of(counts.begin() + 1, counts.end(), [](int count) { return count == 1; });
}

bool sixPairs(const QList<PortalCard>& hand)
{
    int pairs = 0;
    for (const int count : rankCounts(hand))
        pairs += count / 2;
    return pairs >= 6;
}

/// Whether the suits can be shared out as a flush of 5, one of 5 and one of 3.
bool threeFlushes(const QList<PortalCard>& hand)
{
    std::array<int, 4> suits{};
    for (const PortalCard& card : hand)
        ++suits[card.suit];
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
            for (int c = 0; c < 4; ++c) {
                // a, b and c may name the same suit, and their needs then add up. Suits of 8 and 5
                // cards pass with a = c on the first suit (5 + 3) and b on the second.
                std::array<int, 4> need{};
                need[a] += 5;
                need[b] += 5;
                need[c] += 3;
                if (need == suits)
                    return true;
            }
    return false;
}

/// Whether the counted ranks split into straights of the given lengths; an
/// ace (1) serves at either end of a run.
bool splitsIntoRuns(std::array<int, 14>& counts, std::span<const int> lengths)
{
    // Each chosen run has taken its cards out of counts, so running out of lengths means that
    // every run was found.
    if (lengths.empty())
        return true;
    const int length = lengths.front();
    // The last start lets a run end on 14, the high ace: 10 for five cards (10-J-Q-K-A), 12 for
    // three (Q-K-A).
    for (int low = 1; low + length - 1 <= 14; ++low) {
        // Rank 14 reads and writes slot 1, so an ace spent at one end of a run is gone for the
        // other.
        const auto at = [&](int rank) -> int& { return counts[rank == 14 ? 1 : rank]; };
        bool held = true;
        for (int rank = low; held && rank < low + length; ++rank)
            held = at(rank) > 0;
        if (!held)
            continue;
        for (int rank = low; rank < low + length; ++rank)
            --at(rank);
        // The first run that fits may use up cards a later one needs, so a failure below moves on
        // to the next start instead of ending the search.
        const bool splits = splitsIntoRuns(counts, lengths.subspan(1));
        // The counts are put back on success as well as failure, so the caller's array comes out
        // as it went in.
        for (int rank = low; rank < low + length; ++rank)
            ++at(rank);
        if (splits)
            return true;
    }
    return false;
}

bool threeStraights(const QList<PortalCard>& hand)
{
    std::array<int, 14> counts = rankCounts(hand);
    return splitsIntoRuns(counts, chiSizes);
}

// A flag and the test a full hand must pass to earn it.
struct SpecialHand {
    const char* flag;
    bool (*holds)(const QList<PortalCard>&);
};
// specials reports flags in this order, and one hand can earn several: thirteen cards of suit 0
// pass sanh_rong, ba_thung, muoiba_laden and ba_sanh.
constexpr SpecialHand specialHands[] = {
    {"sanh_rong", thirteenRanks},
    {"ba_thung", threeFlushes},
    {"muoi2do_1den", [](const QList<PortalCard>& hand) { return reds(hand) == 12; }},
    {"muoiba_laden", [](const QList<PortalCard>& hand) { return reds(hand) == 0; }},
    {"ba_sanh", threeStraights},
    {"muoiba_lado", [](const QList<PortalCard>& hand) { return reds(hand) == 13; }},
    {"sau_doi", sixPairs},
    {"muoi2den_1do", [](const QList<PortalCard>& hand) { return reds(hand) == 1; }},
};

/// The strongest `size` of `cards`, the one of lower cards among equals.
QList<PortalCard> strongest(const QList<PortalCard>& cards, int size)
{
    QList<PortalCard> best;
    Strength bestStrength;
    // Each bit of the mask stands for one card. Thirteen cards give 8192 masks, of which 1287 have
    // five bits set; the shift needs fewer cards than unsigned has bits.
    const unsigned all = 1u << cards.size();
    for (unsigned mask = 0; mask < all; ++mask) {
        if (std::popcount(mask) != size)
            continue;
        QList<PortalCard> chi;
        for (qsizetype i = 0; i < cards.size(); ++i)
            if (mask & (1u << i))
                chi.append(cards[i]);
        const Strength s = strength(chi);
        // Equal strength with different cards arises because a three, a full house or a four is
        // rated by its rank alone: 9-9-9-2-2 equals 9-9-9-K-K, and the lower sum keeps the kings
        // for the next chi.
        if (best.isEmpty() || s > bestStrength || (s == bestStrength && highSum(chi) < highSum(best))) {
            best = chi;
            bestStrength = s;
        }
    }
    return best;
}

QList<PortalCard> without(QList<PortalCard> cards, const QList<PortalCard>& taken)
{
    cards.removeIf([&](const PortalCard& card) { return taken.contains(card); });
    return cards;
}

/// What one player's chi do against another's: the chi taken on each, and
/// whether the compare took all three.
struct Versus {
    std::array<int, 3> taken{};
    bool sweep = false;
};

// Swapping the two players negates every entry of taken, which is what makes the nets in settle
// add up to zero.
Versus versus(const Player& mine, bool mineLung, const Player& theirs, bool theirsLung)
{
    const auto all = [](int each) { return Versus{{each, each, each}, false}; };
    // Six chi spread evenly over three compares: two on each.
    const int twice = sweepChi / 3;
    // Special hands are settled before anything else, so two of them cancel out and their chi are
    // never read. The sweep flag stays false here.
    if (mine.special || theirs.special)
        return all(mine.special == theirs.special ? 0 : mine.special ? twice : -twice);
    if (mineLung || theirsLung) {
        if (mineLung == theirsLung)
            return all(0);
        Versus result = all(mineLung ? -twice : twice);
        // Beating a lủng arrangement counts as a sweep for the winner, and as being swept for the
        // loser.
        result.sweep = true;
        return result;
    }
    Versus result;
    // Only two sound arrangements get this far, and sound demands three chi, so the indexing
    // holds.
    for (int i = 0; i < 3; ++i) {
        const std::strong_ordering order = strength(mine.suites[i]) <=> strength(theirs.suites[i]);
        result.taken[i] = order > 0 ? 1 : order < 0 ? -1 : 0;
    }
    const int first = result.taken[0];
    // A tie on any chi prevents a sweep. Results of 1, 1, 1 become 2, 2, 2, while 1, 1, 0 stays as
    // it is, for a net of 2.
    result.sweep = first != 0 && result.taken[1] == first && result.taken[2] == first;
    if (result.sweep)
        for (int& chi : result.taken)
            chi *= 2;
    return result;
}
}  // namespace

Strength strength(const QList<PortalCard>& chi)
{
    // Ranks grouped by how many of each, the largest group first, then the highest rank.
    QList<std::pair<int, int>> groups;
    // Indexed by high rank, so the ace sits at 14 and slots 0 and 1 stay empty.
    std::array<int, 15> counts{};
    for (const PortalCard& card : chi)
        ++counts[high(card.rank)];
    for (int rank = 14; rank >= 2; --rank)
        if (counts[rank] > 0)
            groups.append({counts[rank], rank});
    // The sort must be stable: groups of equal size keep the falling rank order they were added
    // in. K-9-9 becomes 9, 13: the pair first, then the side card.
    std::stable_sort(groups.begin(), groups.end(), [](auto a, auto b) { return a.first > b.first; });

    Strength result;
    for (qsizetype i = 0; i < groups.size() && i < 5; ++i)
        result.ranks[i] = groups[i].second;
    const int largest = groups.isEmpty() ? 0 : groups.first().first;
    const int second = groups.size() > 1 ? groups[1].first : 0;
    if (largest >= 3) {
        result.kind = largest == 4 ? Kind::Four : second == 2 ? Kind::FullHouse : Kind::Three;
        // Side cards are dropped, as no two chi from one deck can hold threes or fours of the same
        // rank.
        result.ranks = {groups.first().second, 0, 0, 0, 0};
        return result;
    }
    if (largest == 2) {
        result.kind = second == 2 ? Kind::TwoPairs : Kind::Pair;
        return result;
    }
    // All ranks are single from here on; a three-card chi stays a high card even when it is suited
    // or in sequence.
    if (chi.size() != 5)
        return result;
    const bool flush = std::all_of(chi.begin(), chi.end(),
                                   [&](const PortalCard& card) { return card.suit == chi.first().suit; });
    const bool straight = climbs(result.ranks);
    if (straight || flush)
        result.kind = straight && flush ? Kind::StraightFlush : straight ? Kind::Straight : Kind::Flush;
    return result;
}

bool arranges(const QList<PortalCard>& hand, const QList<QList<PortalCard>>& suites)
{
    if (suites.size() != 3 || hand.size() != handSize || !PortalCard::distinct(hand))
        return false;
    QList<PortalCard> laid;
    for (int i = 0; i < 3; ++i) {
        if (suites[i].size() != chiSizes[i])
            return false;
        laid.append(suites[i]);
    }
    // Thirteen distinct cards, all found in a hand of thirteen distinct cards, must be the whole
    // hand, so no separate search for missing cards is needed.
    return PortalCard::distinct(laid)
        && std::all_of(laid.begin(), laid.end(), [&](const PortalCard& card) { return hand.contains(card); });
}

bool sound(const QList<QList<PortalCard>>& suites)
{
    // Anything but three chi is unsound, which settle then treats as lủng.
    if (suites.size() != 3)
        return false;
    const Strength first = strength(suites[0]), second = strength(suites[1]), third = strength(suites[2]);
    return first >= second && second >= third;
}

QList<QList<PortalCard>> asDealt(const QList<PortalCard>& hand)
{
    return {hand.mid(0, 5), hand.mid(5, 5), hand.mid(10, 3)};
}

QList<QList<PortalCard>> botArrange(const QList<PortalCard>& hand)
{
    // The search is meant for a full hand; any other size is simply cut up in order, and mid
    // returns short or empty chi where cards run out.
    if (hand.size() != handSize)
        return asDealt(hand);
    const QList<PortalCard> first = strongest(hand, 5);
    const QList<PortalCard> rest = without(hand, first);
    const QList<PortalCard> second = strongest(rest, 5);
    // The order holds because chi 2 was the best five of these eight cards, and any five that
    // include the last three are at least as strong as those three.
    return {first, second, without(rest, second)};
}

QStringList specials(const QList<PortalCard>& hand)
{
    QStringList flags;
    if (hand.size() != handSize || !PortalCard::distinct(hand))
        return flags;
    for (const SpecialHand& special : specialHands)
        if (special.holds(hand))
            flags.append(QString::fromLatin1(special.flag));
    return flags;
}

QList<Outcome> settle(const QList<Player>& players)
{
    QList<Outcome> outcomes(players.size());
    QList<bool> lung;
    for (qsizetype i = 0; i < players.size(); ++i) {
        lung.append(!players[i].special && !sound(players[i].suites));
        outcomes[i].binhLung = lung[i];
        outcomes[i].mauBinh = players[i].special;
        // Both flags start true and are struck out by the first opponent who doesn't fit. A lone
        // player starts at false, since he has nobody to sweep.
        outcomes[i].sapLang = outcomes[i].sapHam = players.size() > 1;
    }
    for (qsizetype i = 0; i < players.size(); ++i)
        for (qsizetype j = 0; j < players.size(); ++j) {
            if (i == j)
                continue;
            // Each pair is met twice, once from either side, and only the outcome of player i is
            // written each time.
            const Versus result = versus(players[i], lung[i], players[j], lung[j]);
            for (int chi = 0; chi < 3; ++chi)
                outcomes[i].taken[chi] += result.taken[chi];
            // The sign of the first chi tells the direction, since a sweep has the same sign on
            // all three.
            outcomes[i].sapLang = outcomes[i].sapLang && result.sweep && result.taken[0] > 0;
            outcomes[i].sapHam = outcomes[i].sapHam && result.sweep && result.taken[0] < 0;
        }
    for (Outcome& outcome : outcomes)
        outcome.net = outcome.taken[0] + outcome.taken[1] + outcome.taken[2];
    return outcomes;
}
}  // namespace MauBinhRules
