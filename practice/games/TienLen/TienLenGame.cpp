/*
 * Counts ranks to spot a hand that wins without play, and turns a finished match into dues and
 * notices. `rules()` hands both functions, together with the play rules of TienLenRules, to the
 * shedding game as one row of callbacks. That constant row is the only thing kept between calls.
 */
#include "TienLenGame.h"

#include "TienLenRules.h"

#include <QHash>

#include <algorithm>

namespace TienLenGame {
namespace {
constexpr PortalCard threeOfSpades{3, 0};
}  // namespace

bool winsAsDealt(const QList<PortalCard>& hand)
{
    QHash<int, int> ofRank;
    for (const PortalCard& card : hand)
        ++ofRank[card.rank];
    if (ofRank.value(2) == 4)
        return true;
    // A four holds two pairs, a triple one.
    int pairs = 0;
    // Halving rounds down: ranks counted 4, 3, 2, 2, 2 give 2+1+1+1+1 = 6 pairs and win, the
    // triple's odd card adding nothing.
    for (const int count : std::as_const(ofRank))
        pairs += count / 2;
    return pairs >= sixPairs;
}

SheddingGame::Reckoning reckon(const SheddingGame::End& end)
{
    SheddingGame::Reckoning reckoning;
    // Without a winner everyone still gets an entry, of zero.
    if (end.winner == 0) {
        for (const qint32 id : end.order)
            reckoning.dues.append({id, 0});
        return reckoning;
    }
    if (end.dealt) {
        reckoning.reason = 2;
        reckoning.dues = SheddingGame::allPay(end, [&](qint32) { return Chips(dealtWinBets) * end.bet; });
        return reckoning;
    }
    // The whole last play must be this one card; a pair or run that includes it does not count.
    if (end.lastPlay == QList<PortalCard>{threeOfSpades})
        reckoning.notices.append({wonOnThreeOfSpades, {{QStringLiteral("userId"), end.winner}}});
    // At a bet of 100, a loser with five cards, the three of spades among them, owes (5 + 1) * 100
    // = 600.
    reckoning.dues = SheddingGame::allPay(end, [&](qint32 loser) {
        const QList<PortalCard>& hand = end.hands[loser];
        return Chips(end.bet) * (hand.size() + (hand.contains(threeOfSpades) ? 1 : 0));
    });
    for (const qint32 id : end.order)
        if (id != end.winner && end.hands[id].contains(threeOfSpades))
            reckoning.notices.append(
                {caughtWithThreeOfSpades, {{QStringLiteral("loserId"), id}, {QStringLiteral("winnerId"), end.winner}}});
    return reckoning;
}

const SheddingGame::Rules& rules()
{
    static const SheddingGame::Rules row{.handSize = TienLenRules::handSize,
                                         .beats = TienLenRules::beats,
                                         .botPlay = TienLenRules::botPlay,
                                         .winsAsDealt = winsAsDealt,
                                         .reckon = reckon};
    return row;
}
}  // namespace TienLenGame
