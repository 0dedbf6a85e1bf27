/*
 * Holds the button table and looks rows up in it. find() picks the row by state and role, and
 * shown() then turns each of its switches into show, hide or no change, given whether the table
 * has a dealer.
 */
#include "CasinoButtonRules.h"

#include <array>

namespace CasinoButtonRules {
namespace {
constexpr Switch k = Switch::keep, h = Switch::hide, s = Switch::show, f = Switch::showIfFree;

//                                                   cancel give-up take-all become seat chips
constexpr std::array table{
    Row{STOP, WAIT, Who::dealerOutsideTaiXiu, {h, s, h, h, h, h}},
    Row{STOP, WAIT, Who::everybodyElse, {h, h, h, f, s, s, SellToggles::keep, true}},
    Row{DEAL, DEAL, Who::dealer, {h, h, h, h, h, k}},
    Row{DEAL, DEAL, Who::notDealer, {k, h, h, h, h, s}},
    Row{BET, BET, Who::dealer, {h, h, h, h, h, k}},
    Row{BET, BET, Who::notDealer, {s, h, h, h, h, s}},
    Row{STOP_SET_BET, STOP_SET_BET, Who::dealer, {k, h, s, h, h, k, SellToggles::showAllOff}},
    Row{STOP_SET_BET, STOP_SET_BET, Who::notDealer, {k, h, h, h, h, k, SellToggles::hideAll}},
    Row{BUY_POT, BUY_POT, Who::dealer, {k, h, h, h, h, k, SellToggles::hideAll}},
    Row{BUY_POT, BUY_POT, Who::notDealer, {k, h, h, h, h, k}},
    Row{END, END, Who::dealerOutsideTaiXiu, {h, h, h, h, k, h}},
    Row{END, END, Who::everybodyElse, {h, h, h, h, k, s}},
    Row{CALCULATE, CALCULATE, Who::dealer, {h, s, h, k, h, k}},
    Row{CALCULATE, CALCULATE, Who::notDealer, {h, h, h, f, s, s, SellToggles::keep, true}},
};

// The roles come in two complementary pairs, so one row of a state's pair fits any player. A Tài
// Xỉu dealer fails dealerOutsideTaiXiu and passes everybodyElse.
bool matches(Who who, bool dealer, bool taiXiu)
{
    switch (who) {
    case Who::dealer: return dealer;
    case Who::notDealer: return !dealer;
    case Who::dealerOutsideTaiXiu: return dealer && !taiXiu;
    case Who::everybodyElse: return !dealer || taiXiu;
    }
    return false;
}
}  // namespace

std::span<const Row> rows() { return table; }

const Buttons* find(qint32 state, bool dealer, bool taiXiu)
{
    // Both ends of the state range count. State 0 with a Tài Xỉu dealer passes over the first row
    // and takes the second, where becomeDealer is showIfFree. A new row must not overlap an
    // earlier one, since the first match wins.
    for (const Row& row : table)
        if (state >= row.firstState && state <= row.lastState && matches(row.who, dealer, taiXiu))
            return &row.buttons;
    return nullptr;
}

std::optional<bool> shown(Switch change, bool tableIsFree)
{
    switch (change) {
    case Switch::keep: return std::nullopt;
    case Switch::hide: return false;
    case Switch::show: return true;
    case Switch::showIfFree: return tableIsFree;
    }
    // Reached only by a value outside the enum, which then leaves the button alone.
    return std::nullopt;
}

bool oldVersionCancelShown(qint32 state) { return state == WAIT || state == DEAL; }
}  // namespace CasinoButtonRules
