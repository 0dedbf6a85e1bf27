#pragma once
#include "CasinoGameManager.h"

#include <optional>

/// What the three dealer games share at the end of a match: the base step,
/// the bowl's countdown put out, and the result record read from the notice.
namespace DealerEnd {
/// The end-of-match record with its result; none when it does not decode or has no result.
std::optional<CasinoTurnData> result(const QByteArray& payLoadBytes);
}  // namespace DealerEnd
