/*
 * Tests card combinations and groups a hand into melds. IsSanh decides runs of ranks, and
 * pairsRunOn feeds it one card of each pair; firstPairsWithRest decides sets of one rank. Meld
 * finding works in steps on one list: callPair marks candidates 2, sortFace and sortNumber take
 * the cards with the mark they are given and turn finished melds to 1, and sort returns a copy
 * lined up by those marks.
 */
#include "CardLogic.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace CardLogic {
// Indexed by the hand constants, HIGH_CARD to STRAIGHT_FLUSH_UP, so both must keep the same order.
const QStringList RANK_NAMES{
    QStringLiteral("MẬU THẦU"),    QStringLiteral("MỘT ĐÔI"),          QStringLiteral("HAI ĐÔI"),
    QStringLiteral("SÁM CÔ"),      QStringLiteral("SẢNH"),             QStringLiteral("SẢNH HẠ"),
    QStringLiteral("SẢNH THƯỢNG"), QStringLiteral("THÙNG"),            QStringLiteral("CÙ LŨ"),
    QStringLiteral("TỨ QUÝ"),      QStringLiteral("THÙNG PHÁ SẢNH"),   QStringLiteral("THÙNG PHÁ SẢNH HẠ"),
    QStringLiteral("THÙNG PHÁ SẢNH THƯỢNG")};

bool IsDoi(const CardData& card1, const CardData& card2) { return card1.card == card2.card && card1.face != card2.face; }

bool IsSanh(const QList<CardData>& cards)
{
    if (cards.size() < 3)
        return false;
    const bool hasTwo = std::any_of(cards.begin(), cards.end(), [](const CardData& c) { return c.card == CardData::TWO; });
    QList<int> ranks;
    for (const CardData& c : cards) {
        // Queen, king and ace sent as 12, 13 and 1 become 12, 13, 14 and run on. With a 2 the ace
        // stays 1, so A-2-3 passes and K-A-2 fails.
        int rank = c.card >= 14 ? c.card - 13 : c.card;
        if (rank == CardData::ACE && !hasTwo)
            rank = 14;
        ranks.append(rank);
    }
    std::sort(ranks.begin(), ranks.end());
    for (qsizetype i = 0; i < ranks.size(); ++i)
        if (ranks[i] != ranks.first() + i)
            return false;
    return true;
}

namespace {
bool firstPairsWithRest(const QList<CardData>& cards, qsizetype count)
{
    if (cards.size() != count)
        return false;
    // Each card is compared with the first alone; the others' suits are not compared with one
    // another.
    return std::all_of(cards.begin() + 1, cards.end(), [&](const CardData& c) { return IsDoi(cards.first(), c); });
}

/// Every other card of the list ordered by rank as sent: the pairs' ranks.
bool pairsRunOn(const QList<CardData>& cards, qsizetype count)
{
    if (cards.size() != count)
        return false;
    QList<CardData> ordered = cards;
    std::stable_sort(ordered.begin(), ordered.end(), [](const CardData& a, const CardData& b) { return a.card < b.card; });
    QList<CardData> heads;
    // Of 3 3 4 4 5 5 the heads are 3 4 5. Aces sent as 1 sort to the front, yet IsSanh raises
    // them, so Q Q K K A A passes too.
    for (qsizetype i = 0; i < ordered.size(); i += 2)
        heads.append(ordered[i]);
    return IsSanh(heads);
}
}  // namespace

bool isSamCo(const QList<CardData>& cards) { return firstPairsWithRest(cards, 3); }
bool IsTuQuy(const QList<CardData>& cards) { return firstPairsWithRest(cards, 4); }

bool IsThung(const QList<CardData>& cards)
{
    return cards.size() >= 3
           && std::all_of(cards.begin(), cards.end(), [&](const CardData& c) { return c.face == cards.first().face; });
}

bool IsThungPhaSanh(const QList<CardData>& cards) { return IsThung(cards) && IsSanh(cards); }

bool IsSuitRunAceLow(const QList<CardData>& cards)
{
    if (!IsThung(cards))
        return false;
    QList<int> ranks;
    // 14 becomes 1 and stays low, so Q-K-A, which IsSanh takes, fails here.
    for (const CardData& card : cards)
        ranks.append(card.card > CardData::KING ? card.card % 13 : card.card);
    std::sort(ranks.begin(), ranks.end());
    for (qsizetype i = 1; i < ranks.size(); ++i)
        if (ranks[i] != ranks[i - 1] + 1)
            return false;
    return true;
}
bool Is3DoiThong(const QList<CardData>& cards) { return pairsRunOn(cards, 6); }
bool Is4DoiThong(const QList<CardData>& cards) { return pairsRunOn(cards, 8); }

