#pragma once
#include <QString>

/// The system clipboard, for texts the player copies (codes, account numbers).
class Clipboard {
public:
    static void setText(const QString& text);
    static QString text();
};
