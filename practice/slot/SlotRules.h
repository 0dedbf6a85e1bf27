#pragma once
#include "Chips.h"

#include <QList>
#include <array>
#include <random>

/// The rules of the house's slot machine: five reels of three rows, twenty
/// paylines, seven symbols. A chosen line pays when three or more of its five
/// cells show one symbol, wherever they lie on it; symbol 3 pays in free
/// spins, five 1s win the room's fund. The reels are the house's own draw.
class SlotRules {
public:
    static constexpr int reels = 5, rows = 3, lines = 20, symbols = 7;
    /// Three rows of five faces, rows top to bottom.
    using Faces = std::array<std::array<qint32, reels>, rows>;
    /// Of each payline, the row it takes on each reel.
    static const std::array<std::array<qint32, reels>, lines>& paylines();

    /// What a count of one symbol on a line pays: above 0 that many times the
    /// line bet, below 0 that many free spins, `jackpot` for the room's fund.
    static constexpr qint32 jackpot = -1000;
    static qint32 bonus(qint32 count, qint32 symbol);

    struct PayLine {
        qint32 line = 0;
        qint32 face = 0;
        /// The cells that show `face`, numbered row × 5 + reel, in line order.
        QList<qint32> matched;
    };
    struct Outcome {
        QList<PayLine> payLines;
        /// What the lines pay, the fund aside; none when it would not fit.
        Chips win;
        qint32 freeSpins = 0;
        bool wonJackpot = false;
    };
    /// The lines of `chosen` that pay on `faces` at `lineBet` a line.
    static Outcome evaluate(const Faces& faces, const QList<qint32>& chosen, qint64 lineBet);

    /// Whether `chosen` is a sound choice of lines: at least one, each 1 to 20, none twice.
    static bool soundLines(const QList<qint32>& chosen);
    /// Faces drawn from reels that weigh symbols 1 to 7 as 1, 1, 2, 3, 4, 5, 6.
    static Faces draw(std::mt19937& reel);
    /// Whether every face is a symbol.
    static bool soundFaces(const Faces& faces);
};
