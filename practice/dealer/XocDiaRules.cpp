/*
 * Judges four coins by the number of reds alone, which picks both the main and the side pot. The
 * wins and the notice use the same sidePot(), so they name the same pots.
 */
#include "XocDiaRules.h"

#include <QJsonArray>
#include <array>

namespace {
int redsOf(const QList<qint32>& faces) { return static_cast<int>(faces.count(1)); }

QList<DealerRules::Win> xocDiaWins(const QList<qint32>& faces)
{
    using namespace XocDiaRules;
    const int reds = redsOf(faces);
    // Three reds win Lẻ at 1 and threeRed at 3; two reds win Chẵn only.
    QList<DealerRules::Win> won{{reds % 2 == 0 ? chan : le, 1}};
    if (const qint32 side = sidePot(reds); side != 0)
        won.append({side, side == fourRed || side == fourWhite ? 12 : 3});
    return won;
}

QJsonObject xocDiaVi(const QList<qint32>& faces)
{
    QJsonArray coins;
    for (const qint32 face : faces)
        coins.append(face);
    const int reds = redsOf(faces);
    return {{QStringLiteral("face"), coins},
            {QStringLiteral("mainPot"), reds % 2 == 0 ? XocDiaRules::chan : XocDiaRules::le},
            {QStringLiteral("smallPot"), XocDiaRules::sidePot(reds)}};
}
}  // namespace

qint32 XocDiaRules::sidePot(int reds)
{
    // The index is the number of reds, so the order of the entries matters.
    static constexpr std::array<qint32, 5> byReds{fourWhite, oneRed, 0, threeRed, fourRed};
    return reds >= 0 && reds < static_cast<int>(byReds.size()) ? byReds[static_cast<std::size_t>(reds)] : 0;
}

const DealerRules::Game XocDiaRules::game{4, 0, 1, xocDiaWins, xocDiaVi};
