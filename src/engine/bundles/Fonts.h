#pragma once
#include <QStringList>

/// The game's type, built into the program: Vollkorn Black for display, Roboto
/// Medium and Bold for text and numbers. The app loads it once at start, before
/// the first scene.
class Fonts {
public:
    static constexpr auto display = "Vollkorn";
    static constexpr auto text = "Roboto";

    /// Registers every built-in font; the families now available. Safe to call again.
    static QStringList load();
};
