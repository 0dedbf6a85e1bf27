#pragma once
#include <QByteArray>

class QQuickWindow;

/// What the start-up programs say on standard output, one line a step, so
/// that whoever started them takes the time each line arrives.
namespace StartMarks {
/// "mark NAME", at once, then the peak and resident memory by then
/// ("memory-at NAME PEAK_KIB RSS_KIB").
void say(const char* name);
/// Says "mark first-frame" once `window` has put its first frame on screen.
void onFirstFrame(QQuickWindow& window);
/// Says the peak and resident memory ("memory NAME PEAK_KIB RSS_KIB") now and
/// again `settleMs` later, as NAME and NAME+3s, then ends the program. The
/// first time it also says where the resident pages lie, a line a part
/// ("memory-part PART KIB").
void measureMemoryAndQuit(const char* name, int settleMs = 3000);
}  // namespace StartMarks
