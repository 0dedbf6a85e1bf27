/*
 * Checks the table that maps a game state, the player's role and the kind of game to what each
 * button does. looks() turns a row into six numbers in a fixed order, so a whole row can be
 * compared with one list; the second test reads row fields that looks() leaves out and tries
 * states that have no row.
 */
#include "dealer/CasinoButtonRules.h"

#include <gtest/gtest.h>

using namespace CasinoButtonRules;

namespace {
/// The five buttons and the chips as shown (1), hidden (0) or left (-1), at a table with nobody dealing.
std::array<int, 6> looks(qint32 state, bool dealer, bool taiXiu, bool free = true)
{
    const Buttons* row = find(state, dealer, taiXiu);
    // No button can look like -9, so a missing row fails the comparison rather than being
    // dereferenced.
    if (!row)
        return {-9, -9, -9, -9, -9, -9};
    std::array<int, 6> out{};
    // The order here is that of the expected lists below and has to change with them.
    const std::array switches{row->cancelBet, row->giveUpDealer, row->takeAllPots,
                              row->becomeDealer, row->seat, row->betChips};
    for (std::size_t i = 0; i < out.size(); ++i) {
        // free counts where a button depends on nobody dealing; an empty result means the button
        // is left as it is.
        const std::optional<bool> on = shown(switches[i], free);
        out[i] = on ? int(*on) : -1;
    }
    return out;
}
}  // namespace

TEST(CasinoButtonRules, EachStateAndRoleSwitchesTheButtonsAsTheTableSays)
{
    // With another player dealing, the WAIT row loses only its fourth button, 1 to 0. For a dealer
    // in END, the chips go from 0 to 1 when the game is Tài Xỉu.
    const struct {
        qint32 state;
        bool dealer, taiXiu, free;
        std::array<int, 6> expected;  // cancel, give up, take all, become dealer, seat, chips
    } cases[] = {
        {WAIT, false, false, true, {0, 0, 0, 1, 1, 1}},
        {WAIT, false, false, false, {0, 0, 0, 0, 1, 1}},  // another player deals
        {STOP, true, false, false, {0, 1, 0, 0, 0, 0}},
        {WAIT, true, true, false, {0, 0, 0, 0, 1, 1}},    // a Tài Xỉu owner bets like the rest
        {DEAL, false, false, true, {-1, 0, 0, 0, 0, 1}},
        {DEAL, true, false, false, {0, 0, 0, 0, 0, -1}},
        {BET, false, false, true, {1, 0, 0, 0, 0, 1}},
        {BET, true, false, false, {0, 0, 0, 0, 0, -1}},
        {STOP_SET_BET, true, false, false, {-1, 0, 1, 0, 0, -1}},
        {BUY_POT, false, false, true, {-1, 0, 0, 0, 0, -1}},
        {END, true, false, false, {0, 0, 0, 0, -1, 0}},
        {END, true, true, false, {0, 0, 0, 0, -1, 1}},
        {CALCULATE, true, false, false, {0, 1, 0, -1, 0, -1}},
        {CALCULATE, false, false, true, {0, 0, 0, 1, 1, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(looks(c.state, c.dealer, c.taiXiu, c.free), c.expected)
            << "state " << c.state << (c.dealer ? " dealer" : " player") << (c.taiXiu ? " tai xiu" : "");
}

TEST(CasinoButtonRules, TogglesSeatToggleAndStatesOffTheTable)
{
    EXPECT_EQ(find(STOP_SET_BET, true, false)->sellToggles, SellToggles::showAllOff);
    EXPECT_EQ(find(STOP_SET_BET, false, false)->sellToggles, SellToggles::hideAll);
    EXPECT_EQ(find(BUY_POT, true, false)->sellToggles, SellToggles::hideAll);
    EXPECT_EQ(find(BET, false, false)->sellToggles, SellToggles::keep);
    EXPECT_TRUE(find(WAIT, false, false)->setSeatToggle);
    EXPECT_TRUE(find(CALCULATE, false, false)->setSeatToggle);
    EXPECT_FALSE(find(BET, false, false)->setSeatToggle);
    EXPECT_EQ(find(7, false, false), nullptr) << "state 7 changes nothing";
    EXPECT_EQ(find(-2, true, false), nullptr);
    // Every state of the table has a row for each role.
    for (qint32 state = STOP; state <= CALCULATE; ++state)
        for (const bool dealer : {false, true})
            for (const bool taiXiu : {false, true})
                EXPECT_NE(find(state, dealer, taiXiu), nullptr) << state;
    // This rule runs opposite to the player's rows above, where cancel is 0 in WAIT and 1 in BET.
    EXPECT_TRUE(oldVersionCancelShown(WAIT));
    EXPECT_TRUE(oldVersionCancelShown(DEAL));
    EXPECT_FALSE(oldVersionCancelShown(BET));
}
