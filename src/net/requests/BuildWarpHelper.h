#pragma once
#include "Enums.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <memory>

struct CardData;
struct PHOM_TurnData;
struct PotBet;
struct Room;
struct lotteryBetRequest;

/// The builders of what a player does at a table, in a slot or roulette, in
/// the lottery and in the floating mini games. Every one waits under the name
/// of the notification or per-game code that answers it and takes the
/// caller's time-out action, which tells the player. Bets are 64-bit; one
/// beyond the field the server reads is refused with a warning, unsent.
class BuildWarpHelper {
public:
    using Action = std::function<void()>;

    BuildWarpHelper() = delete;

    // Leaving a table and asking for its state

    /// During a match this only registers, or cancels, leaving when the hand ends.
    static void LeaveRoom(const Action& onTimeOut);
    static void GetRoomInfo(const Room& room, const Action& onTimeOut);

    // Card tables

    static void StartRequest(const Action& onTimeOut);
    static void ReadyRequest(bool ready, const Action& onTimeOut);
    static void TLMN_PassTurnRequest(const Action& onTimeOut);
    static void TLMN_SubmitTurnRequest(const QList<CardData>& cards, const Action& onTimeOut);
    /// A line or a quick chat at the table; type 2 is an emoticon from `pack`.
    static void SendChat(qint32 roomId, const QString& message, qint32 type, const QString& pack,
                         const Action& onTimeOut);
    /// The world chat: type 1 opens it, type 0 sends a line.
    static void SendChat(qint32 type, const QString& message, const Action& onTimeOut);
    static void SAM_CancelOrRequestTurn(bool isRequest, const Action& onTimeOut);
    /// The three rows of an arrangement, in the caller's order.
    static void MAUBINH_SubmitSuite(const QList<QList<CardData>>& rows, const Action& onTimeOut);
    static void MAUBINH_CancelSubmitSuite(const Action& onTimeOut);
    /// 208 draws a card, 209 takes the discard.
    static void PHOM_GetOrTakeCard(qint32 type, const Action& onTimeOut);
    /// With no turn only the check goes: whether any card can still be attached.
    static void PHOM_AttachCardToSuite(const std::shared_ptr<PHOM_TurnData>& turnData, const Action& onTimeOut,
                                       bool check);
    static void PHOM_SubmitSuite(const QList<QList<CardData>>& melds, const Action& onTimeOut);
    static void BACAY_SetBet(qint64 bet, const Action& onTimeOut);
    static void LIENG_UserRaise(qint64 bet, const Action& onTimeOut);
    static void LIENG_UserCall(const Action& onTimeOut);
    static void LIENG_UserFold(const Action& onTimeOut);
    static void XIDACH_CheckUserCard(qint32 userId, const Action& onTimeOut);
    static void XIDACH_SubmitTurn(const Action& onTimeOut);
    static void BACAY_SubmitTurnRequest(const QList<CardData>& cards, const Action& onTimeOut);

    // Dealer tables

    static void CASINO_SetBet(qint32 pot, qint64 bet, const Action& onTimeOut);
    /// A bet of dealer Tài Xỉu, which its own code answers.
    static void CASINO_SetBetTX(qint32 pot, qint64 bet, const Action& onTimeOut);
    static void CASINO_ClearBet(const Action& onTimeOut);
    static void CASINO_GetPlayerInRoom(const Action& onTimeOut);
    static void CASINO_GetOwner(const Action& onTimeOut);
    static void CASINO_PassOwner(const Action& onTimeOut);
    static void CASINO_HandleAll(const Action& onTimeOut);
    static void CASINO_SellPot(qint32 pot, const Action& onTimeOut);
    static void CASINO_BuyPot(qint32 pot, const Action& onTimeOut);
    static void CASINO_StandOrSit(bool stand, const Action& onTimeOut);

    // Floating mini games: the game is the request code

    static void MINI_Sub(LobbyId game, qint64 bet, qint32 chipType, const Action& onTimeOut);
    static void MINI_UnSub(LobbyId game, const Action& onTimeOut);
    static void MINI_StartMatch(LobbyId game, const Action& onTimeOut, bool isNew);
    /// Trên Dưới's higher or lower; a multiple of 0 is not sent.
    static void MINI_ContinueMatch(LobbyId game, bool isHigh, qint32 multiple, const Action& onTimeOut);
    static void MINI_EndMatch(LobbyId game, const Action& onTimeOut, bool isNew);
    static void MINI_GetUserHis(qint32 game, const Action& onTimeOut);
    static void MINI_GetJackpotHis(qint32 game, const Action& onTimeOut);
    static void MINI_GetHistoryEnema(qint32 game, const Action& onTimeOut);

    // Slots, the roulette, the fruit slot and the lottery

    static void SLOT_Spin(qint64 deal, const QList<qint32>& lines, const Action& onTimeOut);
    static void SLOT_GetSlotHistory(const Action& onTimeOut);
    static void SLOT_GetUserHistory(const Action& onTimeOut);
    static void SLOT_GetRoomResult(const Action& onTimeOut);
    static void ROULLET_Spin(const QList<PotBet>& bets, const Action& onTimeOut);
    static void LOTTERY_SetBet(const lotteryBetRequest& request, const Action& onTimeOut);
    /// The bets of the eight pots, the first pot first.
    static void XENG_Spin(const std::array<qint64, 8>& bets, const Action& onTimeOut);
    static void XENG_ReceiveMoney(const Action& onTimeOut);
    static void XENG_BetTaiXiu(qint64 bet, bool isTai, const Action& onTimeOut);
};
