#pragma once
#include "DealerRules.h"

/// The dealer's Tài Xỉu: three dice; 11 to 18 points is Tài, else Xỉu, each 1:1.
/// Its bets name the pots from 0 (Xỉu 0, Tài 1); here they count from 1.
namespace TaiXiuRules {
constexpr qint32 xiu = 1, tai = 2;
qint32 winner(const QList<qint32>& faces);
extern const DealerRules::Game game;
}  // namespace TaiXiuRules
