#pragma once

class QQuickWindow;

/// Ends the program once `window` has put its first frame on screen, saying
/// "frame" on standard output so that whoever started it can take the time.
void quitOnFirstFrame(QQuickWindow& window);
