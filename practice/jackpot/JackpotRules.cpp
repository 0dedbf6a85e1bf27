/*
 * Judges three dice, prices what they win and converts a throw to and from text. The functions are
 * pure apart from roll(), which draws from the generator it is given.
 */
#include "JackpotRules.h"

#include <QStringList>
#include <algorithm>

bool JackpotRules::sound(const Faces& faces)
{
    return std::ranges::all_of(faces, [](qint32 face) { return face >= 1 && face <= 6; });
}

JackpotRules::Win JackpotRules::winOf(const Faces& faces)
{
    // Triples are sorted out first, since the pair test below would also accept them.
    if (faces[0] == faces[1] && faces[1] == faces[2])
        return faces[0] == 6 ? Win::Jackpot : Win::Triple;
    if (faces[0] == faces[1] || faces[1] == faces[2] || faces[0] == faces[2])
        return Win::Pair;
    return Win::Nothing;
}

Chips JackpotRules::housePay(Win win, qint64 level)
{
    switch (win) {
    case Win::Pair: return Chips(level) * pairTimes;
    case Win::Triple: return Chips(level) * tripleTimes;
    case Win::Nothing:
    // A jackpot pays 0 here because its amount is the fund, which the caller adds itself.
    case Win::Jackpot: break;
    }
    return Chips(0);
}

Chips JackpotRules::seedOf(qint64 level) { return Chips(level) * seedTimes; }

QString JackpotRules::text(const Faces& faces)
{
    return QStringLiteral("%1,%2,%3").arg(faces[0]).arg(faces[1]).arg(faces[2]);
}

std::optional<JackpotRules::Faces> JackpotRules::throwOf(const QString& text)
{
    const QStringList words = text.split(QLatin1Char(','));
    // Spaces around a face are allowed: "2, 5,6" is read, while "2,5" and "2,5,7" give none.
    if (words.size() != 3)
        return std::nullopt;
    Faces faces{};
    for (int die = 0; die < 3; ++die) {
        bool ok = false;
        faces[die] = words[die].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return sound(faces) ? std::optional(faces) : std::nullopt;
}

JackpotRules::Faces JackpotRules::roll(QRandomGenerator& dice)
{
    // bounded() excludes its upper end, so 7 is needed to throw a 6.
    return {qint32(dice.bounded(1, 7)), qint32(dice.bounded(1, 7)), qint32(dice.bounded(1, 7))};
}
