#pragma once
#include "Wallet.h"

#include <optional>

/// Sums and products of chip amounts that say when they would leave the
/// 64-bit range instead of wrapping: none then, and the caller keeps what it had.
namespace CheckedCoins {
inline std::optional<Coins> add(Coins a, Coins b)
{
    Coins sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return std::nullopt;
    return sum;
}

inline std::optional<Coins> multiply(Coins a, Coins b)
{
    Coins product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return std::nullopt;
    return product;
}
}  // namespace CheckedCoins
