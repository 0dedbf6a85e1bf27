/*
 * Decides what a Phỏm hand can do, from plain card lists and without keeping any state between
 * calls. Most questions about a hand come down to one search, which picks melds that do not
 * overlap, puts each taken card in one of them and leaves the fewest points. Taking, discarding,
 * the outright win and the bots' discard all read its result: either that a lay-down exists or
 * which cards it leaves. Melds themselves are recognised by isMeld, which the attachment checks
 * also use. The places at the end are worked out separately, from points and from who has laid.
 */
#include "PhomRules.h"

#include <algorithm>
#include <bit>

namespace PhomRules {
namespace {
/// Runs climb one suit from the ace to the king and stop there.
const QList<QList<int>>& runs()
{
    static const QList<QList<int>> sequences{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}};
    return sequences;
}

bool higher(PortalCard a, PortalCard b) { return a.rank != b.rank ? a.rank > b.rank : a.suit > b.suit; }

QList<PortalCard> without(QList<PortalCard> cards, PortalCard card)
{
    cards.removeOne(card);
    return cards;
}

/// The lay-down that leaves the fewest points, over the hand's melds as
/// masks of its cards' places. Every card in hand order is either left, when
/// it was not taken, or the first card of a meld of cards not yet used; the
/// first lay-down found wins a tie.
class Search {
public:
    // Turns each usable meld into a mask of hand places. A hand with a repeated card is refused,
    // since indexOf would give both copies the same place.
    Search(const QList<PortalCard>& hand, const QList<PortalCard>& taken, bool onlyTaken)
        : m_hand(hand), m_sound(hand.size() <= maxCards && PortalCard::distinct(hand))
    {
        if (!m_sound)
            return;
        for (const PortalCard& card : taken)
            m_takenMask |= bit(hand.indexOf(card));
        for (const QList<PortalCard>& meld : melds(hand)) {
            unsigned mask = 0;
            for (const PortalCard& card : meld)
                mask |= bit(hand.indexOf(card));
            // Melds with two takes are dropped here, so the search never has to check that rule.
            // With `onlyTaken`, melds without a take go too.
            const int takes = std::popcount(mask & m_takenMask);
            if (takes == 1 || (takes == 0 && !onlyTaken))
                m_melds.append(mask);
        }
    }

    std::optional<LayDown> best()
    {
        // The top bit is set when a taken card is not in the hand, and such a hand has no
        // lay-down. Places stop at 15, so no real card can set it.
        if (!m_sound || m_takenMask & bit(-1))
            return std::nullopt;
        QList<unsigned> chosen;
        visit(0, 0, 0, chosen);
        if (!m_found)
            return std::nullopt;
        LayDown lay;
        unsigned laid = 0;
        for (const unsigned mask : std::as_const(m_best)) {
            lay.melds.append(cardsOf(mask));
            laid |= mask;
        }
        // ~laid also sets bits beyond the hand, but cardsOf looks only at places the hand has.
        lay.left = cardsOf(~laid);
        return lay;
    }

private:
    /// More than a hand ever holds; a card not in hand counts as the top bit.
    static constexpr qsizetype maxCards = 16;
    static unsigned bit(qsizetype index) { return index < 0 ? 1u << 31 : 1u << index; }

    QList<PortalCard> cardsOf(unsigned mask) const
    {
        QList<PortalCard> cards;
        for (qsizetype i = 0; i < m_hand.size(); ++i)
            if (mask & bit(i))
                cards.append(m_hand[i]);
        return cards;
    }

    // Cards before `from` are settled: in a chosen meld or left, with their points in `left`. For
    // 3, 4, 5 of spades and the king of hearts, the run has mask 7 and leaves 13; leaving all four
    // would cost 25, so that branch is cut.
    void visit(qsizetype from, unsigned used, int left, QList<unsigned>& chosen)
    {
        // `left` never falls on the way down, so a branch that has reached the best total cannot
        // beat it. Cutting on equality keeps the first lay-down found.
        if (m_found && left >= m_bestLeft)
            return;
        qsizetype i = from;
        while (i < m_hand.size() && used & bit(i))
            ++i;
        if (i == m_hand.size()) {
            m_found = true;
            m_bestLeft = left;
            m_best = chosen;
            return;
        }
        for (const unsigned meld : std::as_const(m_melds))
            if (meld & bit(i) && (meld & used) == 0) {
                chosen.append(meld);
                visit(i + 1, used | meld, left, chosen);
                chosen.removeLast();
            }
        // A taken card may not be left. If no free meld covers it the branch ends without a
        // result, and if all branches do, best() gives none.
        if (!(m_takenMask & bit(i)))
            visit(i + 1, used | bit(i), left + m_hand[i].rank, chosen);
    }

