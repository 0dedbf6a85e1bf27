/*
 * Builds the requests of the individual card games and the dealer tables. Most builders pair a
 * fixed type number with a row id and hand both to RequestTable::send, along with the caller's
 * time-out action. Requests go out either as a record, whose fields travel by name, or as a bare
 * list of values, which the row's keys label by position. Several games reuse a type number, so
 * the row id, not the number, tells such requests apart.
 */
#include "BuildWarpHelper.h"

#include "NetFeedback.h"
#include "RequestTable.h"
#include "WarpClient.h"
#include "codes/GameCodes.h"
#include "records/CardRecords.h"
#include "records/RequestRecords.h"

using R = Request;

namespace {
// Enough for actions that say nothing beyond their type; the other fields stay at their defaults.
roomRequest gameAction(qint32 type) { return roomRequest{.type = type}; }

/// A bet into a pot of a dealer table, refused when it does not fit the server's field.
void potBet(Request id, qint32 pot, qint64 bet, const BuildWarpHelper::Action& onTimeOut)
{
    // A stake that does not fit in 32 bits ends the call here: 3,000,000,000 is above
    // 2,147,483,647, so nothing is sent and onTimeOut is never registered.
    if (const std::optional<qint32> stake = RequestTable::fit<qint32>(id, bet))
        RequestTable::send(id, roomRequest{.type = 214, .bet = *stake, .pot = pot}, onTimeOut);
}
}  // namespace

void BuildWarpHelper::SAM_CancelOrRequestTurn(bool isRequest, const Action& onTimeOut)
{
    // Row and type follow the same flag: 206 requests the turn, 207 cancels. Changing one without
    // the other would make the request wait under the wrong answer.
    RequestTable::send(isRequest ? R::SAM_RequestTurn : R::SAM_CancelTurn, gameAction(isRequest ? 206 : 207), onTimeOut);
}

void BuildWarpHelper::MAUBINH_SubmitSuite(const QList<QList<CardData>>& rows, const Action& onTimeOut)
{
    // Type 211 is shared with PHOM_SubmitSuite. The answers share a route as well, where the
    // current lobby decides which game's wait ends.
    RequestTable::send(R::MAUBINH_SubmitSuite, {RequestTable::suites(rows), 211}, onTimeOut);
}

void BuildWarpHelper::MAUBINH_CancelSubmitSuite(const Action& onTimeOut)
{
    RequestTable::send(R::MAUBINH_CancelSubmitSuite, gameAction(218), onTimeOut);
}

void BuildWarpHelper::PHOM_GetOrTakeCard(qint32 type, const Action& onTimeOut)
{
    // One row serves both actions, so the pending key is set per call from the type. A draw, 208,
    // and a take, 209, then wait under different names, and the answer to one does not end the
    // wait of the other.
    const WireCode answer(fromNumber<GameRequestTypesCode_PHOM>(type));
    RequestTable::send(R::PHOM_GetOrTakeCard, {type}, onTimeOut, {.answeredBy = answer});
}

void BuildWarpHelper::PHOM_AttachCardToSuite(const std::shared_ptr<PHOM_TurnData>& turnData, const Action& onTimeOut,
                                             bool check)
{
    // Copies just the user, cards and meld into a new record, so the caller's turn stays unchanged
    // and its remaining fields do not travel.
    PHOM_TurnData request;
    request.type = 210;
    if (turnData) {
        request.userId = turnData->userId;
        request.cards = turnData->cards;
        request.suite = turnData->suite;
    }
    // Set outside the branch, since the check must also go when there is no turn; user, cards and
    // meld then keep their defaults.
    request.check = check;
    RequestTable::send(R::PHOM_AttachCardToSuite, request, onTimeOut);
}

void BuildWarpHelper::PHOM_SubmitSuite(const QList<QList<CardData>>& melds, const Action& onTimeOut)
{
    // The client is needed only for the log line; the request is sent either way.
    if (WarpClient::wc)
        WarpClient::wc->feedback().log(QStringLiteral("-----------package sent: %1 melds").arg(melds.size()), false);
    RequestTable::send(R::PHOM_SubmitSuite, {RequestTable::suites(melds), 211}, onTimeOut);
}

