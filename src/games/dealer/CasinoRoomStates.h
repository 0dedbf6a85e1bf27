#pragma once
#include "Clock.h"

#include <QtGlobal>
#include <optional>
#include <span>

/// What each room state of a dealer table does to the board, the bowl, the
/// toggles and the countdown, one row a numbering and a state. The old tables
/// (Xóc Đĩa and Bầu Cua 19 and 20) and the dealer's Tài Xỉu (33) count their
/// states from the deal; the new tables (28 and 29) from the wait for players.
namespace CasinoRoomStates {
/// The states of the old numbering; the new one is CasinoButtonRules::CASINOGameState.
enum CASINOGameStateOld : qint32 { DEAL = 0, BET = 1, WAIT = 2, END = 3, CALCULATE = 4 };

enum class Numbering : quint8 { old, oldTaiXiu, newer };

/// What a state does on the board, as flags.
enum Action : quint16 {
    none = 0,
    resetBoard = 1 << 0,
    resetLater = 1 << 1,
    startShake = 1 << 2,
    stopShake = 1 << 3,
    showAllPots = 1 << 4,
    shakeBauCuaBowl = 1 << 5,
    openBowl = 1 << 6,
    closeBowl = 1 << 7,
    hideToggles = 1 << 8,
    luckyRun = 1 << 9,   // the lucky multiplier after its flashing run, when the room has one
    luckyAtOnce = 1 << 10,
};

/// The countdown a state shows: none, the server's, or the server's with a stand-in for its 0.
enum class Count : quint8 { zero, server, serverOr };

struct Row {
    Numbering numbering;
    qint32 state;
    quint16 actions;
    /// The state's toast, or none; the new numbering puts the lobby's name before it.
    const char* toast;
    Seconds toastDelay;
    Count count;
    qint32 fallback;
};

std::span<const Row> rows();
/// The row of a state in a numbering; none for a state the numbering lacks.
const Row* find(Numbering numbering, qint32 state);
/// The countdown a row shows for the server's value.
qint32 countdown(const Row& row, qint32 server);
/// The board's reset after the settling state begins.
inline constexpr Seconds resetAfterSettling{2.5};
}  // namespace CasinoRoomStates
