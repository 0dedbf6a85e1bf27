#pragma once
#include <QList>
#include <QString>
#include <array>
#include <optional>

/// The kinds of a roulette bet, as the spin request carries them.
struct RoulletPotType {
    enum Value : qint32 {
        ERROR = -1,
        MOT_SO = 0,
        HAI_SO = 1,
        BA_SO = 2,
        BON_SO = 3,
        SAU_SO = 4,
        HANG_12_SO = 5,
        COT_12_SO = 6,
        NHOM_12_SO = 7,
        RED = 8,
        BLACK = 9,
        EVEN = 10,
        ODD = 11,
        NUA_BAN_1 = 12,
        NUA_BAN_2 = 13,
    };
    /// The name of each kind, by value.
    static inline const std::array<QString, 14> name{
        QStringLiteral("MOT_SO"),     QStringLiteral("HAI_SO"),     QStringLiteral("BA_SO"),
        QStringLiteral("BON_SO"),     QStringLiteral("SAU_SO"),     QStringLiteral("HANG_12_SO"),
        QStringLiteral("COT_12_SO"),  QStringLiteral("NHOM_12_SO"), QStringLiteral("RED"),
        QStringLiteral("BLACK"),      QStringLiteral("EVEN"),       QStringLiteral("ODD"),
        QStringLiteral("NUA_BAN_1"),  QStringLiteral("NUA_BAN_2"),
    };
};

/// The board's three columns: numbers n with n mod 3 = 1, 2 and 0.
enum class Roullet_Col : qint32 { Col1 = 0, Col2 = 1, Col3 = 2 };
/// The three dozens: 1 to 12, 13 to 24, 25 to 36.
enum class Roullet_Group : qint32 { Group1 = 0, Group2 = 1, Group3 = 2 };

/// What a bet area of the board takes, and whether it wins on a number.
struct RoulletArea {
    /// 0 to 36 a number; the outside areas, and a split or corner that covers `numbers`.
    enum : qint32 { dozen = -1, column = -2, half = -3, colour = -4, parity = -5, split = -6 };
    qint32 numbetPot = 0;
    QList<qint32> numbers;
    Roullet_Group groupPot = Roullet_Group::Group1;
    Roullet_Col colPot = Roullet_Col::Col1;
    bool isHalfDown = false, isRedColor = false, isEvenPot = false;

    /// Won (true) or lost (false) when the wheel shows `number`; none for an area that takes nothing.
    /// Zero wins only its own number: every outside area loses.
    std::optional<bool> wins(qint32 number) const;
};

namespace RoulletBoard {
bool IsRedNumber(qint32 number);
bool IsEvenNumber(qint32 number);
/// Below 19.
bool IsHalfDownTable(qint32 number);
/// The column's twelve numbers; none for a value off the board.
QList<qint32> numbersOf(Roullet_Col col);
QList<qint32> numbersOf(Roullet_Group group);
/// The first column (dozen) that holds the number, tried in order; the first for a number in none.
Roullet_Col CheckColWin(qint32 number);
Roullet_Group CheckGroupWin(qint32 number);
}  // namespace RoulletBoard
