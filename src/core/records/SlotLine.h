#pragma once
#include "MiniGameRecords.h"

#include <QList>
#include <array>

/// The twenty paylines of the slot machines over five reels and three rows,
/// and the symbols 1 to 7. A point's `x` is the row (0 top), its `y` the reel.
class SlotLine {
public:
    static constexpr int reels = 5, rows = 3, lineCount = 20;
    static constexpr std::array<qint32, 7> symbols{1, 2, 3, 4, 5, 6, 7};
    using Line = std::array<Point, reels>;

    /// Lines 1 to 19 by number; any other number is line 20.
    static const Line& GetLine(int num);
    /// The cell number of a point: row × 5 + reel.
    static int cellOf(const Point& point) { return point.x * reels + point.y; }
};
