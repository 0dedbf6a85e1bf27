/*
 * Checks that the wait of a request is ended by its own answer. Each entry of two tables names a
 * request and the answer to feed it: the request is sent on a new client, the wait is seen to
 * begin, the answer is dispatched and the pending key is looked at again. The first table expects
 * the wait to be gone, the second expects it to last until its time is up. A final pass over
 * RequestTable fails for a waiting request that neither table lists.
 */
#include "../requests/BuilderCalls.h"
#include "DispatchFixture.h"
#include "requests/RequestTable.h"

#include <set>

namespace {
using namespace BuilderCalls;

/// The answer that ends a request's wait: a response or a notification, in a lobby.
struct Answer {
    // Picks the entry point: respond for a response, notify for a notification, which makes no use
    // of result.
    enum Kind { Response, Notification } kind;
    int code;
    QByteArray json = "{}";
    int result = 0;
    // The lobby the player is in when the answer comes. Some codes are read by it: notification 32
    // ends MAUBINH_SubmitSuite in MAUBINH and PHOM_SubmitSuite in PHOM.
    LobbyId lobby = LobbyId::NONE;
    /// The bet notices end the wait of the table that listens.
    enum Listener { Nobody, DealerTable, SeatedTable } listener = Nobody;
};

Answer reply(int code, QByteArray json = "{}", LobbyId lobby = LobbyId::NONE)
{
    return {Answer::Response, code, std::move(json), 0, lobby};
}
Answer notice(int code, QByteArray json = "{}", LobbyId lobby = LobbyId::NONE)
{
    return {Answer::Notification, code, std::move(json), 0, lobby};
}
// Notification 38 answers two requests with the same payload here, so the listener tells them
// apart: a subscriber to OnSetBet goes with CASINO_SetBet, one to OnNotifySetBet with
// BACAY_SetBet.
Answer bet(Answer::Listener listener) { return {Answer::Notification, 38, "{}", 0, LobbyId::NONE, listener}; }

// A code does not always name one request. Response 96 answers MINI_Sub with type 23,
// MINI_GetUserHis with 222 and TaiXiuRequest with 214; response 28 with type 202 ends SLOT_Spin in
// SLOT3 but XENG_Spin in XENG_HOAQUA. One answer may also serve several requests: notification 11
// ends TLMN_SubmitTurnRequest, XIDACH_SubmitTurn and BACAY_SubmitTurnRequest alike.
const QList<std::pair<Request, Answer>> pairings{
    {R::ListLobbies, reply(14, R"({"lobbies":[]})")},
    {R::GetLobbyInfoConfig, reply(107, R"({"list":[]})")},
    {R::SubGame, reply(94)},
    {R::UnSubGame, reply(95)},
    {R::JoinLobby, reply(10)},
    {R::SubLobby, reply(11)},
    {R::SubLobbyRooms, reply(19)},
    {R::UnSubLobby, reply(12)},
    {R::LeaveLobby, reply(13)},
    {R::GetRooms, reply(27, R"({"rooms":[]})")},
    {R::CreateRoom, reply(20)},
    {R::JoinRoom, reply(22)},
    {R::InviteToPlay, reply(51)},
    {R::LeaveRoom, reply(25)},
    {R::GetRoomInfo, reply(29)},
    {R::GetListGame, reply(93, R"({"games":[]})")},
    {R::ChangeOwner, reply(48)},
    {R::GetUserInfo, reply(5)},
    {R::UpdateAvatar, reply(6)},
    {R::ChangePassword, reply(46)},
    {R::UpdateUserInfo, reply(47)},
    {R::LinkFB, reply(76)},
    {R::UserVerifyPhone, reply(105)},
    {R::Feedback, reply(72)},
    {R::LinkAcc, reply(77)},
    {R::GetUserStat, reply(65)},
    {R::AddFriends, reply(41)},
    {R::GetFriends, reply(42, R"({"friends":[]})")},
    {R::DeleteFriend, reply(83)},
    {R::SendMessage, reply(43)},
    {R::GetMessages, reply(44, R"({"messages":[]})")},
    {R::ReadMessage, reply(49, R"({"messages":[]})")},
    {R::DeleteMessages, reply(50)},
    {R::GetUserMessageCount, reply(69)},
    {R::GetTopLevelByGame, reply(62)},
    {R::GetTopLevel, reply(84)},
    {R::GetTopGold, reply(89)},
    {R::GetUserAchievement, reply(40, R"({"data":[]})")},
    {R::GetDailyMission, reply(66, R"({"data":[]})")},
    {R::GetCurrentDailyLogin, reply(70)},
    {R::ClaimAchievementBonus, reply(68)},
    {R::ClaimDailyQuestBonus, reply(67)},
    {R::ClaimReward, reply(7)},
    {R::GetPromotionConfigure, reply(71)},
    {R::GiftCode, reply(117)},
    {R::GetConfig, reply(8)},
    {R::TransferGold, reply(101)},
    {R::CardTopup, reply(55)},
    {R::IapTopup, reply(80)},
    {R::GetKoinExchange, reply(56, R"({"value":[]})")},
    {R::GetSMSConfig, reply(54)},
    {R::GetCardProviderConfig, reply(104, R"({"data":[]})")},
    {R::ConvertGoldToCoin, reply(86)},
    {R::MINI_Sub, reply(96, R"({"type":23})")},
    {R::MINI_UnSub, reply(98, R"({"type":24})")},
    {R::MINI_StartMatch, reply(97, R"({"type":202})")},
    {R::MINI_ContinueMatch, reply(110, R"({"type":202})")},
    {R::MINI_EndMatch, reply(110, R"({"type":233})")},
    {R::MINI_GetUserHis, reply(96, R"({"type":222})")},
    {R::MINI_GetJackpotHis, reply(98, R"({"type":221})")},
    {R::MINI_GetHistoryEnema, reply(96, R"({"type":235})")},
    {R::TaiXiuRequest, reply(96, R"({"type":214})")},
    {R::TaiXiuUnsubscribe, reply(96, R"({"type":24})")},
    {R::SLOT_Spin, reply(28, R"({"type":202})", LobbyId::SLOT3)},
    {R::SLOT_GetSlotHistory, reply(28, R"({"type":221})", LobbyId::SLOT)},
    {R::SLOT_GetUserHistory, reply(28, R"({"type":222})", LobbyId::SLOT)},
    {R::SLOT_GetRoomResult, reply(28, R"({"type":221})", LobbyId::LOTTERY_GAMES)},
    {R::ROULLET_Spin, reply(28, R"({"type":202})", LobbyId::ROULETTE)},
    {R::LOTTERY_SetBet, reply(99, R"({"type":214})")},
    {R::XENG_Spin, reply(28, R"({"type":202})", LobbyId::XENG_HOAQUA)},
    {R::XENG_ReceiveMoney, reply(28, R"({"type":231})", LobbyId::XENG_HOAQUA)},
    {R::XENG_BetTaiXiu, reply(28, R"({"type":232})", LobbyId::XENG_HOAQUA)},
    {R::StartRequest, notice(6)},
    {R::ReadyRequest, notice(7)},
    {R::UnreadyRequest, notice(15)},
    {R::TLMN_PassTurnRequest, notice(12)},
    {R::TLMN_SubmitTurnRequest, notice(11)},
    {R::SendChatRoom, reply(26, R"({"type":0})")},
    {R::SendChatWorld, reply(73, R"({"type":0})")},
    {R::SAM_RequestTurn, notice(26)},
    {R::SAM_CancelTurn, notice(27)},
    {R::MAUBINH_SubmitSuite, notice(32, "{}", LobbyId::MAUBINH)},
    {R::MAUBINH_CancelSubmitSuite, notice(44)},
    {R::PHOM_GetOrTakeCard, notice(29)},
    {R::PHOM_AttachCardToSuite, notice(31)},
    {R::PHOM_SubmitSuite, notice(32, "{}", LobbyId::PHOM)},
    {R::BACAY_SetBet, bet(Answer::SeatedTable)},
    {R::LIENG_UserRaise, notice(40)},
    {R::LIENG_UserCall, notice(41)},
    {R::LIENG_UserFold, notice(42)},
    {R::XIDACH_SubmitTurn, notice(11)},
    {R::XIDACH_CheckUserCard, notice(74)},
    {R::BACAY_SubmitTurnRequest, notice(11)},
    {R::CASINO_SetBet, bet(Answer::DealerTable)},
    {R::CASINO_SetBetTX, reply(28, R"({"type":214})", LobbyId::TAIXIU2)},
    {R::CASINO_ClearBet, notice(58)},
    {R::CASINO_GetPlayerInRoom, reply(28, R"({"type":220})", LobbyId::XOCDIA)},
    {R::CASINO_GetOwner, notice(64)},
    {R::CASINO_PassOwner, notice(65)},
    {R::CASINO_HandleAll, notice(68)},
    {R::CASINO_SellPot, notice(66)},
    {R::CASINO_BuyPot, notice(67)},
    {R::CASINO_StandUp, notice(70)},
    {R::CASINO_SitDown, notice(63)},
};

/// Waits that their answer does not end: they run out on their own.
struct Unanswered {
    Request id;
    Answer answer;
    const char* reason;
};
// An entry claims that the wait survives the answer. If the client comes to end it, the first
// check on the entry fails, and the entry then belongs in pairings.
const QList<Unanswered> unanswered{
    {R::SendChatEmotion, reply(64, R"({"type":0})"),
     "an emoticon is answered as EMOTION (64), which the client does not read; the 1 s wait ends by itself"},
};

class KeyPairingTest : public DispatchFixture {
protected:
    // Kept apart from owner, so that it can be renewed for each case without touching the
    // fixture's other subscriptions.
    Lifetime listeners;

