/*
 * Decides what floats at a seat when a match ends and which word is called over a play, from data
 * the caller passes in. It touches no table or seat: it returns texts with a place and a colour
 * flag, and the caller puts them on screen. It keeps no state between calls.
 */
#include "SheddingEnd.h"

#include "Ultility.h"

#include <QLatin1Char>
#include <algorithm>

namespace SheddingEnd {
QString money(qint64 chipChange, const QString& moneyName)
{
    if (chipChange == 0)
        return {};
    return Ultility::ChangeText(chipChange, moneyName);
}

Shown shown(const Style& style, qint32 reason, qint32 specialty, const Seat& seat, const QString& moneyName)
{
    Shown result;
    if (!seat.seated || seat.chipChange == 0)
        return result;
    const bool gain = seat.chipChange > 0;
    const QString amount = money(seat.chipChange, moneyName);
    // The first fitting entry wins, so list order matters. With specialty 0 and reason 2, an entry
    // marked onlyWithoutReason is passed over and the branches below decide.
    const auto words = std::find_if(style.words.begin(), style.words.end(), [&](const Words& entry) {
        return entry.specialty == specialty && (!entry.onlyWithoutReason || reason == 0);
    });
    if (seat.isPlayer && words != style.words.end()) {
        const QString& word = gain ? words->gain : words->loss;
        result.floats.append({word + QLatin1Char(' ') + amount, Place::Cards, gain});
        if (seat.own && gain && words->second == Second::GainAtCentreWithRain) {
            result.floats.append({words->secondWord + QLatin1Char(' ') + amount, Place::Centre, true});
            result.coinRain = true;
        }
        if (seat.own && !gain && words->second == Second::LossAtCards)
            result.floats.append({words->secondWord + QLatin1Char(' ') + amount, Place::Cards, false});
    } else if (seat.isPlayer && !gain && style.besideCardsReason == reason) {
        // An empty besideCardsReason equals no reason, so a style that leaves it unset never gets
        // here.
        result.floats.append({QStringLiteral("Thua ") + amount, Place::BesideCards, false});
    } else if (style.amountForTheRest) {
        result.floats.append({amount, Place::BelowAvatar, gain});
    }
    return result;
}

std::optional<QString> callFor(const QList<Call>& calls, const QList<CardData>& cards)
{
    for (const Call& call : calls)
        if (call.test(cards))
            return call.text;
    return std::nullopt;
}
}  // namespace SheddingEnd
