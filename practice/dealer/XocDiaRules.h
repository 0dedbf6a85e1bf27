#pragma once
#include "DealerRules.h"

/// Xóc Đĩa: four coins, face 1 red. With k reds, Chẵn (1) wins on an even k and
/// Lẻ (2) on an odd one, each 1:1; the side pots 3T1Đ (k 1) and 3Đ1T (k 3) pay
/// 1:3, 4T (k 0) and 4Đ (k 4) 1:12; two of each colour win no side pot.
namespace XocDiaRules {
constexpr qint32 chan = 1, le = 2, fourRed = 3, fourWhite = 4, oneRed = 5, threeRed = 6;
/// The side pot that k reds win, 0 for none.
qint32 sidePot(int reds);
extern const DealerRules::Game game;
}  // namespace XocDiaRules