    const QList<PortalCard>& m_hand;
    const bool m_sound;
    unsigned m_takenMask = 0;
    QList<unsigned> m_melds;
    bool m_found = false;
    int m_bestLeft = 0;
    QList<unsigned> m_best;
};
}  // namespace

// With 52 cards and four players the hands use 10 + 3 × 9 = 37, which leaves a pile of 15.
Deal deal(const QList<PortalCard>& deck, int players, int opener)
{
    Deal dealt;
    qsizetype at = 0;
    for (int seat = 0; seat < players; ++seat) {
        const int count = seat == opener ? openerHandSize : handSize;
        dealt.hands.append(deck.mid(at, count));
        at += count;
    }
    dealt.pile = deck.mid(std::min(at, deck.size()));
    return dealt;
}

// Two ranks apart is enough for isUKhan, as any run holds neighbours one apart. The test is
// stricter than having no meld: a 5 and a 7 of one suit are related even without the 6.
bool related(PortalCard a, PortalCard b)
{
    return !(a == b) && (a.rank == b.rank || (a.suit == b.suit && std::abs(a.rank - b.rank) <= 2));
}

bool isMeld(const QList<PortalCard>& cards)
{
    if (cards.size() < 3 || !PortalCard::distinct(cards))
        return false;
    if (CardPlays::sameRank(cards, 0))
        return true;
    QList<int> ranks;
    for (const PortalCard& card : cards) {
        if (card.suit != cards.first().suit)
            return false;
        ranks.append(card.rank);
    }
    // Sorting lets the cards come in any order, which attachments need as they are added at the
    // end. Q-K-A sorts to 1, 12, 13 and fails at the first step.
    std::sort(ranks.begin(), ranks.end());
    for (qsizetype i = 1; i < ranks.size(); ++i)
        if (ranks[i] != ranks[i - 1] + 1)
            return false;
    return true;
}

QList<QList<PortalCard>> melds(const QList<PortalCard>& hand)
{
    QList<QList<PortalCard>> found = CardPlays::candidates(hand, 3, {}, false);
    found.append(CardPlays::candidates(hand, 4, {}, false));
    for (int suit = 0; suit < 4; ++suit) {
        QList<PortalCard> ofSuit;
        for (const PortalCard& card : hand)
            if (card.suit == suit)
                ofSuit.append(card);
        // Shorter runs matter because of the takes: 2 to 7 of a suit with the 4 and the 7 taken
        // cannot be laid as one run, but 2-3-4 and 5-6-7 can.
        for (qsizetype length = 3; length <= ofSuit.size(); ++length)
            found.append(CardPlays::candidates(ofSuit, length, runs(), false));
    }
    return found;
}

int points(const QList<PortalCard>& cards)
{
    int sum = 0;
    for (const PortalCard& card : cards)
        sum += card.rank;
    return sum;
}

std::optional<LayDown> bestLayDown(const QList<PortalCard>& hand, const QList<PortalCard>& taken)
{
    return Search(hand, taken, false).best();
}

std::optional<LayDown> takenMelds(const QList<PortalCard>& hand, const QList<PortalCard>& taken)
{
    return Search(hand, taken, true).best();
}

bool laysDown(const QList<PortalCard>& hand, const QList<PortalCard>& taken, const QList<QList<PortalCard>>& suites)
{
    QList<PortalCard> all;
    for (const QList<PortalCard>& suite : suites) {
        if (!isMeld(suite))
            return false;
        const auto takes = std::count_if(suite.begin(), suite.end(),
                                         [&](const PortalCard& card) { return taken.contains(card); });
        if (takes > 1)
            return false;
        all.append(suite);
    }
    const bool held = std::all_of(all.begin(), all.end(), [&](const PortalCard& card) { return hand.contains(card); });
    const bool takesLaid =
        std::all_of(taken.begin(), taken.end(), [&](const PortalCard& card) { return all.contains(card); });
    // An empty lay-down is refused even when there are no takes to place.
    return !suites.isEmpty() && PortalCard::distinct(all) && held && takesLaid;
}

// Tries the hand as if the card were already taken. Two own fives accept a third, but if they
// already serve a taken five, a fourth is refused: the two takes would need the same pair.
bool canTake(const QList<PortalCard>& hand, const QList<PortalCard>& taken, PortalCard card)
{
    return !hand.contains(card) && takenMelds(hand + QList<PortalCard>{card}, taken + QList<PortalCard>{card});
}

