#pragma once
#include <QtGlobal>
#include <optional>
#include <span>

/// Which of a dealer table's buttons show in each room state, for the dealer
/// and for everyone else: one row of the table a state and a role.
namespace CasinoButtonRules {
/// What a row does to one button: leaves it, hides it, shows it, or shows it only while nobody deals.
enum class Switch : quint8 { keep, hide, show, showIfFree };
/// What a row does to the pots' sell and buy toggles.
enum class SellToggles : quint8 { keep, showAllOff, hideAll };
/// Whose row it is: the dealer, the others, or the same split with the dealer of a Tài Xỉu table among the others.
enum class Who : quint8 { dealer, notDealer, dealerOutsideTaiXiu, everybodyElse };

struct Buttons {
    Switch cancelBet, giveUpDealer, takeAllPots, becomeDealer, seat, betChips;
    SellToggles sellToggles = SellToggles::keep;
    /// The sit and stand toggle follows whether the player sits.
    bool setSeatToggle = false;
};

struct Row {
    qint32 firstState, lastState;
    Who who;
    Buttons buttons;
};

/// The room states, in every dealer game's numbering.
enum CASINOGameState : qint32 { STOP = -1, WAIT = 0, DEAL = 1, BET = 2, STOP_SET_BET = 3, BUY_POT = 4, END = 5, CALCULATE = 6 };

std::span<const Row> rows();
/// The row for a state and role; none for a state outside the table.
const Buttons* find(qint32 state, bool dealer, bool taiXiu);
/// A switch resolved for a table with or without a dealer: none leaves the button as it is.
std::optional<bool> shown(Switch change, bool tableIsFree);
/// The old tables watch only the cancel button: shown while waiting and dealing.
bool oldVersionCancelShown(qint32 state);
}  // namespace CasinoButtonRules
