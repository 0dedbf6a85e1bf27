/*
 * Gives the shared shedding game its row of rules for Sam, and reckons what each player wins or
 * pays when a match ends.
 */
#include "SamGame.h"

#include "SamRules.h"

namespace SamGame {
SheddingGame::Reckoning reckon(const SheddingGame::End& end)
{
    SheddingGame::Reckoning reckoning;
    const Chips stake = Chips(declarationBets) * end.bet;
    // Comes first, so without a winner everyone is due 0 whatever was declared.
    if (end.winner == 0) {
        for (const qint32 id : end.order)
            reckoning.dues.append({id, 0});
    } else if (end.declarer != 0 && end.declarerBeaten) {
        // The declarer pays every other player: among four he is due -3 stakes and the rest +1
        // each, which sums to zero.
        reckoning.specialty = declarerBeaten;
        for (const qint32 id : end.order)
            reckoning.dues.append({id, id == end.declarer ? -stake * (end.order.size() - 1) : stake});
    } else if (end.declarer != 0 && end.winner == end.declarer) {
        reckoning.specialty = declarerOut;
        reckoning.dues = SheddingGame::allPay(end, [&](qint32) { return stake; });
    } else {
        // With no declaration deciding the end, a loser pays by cards left: 7 cards at a bet of
        // 100 cost 700.
        reckoning.dues = SheddingGame::allPay(end, [&](qint32 loser) { return Chips(end.bet) * end.hands[loser].size(); });
    }
    return reckoning;
}

const SheddingGame::Rules& rules()
{
    // Built once on the first call, so the returned reference stays valid.
    static const SheddingGame::Rules row{.handSize = SamRules::handSize,
                                         .beats = SamRules::beats,
                                         .botPlay = SamRules::botPlay,
                                         .declares = true,
                                         .lastCardNotice = oneCardLeft,
                                         .reckon = reckon};
    return row;
}
}  // namespace SamGame
