#pragma once
#include <QString>

/// Frames from the loading scene to the interactive login screen and through
/// the main menu's transitions, in real time on a practice portal of its own,
/// beside a bare Qt Quick window fading a screen of the same size.
void runDrawingBench(const QString& programDir, int runs);
