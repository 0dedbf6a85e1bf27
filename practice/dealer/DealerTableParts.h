#pragma once
// What the dealer table's files share: its log, its
// constants and the small helpers of its replies.
#include "DealerTable.h"
#include "PortalDice.h"
#include "PortalTables.h"

#include <QLoggingCategory>
#include <chrono>
#include <numeric>

Q_DECLARE_LOGGING_CATEGORY(lcDealerTable)

namespace DealerTableParts {
using Places = PortalPlaces;
using Player = PortalPlaces::Player;

/// The dealer seat needs this many stakes.
inline constexpr qint64 dealerStakes = 100;
/// The chips a bot picks from, as multiples of the table's stake.
inline constexpr std::array<qint64, 4> chipSteps{1, 5, 10, 20};
// The old tables' states, from the deal.
inline constexpr qint32 oldDeal = 0, oldBet = 1, oldWait = 2, oldEnd = 3, oldSettle = 4;

inline QRandomGenerator& dice() { return PortalDice::dice(); }

inline ScriptedReply refused(qint32 type, quint8 result, const char* why)
{
    return Places::reply(PortalTables::updatePeers, result,
                         {{QStringLiteral("type"), type}, {QStringLiteral("desc"), QString::fromUtf8(why)}});
}

inline ScriptedReply answered() { return {.withhold = true}; }

/// What `bets` come to; none when that would not fit.
inline Chips sum(const std::array<qint64, DealerTable::pots>& bets) { return Chips::sum(bets); }

inline std::chrono::milliseconds paced(std::chrono::milliseconds length, double pace)
{
    return std::chrono::milliseconds(static_cast<qint64>(static_cast<double>(length.count()) / pace));
}
}  // namespace DealerTableParts