// With 3-4-5 of a suit and the 5 taken, the 3 must stay; holding the 6 as well, the 3 may go
// because 4-5-6 still covers the take.
bool mayDiscard(const QList<PortalCard>& hand, const QList<PortalCard>& taken, PortalCard card)
{
    return hand.contains(card) && !taken.contains(card) && (taken.isEmpty() || takenMelds(without(hand, card), taken));
}

bool isU(const QList<PortalCard>& hand, const QList<PortalCard>& taken)
{
    const std::optional<LayDown> lay = bestLayDown(hand, taken);
    return !hand.isEmpty() && lay && lay->left.isEmpty();
}

bool isUKhan(const QList<PortalCard>& hand)
{
    for (qsizetype i = 0; i < hand.size(); ++i)
        for (qsizetype j = i + 1; j < hand.size(); ++j)
            if (related(hand[i], hand[j]))
                return false;
    return true;
}

// An empty `cards` is refused first, since the meld alone would otherwise pass.
bool attaches(const QList<PortalCard>& meld, const QList<PortalCard>& cards)
{
    return !cards.isEmpty() && isMeld(meld) && isMeld(meld + cards);
}

bool canAttach(const QList<PortalCard>& hand, const QList<QList<PortalCard>>& laid)
{
    return std::any_of(hand.begin(), hand.end(), [&](const PortalCard& card) {
        return std::any_of(laid.begin(), laid.end(), [&](const QList<PortalCard>& meld) { return attaches(meld, {card}); });
    });
}

// The bets sum to zero for a valid winner: among four players he gets 15 and the others lose 5
// each.
QList<Place> outright(int players, int winner)
{
    QList<Place> places(players, Place{-1, -5});
    if (winner >= 0 && winner < players)
        places[winner] = Place{0, 5 * (players - 1)};
    return places;
}

QList<Place> byPoints(const QList<Standing>& players)
{
    QList<int> ranking;
    for (int i = 0; i < players.size(); ++i)
        ranking.append(i);
    // The sort must be stable, as that is what gives a tie to the player earlier in the list.
    std::stable_sort(ranking.begin(), ranking.end(), [&](int a, int b) {
        if (players[a].laid != players[b].laid)
            return players[a].laid;
        return players[a].points < players[b].points;
    });
    QList<Place> places(players.size());
    int won = 0;
    for (int place = 1; place < ranking.size(); ++place) {
        const bool last = place == ranking.size() - 1;
        // Laid hands of 12, 5 and 30 points and an unlaid one of 2 rank as 5, 12, 30, 2. They pay
        // 1, 2 and 4, so the first wins 7. With two players who both laid, the second is also the
        // last and pays 3.
        const int owed = !players[ranking[place]].laid ? 4 : last ? 3 : place;
        places[ranking[place]] = Place{last ? -1 : place, -owed};
        won += owed;
    }
    if (!ranking.isEmpty())
        places[ranking.first()] = Place{0, won};
    return places;
}

// Prefers what the best lay-down leaves, which never includes a take. If that gives nothing, any
// card allowed to go will do, then any card at all; an empty hand gives a default card.
PortalCard botDiscard(const QList<PortalCard>& hand, const QList<PortalCard>& taken)
{
    const std::optional<LayDown> lay = bestLayDown(hand, taken);
    QList<PortalCard> loose = lay ? lay->left : QList<PortalCard>{};
    if (loose.isEmpty())
        for (const PortalCard& card : hand)
            if (mayDiscard(hand, taken, card))
                loose.append(card);
    if (loose.isEmpty())
        loose = hand;
    return loose.isEmpty() ? PortalCard{} : *std::max_element(loose.begin(), loose.end(), [](PortalCard a, PortalCard b) {
        return higher(b, a);
    });
}

QList<Attachment> botAttachments(const QList<PortalCard>& hand, const QList<QList<PortalCard>>& laid)
{
    QList<Attachment> sent;
    QList<QList<PortalCard>> grown = laid;
    QList<PortalCard> rest = hand;
    // The scan restarts after each card, as a grown meld may accept one that failed before. Onto
    // 3-4-5 of spades from 7 and 6 of spades and a king, the 6 goes first, then the 7, and the
    // king is kept.
    for (bool attached = true; attached && rest.size() > 1;) {
        attached = false;
        for (qsizetype c = 0; c < rest.size() && !attached; ++c)
            for (int m = 0; m < grown.size() && !attached; ++m)
                if (attaches(grown[m], {rest[c]})) {
                    sent.append({m, rest[c]});
                    grown[m].append(rest.takeAt(c));
                    attached = true;
                }
    }
    return sent;
}
}  // namespace PhomRules
