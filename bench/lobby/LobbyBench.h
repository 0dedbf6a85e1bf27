#pragma once
#include <QString>

/// A tab switch of the lobby screen rebuilding 24 animated tiles, beside the
/// same with bare pictures, as a ratio; measured in a program of its own.
void runLobbyBench(const QString& programDir);
