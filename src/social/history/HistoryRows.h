#pragma once
#include "Enums.h"
#include "MiniGameRecords.h"

#include <QStringList>
#include <optional>

/// Each game's columns in the history list: its headers, and the texts of one
/// of its plays.
namespace HistoryRows {
/// The headers of each game with columns of its own.
extern const QStringList Label_MINI_SLOT, Label_LOTTERY, Label_ROULLET, Label_MINI_TAIXIU, Label_MINI_POKER,
    Label_MINI_CAOTHAP;
/// The headers of `lobby`'s list, or none for a game without columns of its own.
const QStringList* headers(LobbyId lobby);
/// The texts of `entry`, the `number`th of its reply, in `lobby`'s columns; none for a game without them.
std::optional<QStringList> row(const HistoryBase& entry, LobbyId lobby, qsizetype number);
/// The lottery's name of a bet kind.
QString lotteryKind(qint32 type);
/// The slot machines, whose rows share one format.
bool isSlotRow(LobbyId lobby);
}  // namespace HistoryRows
