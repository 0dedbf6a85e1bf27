#pragma once
#include "CardRecords.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

/// What the tables of the games where the first out of cards wins (Tiến Lên
/// and Sâm) show of a play and of an end. Both run one end loop; what differs
/// between them is this data, never a switch on the game.
namespace SheddingEnd {
/// Where a floating text goes.
enum class Place {
    /// The table's centre.
    Centre,
    /// The seat's card area.
    Cards,
    /// 1.5 to the right of the seat's card area.
    BesideCards,
    /// 0.75 below the seat's avatar.
    BelowAvatar,
};

struct Float {
    QString text;
    Place place = Place::Cards;
    /// White when set, black otherwise.
    bool active = false;
    bool operator==(const Float&) const = default;
};

/// A second text the own player gets beside his first.
enum class Second {
    None,
    /// With a gain: the word and the amount at the centre, in white, then the coin rain.
    GainAtCentreWithRain,
    /// With a loss: the word and the amount at his cards, in black.
    LossAtCards,
};

/// The texts of a player with a change, at one kind of end.
struct Words {
    qint32 specialty = 0;
    /// Shown only when the end's reason is 0.
    bool onlyWithoutReason = false;
    QString gain;
    QString loss;
    Second second = Second::None;
    /// The second text's word.
    QString secondWord;
};

/// How one game shows its ends.
struct Style {
    /// The room stops when fewer users than this are listed; else it waits for the next match.
    qsizetype fewestToWait = 1;
    /// A player with a change at an end of a specialty listed here gets its words.
    QList<Words> words;
    /// The loss word a player gets at this reason, beside his cards, when no words apply.
    std::optional<qint32> besideCardsReason;
    /// Whoever has no words and a change gets the amount under his avatar.
    bool amountForTheRest = false;
};

/// One user's part of an end.
struct Seat {
    bool seated = false;
    bool own = false;
    bool isPlayer = false;
    qint64 chipChange = 0;
};

/// What floats for one user, and whether the coins rain for him.
struct Shown {
    QList<Float> floats;
    bool coinRain = false;
};

/// The money text of a change: empty for none, else the signed amount and the money's name.
QString money(qint64 chipChange, const QString& moneyName);
Shown shown(const Style& style, qint32 reason, qint32 specialty, const Seat& seat, const QString& moneyName);
/// Whether the room stops after an end listing `listed` users; else it waits.
inline bool stops(const Style& style, qsizetype listed) { return listed < style.fewestToWait; }

/// A word called over a play that follows another: the first test that the cards pass.
struct Call {
    bool (*test)(const QList<CardData>& cards);
    QString text;
};
/// The call for `cards`, or none.
std::optional<QString> callFor(const QList<Call>& calls, const QList<CardData>& cards);
}  // namespace SheddingEnd
