#pragma once
#include "Chips.h"

#include <QRandomGenerator>
#include <QString>
#include <array>
#include <optional>

/// What a super-jackpot ticket's three dice win at its level: three 6s the
/// level's fund, another triple 20 times the level, a pair twice it, else
/// nothing. Each play adds the level to the fund, and a fund won is seeded
/// again at 10.000 times the level.
namespace JackpotRules {
using Faces = std::array<qint32, 3>;
enum class Win { Nothing, Pair, Triple, Jackpot };

inline constexpr qint64 pairTimes = 2, tripleTimes = 20, seedTimes = 10'000;

/// Whether each face is 1 to 6.
bool sound(const Faces& faces);
Win winOf(const Faces& faces);
/// What the faces pay at `level` from the house, or none for the fund (a jackpot), whose amount the book holds.
Chips housePay(Win win, qint64 level);
/// The level's fund when it is opened or won.
Chips seedOf(qint64 level);
/// "2,5,6".
QString text(const Faces& faces);
std::optional<Faces> throwOf(const QString& text);
Faces roll(QRandomGenerator& dice);
}  // namespace JackpotRules
