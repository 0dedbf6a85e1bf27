#include "SlotLine.h"

namespace {
/// Of each line, the row it takes on reels 1 to 5.
constexpr std::array<std::array<qint32, SlotLine::reels>, SlotLine::lineCount> rowsOfLines{{
    {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1},
    {0, 0, 1, 0, 0}, {2, 2, 1, 2, 2}, {0, 2, 0, 2, 0}, {2, 0, 2, 0, 2}, {1, 0, 2, 0, 1},
    {2, 1, 0, 1, 2}, {0, 1, 2, 1, 0}, {1, 2, 1, 0, 1}, {1, 0, 1, 2, 1}, {2, 1, 1, 1, 2},
    {0, 1, 1, 1, 0}, {1, 2, 2, 2, 1}, {1, 0, 0, 0, 1}, {2, 2, 1, 0, 0}, {0, 0, 1, 2, 2},
}};

std::array<SlotLine::Line, SlotLine::lineCount> makeLines()
{
    std::array<SlotLine::Line, SlotLine::lineCount> lines;
    for (int line = 0; line < SlotLine::lineCount; ++line)
        for (int reel = 0; reel < SlotLine::reels; ++reel)
            lines[line][reel] = Point(rowsOfLines[line][reel], reel);
    return lines;
}
}  // namespace

const SlotLine::Line& SlotLine::GetLine(int num)
{
    static const std::array<Line, lineCount> lines = makeLines();
    return num >= 1 && num < lineCount ? lines[num - 1] : lines[lineCount - 1];
}
