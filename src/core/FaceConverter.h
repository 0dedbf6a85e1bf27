#pragma once
#include "CardRecords.h"

/// A card as a history line shows it: its rank's letter or number and its suit's sign.
class FaceConverter {
public:
    /// "A", "J", "Q", "K" or the number, then ♠ ♣ ♦ ♥ for the suits counted 1 to 4 (none for others).
    static QString ToString(const CardData& data);
};
