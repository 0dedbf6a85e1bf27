/*
 * Throws, checks and settles for any dealer game, taking the number of pieces, the range of faces
 * and the winning pots from its Game row.
 */
#include "DealerRules.h"

#include <algorithm>

QList<qint32> DealerRules::toss(const Game& game, QRandomGenerator& dice)
{
    QList<qint32> faces;
    // bounded() leaves out its upper limit, hence the + 1 that lets the highest face come up.
    for (int i = 0; i < game.pieces; ++i)
        faces.append(game.lowest + static_cast<qint32>(dice.bounded(game.highest - game.lowest + 1)));
    return faces;
}

bool DealerRules::fits(const Game& game, const QList<qint32>& faces)
{
    return faces.size() == game.pieces && std::all_of(faces.begin(), faces.end(), [&game](qint32 face) {
               return face >= game.lowest && face <= game.highest;
           });
}

Chips DealerRules::due(const Game& game, const QList<qint32>& faces, qint32 pot, qint64 stake, qint32 luckyPot,
                       qint64 lucky)
{
    if (stake <= 0)
        return 0;
    // A stake of 100 at 2 times gains 200, or 600 on a lucky pot with `lucky` 3; a loss is never
    // multiplied.
    for (const Win& win : game.wins(faces))
        if (win.pot == pot)
            return Chips(stake) * win.times * (pot == luckyPot ? lucky : 1);
    return -Chips(stake);
}