void BuildWarpHelper::BACAY_SetBet(qint64 bet, const Action& onTimeOut)
{
    // The type comes first here but last in XIDACH_CheckUserCard. The position has to match the
    // row's keys, so the order cannot be made uniform in the builders alone.
    RequestTable::send(R::BACAY_SetBet, {214, bet}, onTimeOut);
}

void BuildWarpHelper::LIENG_UserRaise(qint64 bet, const Action& onTimeOut)
{
    RequestTable::send(R::LIENG_UserRaise, {215, bet}, onTimeOut);
}

void BuildWarpHelper::LIENG_UserCall(const Action& onTimeOut)
{
    RequestTable::send(R::LIENG_UserCall, {216}, onTimeOut);
}

void BuildWarpHelper::LIENG_UserFold(const Action& onTimeOut)
{
    RequestTable::send(R::LIENG_UserFold, {217}, onTimeOut);
}

void BuildWarpHelper::XIDACH_CheckUserCard(qint32 userId, const Action& onTimeOut)
{
    // The player being checked comes first, then the type.
    RequestTable::send(R::XIDACH_CheckUserCard, {userId, 234}, onTimeOut);
}

void BuildWarpHelper::XIDACH_SubmitTurn(const Action& onTimeOut)
{
    RequestTable::send(R::XIDACH_SubmitTurn, {204}, onTimeOut);
}

void BuildWarpHelper::BACAY_SubmitTurnRequest(const QList<CardData>& cards, const Action& onTimeOut)
{
    // Sent as a record, so the cards travel under their field name and not by position as in
    // TLMN_SubmitTurnRequest, which has the same type 204.
    PHOM_SuiteData request;
    request.type = 204;
    request.cards = cards;
    RequestTable::send(R::BACAY_SubmitTurnRequest, request, onTimeOut);
}

void BuildWarpHelper::CASINO_SetBet(qint32 pot, qint64 bet, const Action& onTimeOut)
{
    potBet(R::CASINO_SetBet, pot, bet, onTimeOut);
}

void BuildWarpHelper::CASINO_SetBetTX(qint32 pot, qint64 bet, const Action& onTimeOut)
{
    // Same payload as CASINO_SetBet; the row differs, and with it the code that answers.
    potBet(R::CASINO_SetBetTX, pot, bet, onTimeOut);
}

void BuildWarpHelper::CASINO_ClearBet(const Action& onTimeOut)
{
    RequestTable::send(R::CASINO_ClearBet, gameAction(219), onTimeOut);
}

void BuildWarpHelper::CASINO_GetPlayerInRoom(const Action& onTimeOut)
{
    // Carries the session id as well as the type, or 0 while there is no client.
    const roomRequest request{.type = 220, .sessionId = WarpClient::wc ? WarpClient::wc->sessionId : 0};
    RequestTable::send(R::CASINO_GetPlayerInRoom, request, onTimeOut);
}

void BuildWarpHelper::CASINO_GetOwner(const Action& onTimeOut)
{
    RequestTable::send(R::CASINO_GetOwner, gameAction(225), onTimeOut);
}

void BuildWarpHelper::CASINO_PassOwner(const Action& onTimeOut)
{
    RequestTable::send(R::CASINO_PassOwner, gameAction(226), onTimeOut);
}

void BuildWarpHelper::CASINO_HandleAll(const Action& onTimeOut)
{
    RequestTable::send(R::CASINO_HandleAll, gameAction(229), onTimeOut);
}

void BuildWarpHelper::CASINO_SellPot(qint32 pot, const Action& onTimeOut)
{
    RequestTable::send(R::CASINO_SellPot, roomRequest{.type = 227, .pot = pot}, onTimeOut);
}

void BuildWarpHelper::CASINO_BuyPot(qint32 pot, const Action& onTimeOut)
{
    RequestTable::send(R::CASINO_BuyPot, roomRequest{.type = 228, .pot = pot}, onTimeOut);
}

void BuildWarpHelper::CASINO_StandOrSit(bool stand, const Action& onTimeOut)
{
    // Standing up sends 230 and sitting down 224, each under its own row, so the two wait
    // separately.
    RequestTable::send(stand ? R::CASINO_StandUp : R::CASINO_SitDown, gameAction(stand ? 230 : 224), onTimeOut);
}