    /// Sends the request on a fresh client, in the answer's lobby, then feeds it the answer.
    void answerAfter(const Call& call, const Answer& answer)
    {
        // A new client starts without the waits of the case before. The bet subscriptions must
        // follow this call, because the events belong to the client.
        renew();
        listeners.renew();
        if (answer.listener == Answer::DealerTable)
            client->OnSetBet.subscribe(listeners, [](auto) {});
        if (answer.listener == Answer::SeatedTable)
            client->OnNotifySetBet.subscribe(listeners, [](auto) {});
        // Set before sending, so that the request and its answer meet the same lobby.
        inLobby(answer.lobby);
        call.send([] {});
        const RequestRow& row = RequestTable::row(call.id);
        // Without this check a request that never began to wait would look answered. ASSERT leaves
        // only this helper, not the test's loop, so the other cases still run.
        ASSERT_TRUE(pending(row.pendingKey(call.game))) << row.builder;
        if (answer.kind == Answer::Response)
            respond(answer.code, answer.result, answer.json);
        else
            notify(answer.code, answer.json);
    }
};
}  // namespace

TEST_F(KeyPairingTest, EveryWaitingRequestIsEndedByItsAnswerOrListedWithTheReasonItRunsOut)
{
    QMap<Request, Call> calls;
    for (const Call& call : everyBuilder())
        calls.insert(call.id, call);
    std::set<Request> accounted;
    for (const auto& [id, answer] : pairings) {
        const RequestRow& row = RequestTable::row(id);
        accounted.insert(id);
        // operator[] on a QMap inserts a default Call for an unknown id, so each id in the two
        // tables must be one that everyBuilder supplies.
        answerAfter(calls[id], answer);
        EXPECT_FALSE(pending(row.pendingKey(calls[id].game)))
            << row.builder << " is still waiting after " << answer.code;
    }
    for (const auto& [id, answer, reason] : unanswered) {
        const RequestRow& row = RequestTable::row(id);
        accounted.insert(id);
        answerAfter(calls[id], answer);
        EXPECT_TRUE(pending(row.pendingKey(calls[id].game))) << row.builder << ": " << reason;
        // Lets the wait's own time pass, with 0.05 s on top to get beyond its end: 1.05 s for the
        // 1 s emoticon wait.
        run(row.timeOut + 0.05s);
        EXPECT_FALSE(pending(row.pendingKey(calls[id].game))) << row.builder << ": " << reason;
    }
    // Keeps the tables complete: a new row with an expiry fails here until one of them lists it,
    // while rows with Expiry::None are passed over.
    for (const RequestRow& row : RequestTable::rows()) {
        if (row.expiry != Expiry::None) {
            EXPECT_TRUE(accounted.count(row.id)) << row.builder << " waits, and nothing here says what ends its wait";
        }
    }
}
