/*
 * Reads a hand of cards as a type and a point, and derives the winner, the money due and the
 * permitted moves from that pair. value() does the reading; compare() ranks two such results
 * through standing(), and due() turns the sign of compare() into chips. The functions keep no
 * state, so a hand can be valued again after each card.
 */
#include "XiDachRules.h"

#include <algorithm>

namespace XiDachRules {
namespace {
bool tenCard(const PortalCard& card) { return card.rank >= 10; }

/// The class a hand stands in: the higher the better; hands within one class compare by point.
int standing(const Value& v)
{
    switch (v.type) {
    case Type::XiBang: return 5;
    case Type::XiDach: return 4;
    case Type::NguLinh: return 3;
    case Type::Plain: return v.point >= enough ? 2 : 1;
    case Type::Quac: return 1;
    }
    return 1;
}
}  // namespace

Value value(const QList<PortalCard>& hand)
{
    const qsizetype aces = std::count_if(hand.begin(), hand.end(), [](const PortalCard& c) { return c.rank == 1; });
    if (hand.size() == 2 && aces == 2)
        return {Type::XiBang, 22};
    if (hand.size() == 2 && aces == 1 && std::any_of(hand.begin(), hand.end(), tenCard))
        return {Type::XiDach, best};
    int point = 0;
    for (const PortalCard& card : hand)
        point += card.rank == 1 ? 1 : std::min(card.rank, 10);
    // Each ace may count more in a short hand: 11 (two cards) or 10 (three), while it keeps the hand within 21.
    const int raise = hand.size() == 2 ? 10 : hand.size() == 3 ? 9 : 0;
    // Aces go up one at a time and stop at the first that would pass 21: ace, ace, 9 starts at 11,
    // rises to 20 with one ace, and the second stays at 1.
    for (qsizetype i = 0; i < aces && raise > 0 && point + raise <= best; ++i)
        point += raise;
    // Tested before the card count, so five cards over 21 are Quac and not NguLinh.
    if (point > best)
        return {Type::Quac, point};
    if (hand.size() >= mostCards)
        return {Type::NguLinh, point};
    return {Type::Plain, point};
}

int compare(const Value& player, const Value& banker)
{
    // standing() puts Quac level with a plain hand under 16, so without this step a bust player
    // would draw against such a banker.
    if (player.type == Type::Quac)
        return banker.type == Type::Quac ? 0 : -1;
    const int a = standing(player), b = standing(banker);
    if (a != b)
        return a < b ? -1 : 1;
    // Points matter in class 2 alone: 18 beats 17, while 12 against 15 falls through to a draw.
    if (a == 2)
        return player.point < banker.point ? -1 : player.point > banker.point ? 1 : 0;
    return 0;
}

Chips due(const Value& player, const Value& banker, qint64 bet)
{
    const int result = compare(player, banker);
    if (result == 0)
        return 0;
    const Value& winner = result > 0 ? player : banker;
    // The cast relies on the order of Type. At a bet of 500, a banker's XiDach over a plain 18
    // gives -1000.
    const Chips stake = static_cast<int>(winner.type) >= static_cast<int>(Type::NguLinh) ? Chips(bet) * 2 : Chips(bet);
    return result > 0 ? stake : -stake;
}

bool mayCheck(const Value& banker)
{
    // A Quac passes by its point, and a five-card 13 passes by its type.
    return banker.point >= enough || static_cast<int>(banker.type) >= static_cast<int>(Type::NguLinh);
}

bool mayDraw(const QList<PortalCard>& hand)
{
    if (hand.size() >= mostCards)
        return false;
    const Value v = value(hand);
    return v.type != Type::Quac && v.type != Type::XiBang && v.type != Type::XiDach && v.point < best;
}
}  // namespace XiDachRules
