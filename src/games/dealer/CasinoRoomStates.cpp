#include "CasinoRoomStates.h"

#include "dealer/CasinoButtonRules.h"

#include <algorithm>
#include <array>

namespace CasinoRoomStates {
namespace {
using New = CasinoButtonRules::CASINOGameState;
constexpr Seconds now{0}, aSecond{1};

// The board of a deal: cleared, the bowl shaking, every own-bet label shown, the Bầu Cua bowl played.
constexpr quint16 deal = resetBoard | startShake | showAllPots | shakeBauCuaBowl;

constexpr std::array<Row, 18> table{{
    // The old tables: the deal has no countdown, bets open for 20 s, the lucky pot lands while they wait.
    {Numbering::old, DEAL, deal, nullptr, now, Count::zero, 0},
    {Numbering::old, BET, stopShake, "Nhà cái bắt đầu nhận cược", now, Count::serverOr, 20},
    {Numbering::old, WAIT, luckyRun, "Nhà cái kết thúc nhận cược", now, Count::server, 0},
    {Numbering::old, END, luckyAtOnce | openBowl | hideToggles, nullptr, now, Count::server, 0},
    {Numbering::old, CALCULATE, resetLater | closeBowl | hideToggles, nullptr, now, Count::serverOr, 5},
    // The dealer's Tài Xỉu takes bets while it deals, and closes them in the next state.
    {Numbering::oldTaiXiu, DEAL, deal, "Nhà cái bắt đầu nhận cược", now, Count::server, 0},
    {Numbering::oldTaiXiu, BET, stopShake, "Nhà cái ngừng nhận cược", now, Count::serverOr, 20},
    {Numbering::oldTaiXiu, WAIT, luckyRun, "Nhà cái kết thúc nhận cược", now, Count::server, 0},
    {Numbering::oldTaiXiu, END, luckyAtOnce | openBowl | hideToggles, nullptr, now, Count::server, 0},
    {Numbering::oldTaiXiu, CALCULATE, resetLater | closeBowl | hideToggles, nullptr, now, Count::serverOr, 5},
    // The new tables: players sit, the dealer sells pots and the others buy them before the bowl opens.
    {Numbering::newer, New::STOP, none, ": Vui lòng đợi đủ người chơi", aSecond, Count::zero, 0},
    {Numbering::newer, New::WAIT, none, ": Ván mới sắp bắt đầu", aSecond, Count::server, 0},
    {Numbering::newer, New::DEAL, resetBoard | startShake, nullptr, now, Count::zero, 0},
    {Numbering::newer, New::BET, stopShake, ": Nhà cái bắt đầu nhận cược", now, Count::serverOr, 20},
    {Numbering::newer, New::STOP_SET_BET, none, ": Chờ nhà cái cân cửa", now, Count::serverOr, 5},
    {Numbering::newer, New::BUY_POT, none, ": Chờ người chơi mua cửa", now, Count::serverOr, 10},
    {Numbering::newer, New::END, openBowl | hideToggles, nullptr, now, Count::server, 0},
    {Numbering::newer, New::CALCULATE, resetLater | closeBowl | hideToggles, nullptr, now, Count::serverOr, 5},
}};
}  // namespace

std::span<const Row> rows() { return table; }

const Row* find(Numbering numbering, qint32 state)
{
    const auto row = std::find_if(table.begin(), table.end(),
                                  [&](const Row& r) { return r.numbering == numbering && r.state == state; });
    return row == table.end() ? nullptr : &*row;
}

qint32 countdown(const Row& row, qint32 server)
{
    switch (row.count) {
    case Count::zero: return 0;
    case Count::server: return server;
    case Count::serverOr: return server == 0 ? row.fallback : server;
    }
    return server;
}
}  // namespace CasinoRoomStates