void callPair(QList<CardData>& cards)
{
    for (CardData& c : cards)
        for (const CardData& o : std::as_const(cards)) {
            const bool set = o.card == c.card && o.face != c.face;
            // 5 and 7 of one suit are marked even without the 6. A card cannot match itself, as
            // both tests need a difference.
            const bool run = o.face == c.face && o.card != c.card && std::abs(o.card - c.card) <= 2;
            if (set || run)
                c.pair = 2;
        }
}

namespace {
using Neighbours = std::function<bool(const CardData&, const CardData&)>;

bool holds(const QList<CardData>& group, const CardData& card)
{
    return std::any_of(group.begin(), group.end(), [&](const CardData& c) { return c.Equal(card); });
}

/// Joins neighbouring marked cards into groups, then marks and numbers every group of three or more.
void group(QList<CardData>& cards, int pair, int id, const Neighbours& neighbours, bool splitRuns)
{
    QList<QList<CardData>> groups;
    for (qsizetype i = 0; i < cards.size(); ++i) {
        if (cards[i].pair != pair)
            continue;
        for (qsizetype j = 0; j < cards.size(); ++j) {
            if (cards[j].pair != pair || !neighbours(cards[i], cards[j]))
                continue;
            bool found = false;
            for (QList<CardData>& g : groups) {
                const bool hasFirst = holds(g, cards[i]), hasSecond = holds(g, cards[j]);
                if (!hasFirst && !hasSecond)
                    continue;
                found = true;
                if (hasSecond && !hasFirst) {
                    // The index is written before the append because the group holds copies, and
                    // the marking below finds the real card by it.
                    cards[i].index = static_cast<qint32>(i);
                    g.append(cards[i]);
                } else if (hasFirst && !hasSecond) {
                    cards[j].index = static_cast<qint32>(j);
                    g.append(cards[j]);
                }
            }
            // Only card i opens the group; its neighbour joins at a later pair, so the neighbour
            // test must be symmetric. With 3, 4, 5 of a suit in that order, the 3 opens the group,
            // and the 4's turn adds the 4 and then the 5.
            if (!found) {
                cards[i].index = static_cast<qint32>(i);
                groups.append({cards[i]});
            }
        }
    }
    for (qsizetype m = 0; m < groups.size(); ++m) {
        const QList<CardData>& g = groups[m];
        if (g.size() <= 2)
            continue;
        for (qsizetype p = 0; p < g.size(); ++p) {
            float part = 0;
            // A run of 7 splits into three cards at its number and four at 0.3 above it; a run of
            // 9 adds a third part at 0.6. The parts follow the order of joining, not the rank.
            if (splitRuns && g.size() >= 6 && p >= 3)
                part = g.size() >= 9 && p >= 6 ? 0.6f : 0.3f;
            CardData& card = cards[g[p].index];
            // The mark 1 keeps the card out of a later call that looks for 2. Groups too small to
            // mark still use up a number, so the numbers can skip.
            card.pair = 1;
            card.suite = static_cast<float>(m + id) + part;
        }
    }
}
}  // namespace

void sortFace(QList<CardData>& cards, int pair, int id)
{
    group(cards, pair, id,
          [](const CardData& a, const CardData& b) { return a.face == b.face && std::abs(a.card - b.card) == 1; }, true);
}

void sortNumber(QList<CardData>& cards, int pair, int id)
{
    group(cards, pair, id, [](const CardData& a, const CardData& b) { return a.card == b.card && a.face != b.face; },
          false);
}

QList<CardData> sort(const QList<CardData>& cards)
{
    QList<CardData> ordered = cards;
    std::stable_sort(ordered.begin(), ordered.end(), [](const CardData& a, const CardData& b) {
        // Finished melds (1) come before leftover candidates (2). The index still tells the place
        // in the grouped list, not in this copy.
        return std::tie(a.pair, a.suite, a.card, a.face) < std::tie(b.pair, b.suite, b.card, b.face);
    });
    return ordered;
}
}  // namespace CardLogic
