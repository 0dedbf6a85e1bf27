/*
 * Builds the requests of the floating mini games, the slots, the roulette, the fruit slot and the
 * lottery. The mini game rows have no code of their own: the game the caller names is passed as an
 * override and becomes the request code, while the operation travels in the payload. The remaining
 * builders rely on their row for the code and send a type number or a ready record. Values given
 * as a list are matched to the row's keys by position.
 */
#include "BuildWarpHelper.h"

#include "RequestTable.h"
#include "records/RequestRecords.h"
#include "records/MiniGameRecords.h"
#include "records/TableRecords.h"

using R = Request;

namespace {
/// One pot of the fruit slot's spin.
struct XengPotBet {
    // Fields travel under these names and in this order, so renaming or reordering them changes
    // the payload.
    qint32 pot = 0;
    qint64 bet = 0;
    RECORD_FIELDS(pot, bet)
};

// Names the game for one call, which lets a single row serve every mini game. The overload below
// takes a LobbyId and uses its number.
RequestTable::Overrides game(qint32 id) { return {.game = id}; }
RequestTable::Overrides game(LobbyId id) { return game(static_cast<qint32>(id)); }

// The payload carries the operation as a plain number, hence the cast from the enum.
constexpr qint32 op(MINIGAME operation) { return static_cast<qint32>(operation); }
}  // namespace

void BuildWarpHelper::MINI_Sub(LobbyId id, qint64 bet, qint32 chipType, const Action& onTimeOut)
{
    RequestTable::send(R::MINI_Sub, {bet, chipType, op(MINIGAME::SUBSCRIBE_ROOM)}, onTimeOut, game(id));
}

void BuildWarpHelper::MINI_UnSub(LobbyId id, const Action& onTimeOut)
{
    RequestTable::send(R::MINI_UnSub, {op(MINIGAME::UNSUBSCRIBE_ROOM)}, onTimeOut, game(id));
}

void BuildWarpHelper::MINI_StartMatch(LobbyId id, const Action& onTimeOut, bool isNew)
{
    // When isNew is false the value is empty and not false, so the flag is left out of the
    // payload. The empty slot still holds its position in the list.
    const std::optional<FieldValue> fresh = isNew ? std::optional<FieldValue>(true) : std::nullopt;
    RequestTable::send(R::MINI_StartMatch, {op(MINIGAME::START_MATCH), fresh}, onTimeOut, game(id));
}

void BuildWarpHelper::MINI_ContinueMatch(LobbyId id, bool isHigh, qint32 multiple, const Action& onTimeOut)
{
    // A multiple of 3 is sent as 3, while 0 becomes an empty value and its key is omitted.
    const std::optional<FieldValue> times = multiple != 0 ? std::optional<FieldValue>(multiple) : std::nullopt;
    // Uses the same operation as MINI_StartMatch; the higher or lower choice in the payload sets
    // the two apart.
    RequestTable::send(R::MINI_ContinueMatch, {op(MINIGAME::START_MATCH), isHigh, times}, onTimeOut, game(id));
}

void BuildWarpHelper::MINI_EndMatch(LobbyId id, const Action& onTimeOut, bool)
{
    RequestTable::send(R::MINI_EndMatch, {op(MINIGAME::CAOTHAP_END_MATCH)}, onTimeOut, game(id));
}

void BuildWarpHelper::MINI_GetUserHis(qint32 id, const Action& onTimeOut)
{
    RequestTable::send(R::MINI_GetUserHis, {op(MINIGAME::GET_USER_HISTORY)}, onTimeOut, game(id));
}

void BuildWarpHelper::MINI_GetJackpotHis(qint32 id, const Action& onTimeOut)
{
    RequestTable::send(R::MINI_GetJackpotHis, {op(MINIGAME::GET_JACKPOT_HISTORY)}, onTimeOut, game(id));
}

void BuildWarpHelper::MINI_GetHistoryEnema(qint32 id, const Action& onTimeOut)
{
    RequestTable::send(R::MINI_GetHistoryEnema, {op(MINIGAME::HISTORY_SOICAU_TAIXIU)}, onTimeOut, game(id));
}

void BuildWarpHelper::SLOT_Spin(qint64 deal, const QList<qint32>& lines, const Action& onTimeOut)
{
    // A deal outside the 32-bit range ends the call: no spin is sent and onTimeOut is not
    // registered.
    if (const std::optional<qint32> stake = RequestTable::fit<qint32>(R::SLOT_Spin, deal))
        RequestTable::send(R::SLOT_Spin, SlotRequest{.type = 202, .deal = *stake, .line = lines}, onTimeOut);
}

void BuildWarpHelper::SLOT_GetSlotHistory(const Action& onTimeOut)
{
    RequestTable::send(R::SLOT_GetSlotHistory, roomRequest{.type = 221}, onTimeOut);
}

void BuildWarpHelper::SLOT_GetUserHistory(const Action& onTimeOut)
{
    RequestTable::send(R::SLOT_GetUserHistory, roomRequest{.type = 222}, onTimeOut);
}

void BuildWarpHelper::SLOT_GetRoomResult(const Action& onTimeOut)
{
    // Type 221 is also what SLOT_GetSlotHistory sends, so only the row distinguishes the two
    // requests.
    RequestTable::send(R::SLOT_GetRoomResult, roomRequest{.type = 221}, onTimeOut);
}

void BuildWarpHelper::ROULLET_Spin(const QList<PotBet>& bets, const Action& onTimeOut)
{
    // The deal is fixed at 1 here; the stakes are in the list of bets.
    RequestTable::send(R::ROULLET_Spin, RoulletRequest{.type = 202, .deal = 1, .bets = bets}, onTimeOut);
}

void BuildWarpHelper::LOTTERY_SetBet(const lotteryBetRequest& request, const Action& onTimeOut)
{
    // The caller fills the whole record, type included if it has one; nothing is added here.
    RequestTable::send(R::LOTTERY_SetBet, request, onTimeOut);
}

void BuildWarpHelper::XENG_Spin(const std::array<qint64, 8>& bets, const Action& onTimeOut)
{
    QList<XengPotBet> pots;
    // Pots count from 1 while the array counts from 0: bets[0] goes to pot 1 and bets[7] to pot 8.
    // Pots without a bet are sent too, with a bet of 0, so the list has eight entries on every
    // spin.
    for (std::size_t i = 0; i < bets.size(); ++i)
        pots << XengPotBet{.pot = static_cast<qint32>(i) + 1, .bet = bets[i]};
    RequestTable::send(R::XENG_Spin, {RequestTable::records(pots), 202}, onTimeOut);
}

void BuildWarpHelper::XENG_ReceiveMoney(const Action& onTimeOut)
{
    RequestTable::send(R::XENG_ReceiveMoney, {231}, onTimeOut);
}

void BuildWarpHelper::XENG_BetTaiXiu(qint64 bet, bool isTai, const Action& onTimeOut)
{
    // Order matters: the bet, then the side, true for Tài, then the type.
    RequestTable::send(R::XENG_BetTaiXiu, {bet, isTai, 232}, onTimeOut);
}
