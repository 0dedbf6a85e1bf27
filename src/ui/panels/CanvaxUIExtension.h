#pragma once

class Label;
class Picture;

/// Colour helpers for the UI's graphics.
class CanvaxUIExtension {
public:
    /// Replaces the alpha of the graphic's colour, keeping red, green and blue.
    static void SetAlpha(Picture* graphic, float alpha);
    static void SetAlpha(Label* graphic, float alpha);
};
