/*
 * Judges three dice by their sum and describes the throw for the notices. Both functions take the
 * winner from winner(), so the pot that is paid and the result that is shown agree.
 */
#include "TaiXiuRules.h"

#include <QJsonArray>
#include <numeric>

namespace {
QList<DealerRules::Win> taiXiuWins(const QList<qint32>& faces) { return {{TaiXiuRules::winner(faces), 1}}; }

QJsonObject taiXiuVi(const QList<qint32>& faces)
{
    QJsonArray dice;
    for (const qint32 face : faces)
        dice.append(face);
    const qint32 won = TaiXiuRules::winner(faces);
    // The results by the bets' pots, from 0: 1 for the winner.
    return {{QStringLiteral("faces"), dice},
            {QStringLiteral("point"), std::accumulate(faces.begin(), faces.end(), 0)},
            {QStringLiteral("results"), QJsonArray{won == TaiXiuRules::xiu ? 1 : 0, won == TaiXiuRules::tai ? 1 : 0}},
            {QStringLiteral("mainPot"), won},
            {QStringLiteral("smallPot"), 0}};
}
}  // namespace

qint32 TaiXiuRules::winner(const QList<qint32>& faces)
{
    // 5, 4 and 2 make 11, so Tài wins; 4, 4 and 2 make 10, so Xỉu wins and the results read 1, 0.
    return std::accumulate(faces.begin(), faces.end(), 0) >= 11 ? tai : xiu;
}

const DealerRules::Game TaiXiuRules::game{3, 1, 6, taiXiuWins, taiXiuVi};
