#pragma once
#include "Chips.h"
#include <QJsonObject>
#include <QList>
#include <QRandomGenerator>

/// What a dealer game's rules say of a throw: which pots it wins, each at its
/// rate, and how the bowl tells it. Pots count from 1; a stake on a winning
/// pot gains `times` the stake, one on any other pot is lost.
namespace DealerRules {
struct Win {
    qint32 pot = 0;
    qint64 times = 0;
};

/// One game's rules, as a row of the table below.
struct Game {
    /// The coins or dice a throw shows, and the faces each can show.
    int pieces = 0;
    qint32 lowest = 0, highest = 0;
    QList<Win> (*wins)(const QList<qint32>& faces) = nullptr;
    /// The result as the end-of-match notice carries it (`vi`).
    QJsonObject (*vi)(const QList<qint32>& faces) = nullptr;
};

/// A throw: `pieces` faces from the game's range.
QList<qint32> toss(const Game& game, QRandomGenerator& dice);
/// Whether `faces` is a throw the game can show.
bool fits(const Game& game, const QList<qint32>& faces);
/// The stake's change on `pot`: `times` the stake on a winning pot (`lucky` times more on the lucky one), else its loss.
/// None when that would not fit.
Chips due(const Game& game, const QList<qint32>& faces, qint32 pot, qint64 stake, qint32 luckyPot = 0, qint64 lucky = 1);
}  // namespace DealerRules
