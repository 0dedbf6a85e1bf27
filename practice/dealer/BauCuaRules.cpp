/*
 * Supplies the Bầu Cua row that DealerRules works from: three dice, faces 1 to 6, and the two
 * functions that read a throw.
 */
#include "BauCuaRules.h"

#include <QJsonArray>
#include <algorithm>

namespace {
QList<DealerRules::Win> bauCuaWins(const QList<qint32>& faces)
{
    QList<DealerRules::Win> won;
    // A face goes in once, with its count: the throw 2, 2, 5 gives pot 2 twice the stake and pot 5
    // once.
    for (const qint32 face : faces)
        if (std::none_of(won.begin(), won.end(), [face](const DealerRules::Win& win) { return win.pot == face; }))
            won.append({face, faces.count(face)});
    return won;
}

QJsonObject bauCuaVi(const QList<qint32>& faces)
{
    QJsonArray dice;
    qint32 points = 0;
    for (const qint32 face : faces)
        dice.append(face), points += face;
    return {{QStringLiteral("faces"), dice}, {QStringLiteral("point"), points}};
}
}  // namespace

const DealerRules::Game BauCuaRules::game{3, 1, 6, bauCuaWins, bauCuaVi};
