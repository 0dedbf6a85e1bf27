/*
 * Rates five cards as a mini poker hand, prices the two guesses open on a shown card, and converts
 * cards to and from their outside forms. A spin passes its cards through `hand` and the result
 * through `pays`. The functions keep no state, so they can be called in any order.
 */
#include "MiniCardRules.h"

#include "MauBinh/MauBinhRules.h"

#include <QJsonObject>

namespace MiniCardRules {

Hand hand(const QList<PortalCard>& five)
{
    if (five.size() != 5)
        return Hand::Nothing;
    using K = MauBinhRules::Kind;
    const MauBinhRules::Strength strength = MauBinhRules::strength(five);
    switch (strength.kind) {
    // The king is checked as well because an ace alone would not tell 10-J-Q-K-A from A-2-3-4-5 of
    // one suit.
    case K::StraightFlush: return strength.ranks[0] == 14 && strength.ranks[1] == 13 ? Hand::Royal : Hand::StraightFlush;
    case K::Four: return Hand::Four;
    case K::FullHouse: return Hand::FullHouse;
    case K::Flush: return Hand::Flush;
    case K::Straight: return Hand::Straight;
    case K::Three: return Hand::Three;
    case K::TwoPairs: return Hand::TwoPairs;
    // A pair pays from the jacks up; the ace counts 14.
    case K::Pair: return strength.ranks[0] >= 11 ? Hand::JacksOrBetter : Hand::Nothing;
    case K::HighCard: return Hand::Nothing;
    }
    return Hand::Nothing;
}

// The multiple includes the stake, which the spin takes off: jacks at level 100 pay 200, a gain of
// 100.
qint64 pays(Hand hand)
{
    switch (hand) {
    case Hand::JacksOrBetter: return 2;
    case Hand::TwoPairs: return 4;
    case Hand::Three: return 8;
    case Hand::Straight: return 15;
    case Hand::Flush: return 20;
    case Hand::FullHouse: return 50;
    case Hand::Four: return 150;
    case Hand::StraightFlush: return 1000;
    case Hand::Royal:
    case Hand::Nothing: return 0;
    }
    return 0;
}

std::optional<Offer> offer(qint64 pending, int rank)
{
    const int above = 14 - value(rank), below = value(rank) - 2;
    // Multiplying before dividing keeps the rounding small: 1000 riding on a 5 has nine ranks
    // above, so high pays 12000 / 9 = 1333.
    const Chips twelve = Chips(pending) * 12;
    if (!twelve.valid() || pending < 0)
        return std::nullopt;
    // An ace has no rank above and a 2 none below; the tests avoid dividing by zero there.
    return Offer{above > 0 ? *twelve / above : 0, below > 0 ? *twelve / below : 0};
}

QJsonObject toJson(const PortalCard& card)
{
    return {{QStringLiteral("card"), card.rank}, {QStringLiteral("face"), card.suit + 1}};
}

// Undoes the shift in `toJson`: "1_4" becomes rank 1, suit 3. A missing part reads as empty text
// and fails the number check.
std::optional<PortalCard> fromText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('_'));
    bool rankOk = false, faceOk = false;
    const int rank = parts.value(0).toInt(&rankOk), face = parts.value(1).toInt(&faceOk);
    if (parts.size() != 2 || !rankOk || !faceOk || rank < 1 || rank > 13 || face < 1 || face > 4)
        return std::nullopt;
    return PortalCard{rank, face - 1};
}

}  // namespace MiniCardRules
