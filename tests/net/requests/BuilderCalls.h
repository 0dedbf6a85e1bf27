#pragma once
#include "records/CardRecords.h"
#include "records/RequestRecords.h"
#include "records/TableRecords.h"
#include "requests/BuildWarpHelper.h"
#include "requests/Request.h"
#include "requests/WarpRequest.h"

#include <functional>
#include <optional>

namespace BuilderCalls {
using Action = std::function<void()>;
using R = Request;

/// One builder call with values of its kind; `frame` picks the frame of its row
/// when the call writes two.
struct Call {
    Request id;
    std::function<void(const Action&)> send;
    int frame = 0;
    std::optional<qint32> game = std::nullopt;
};

inline const QList<CardData> pair{{3, 0}, {3, 1}};

inline QList<Call> everyBuilder()
{
    using W = WarpRequest;
    using B = BuildWarpHelper;
    const auto room = std::make_shared<Room>();
    const auto turn = std::make_shared<PHOM_TurnData>();
    return {
        {R::ListLobbies, [](auto&) { W::ListLobbies(); }},
        {R::GetLobbyInfoConfig, [](auto&) { W::GetLobbyInfoConfig(); }},
        {R::SubGame, [](auto&) { W::SubGame(7); }},
        {R::UnSubGame, [](auto&) { W::UnSubGame(7); }},
        {R::JoinLobby, [](auto&) { W::JoinLobby(7); }},
        {R::SubLobby, [](auto&) { W::SubLobby(7); }},
        {R::SubLobbyRooms, [](auto&) { W::SubLobby(7); }, 1},
        {R::UnSubLobby, [](auto&) { W::UnSubLobby(7); }},
        {R::LeaveLobby, [](auto&) { W::LeaveLobby(7); }},
        {R::GetRooms, [](auto&) { W::GetRooms(18); }},
        {R::CreateRoom, [](auto& a) { W::CreateRoom("x", 1000, a); }},
        {R::JoinRoom, [](auto& a) { W::JoinRoom(MoneyType::FREE, -1, -1, -1, {}, a); }},
        {R::InviteToPlay, [](auto&) { W::InviteToPlay(); }},
        {R::LeaveRoom, [](auto& a) { B::LeaveRoom(a); }},
        {R::GetRoomInfo, [room](auto& a) { B::GetRoomInfo(*room, a); }},
        {R::GetListGame, [](auto&) { W::GetListGame(); }},
        {R::ChangeOwner, [](auto&) { W::ChangeOwner(3); }},
        {R::GetUserInfo, [](auto&) { W::GetUserInfo(3); }},
        {R::UpdateAvatar, [](auto&) { W::UpdateAvatar("a_3"); }},
        {R::ChangePassword, [](auto&) { W::ChangePassword("old", "new"); }},
        {R::UpdateUserInfo, [](auto&) { W::UpdateUserInfo("An", "0123", 0, {}, {}, 0); }},
        {R::LinkFB, [](auto&) { W::LinkFB("fb", "token"); }},
        {R::UserVerifyPhone, [](auto&) { W::UserVerifyPhone(1, {}, "1234"); }},
        {R::SendPhoneToServer, [](auto&) { W::SendPhoneToServer("0900"); }},
        {R::SendOTP_SubmitPhone, [](auto&) { W::SendOTP_SubmitPhone("1234", "t1"); }},
        {R::Feedback, [](auto&) { W::Feedback(FeedbackType::GAME, "hay"); }},
        {R::LinkAcc, [](auto&) { W::LinkAcc("minh", "secret"); }},
        {R::GetUserStat, [](auto&) { W::GetUserStat(3); }},
        {R::AddFriends, [](auto&) { W::AddFriends(3); }},
        {R::GetFriends, [](auto&) { W::GetFriends(); }},
        {R::DeleteFriend, [](auto&) { W::DeleteFriend(3); }},
        {R::SendMessage, [](auto&) { W::SendMessage(3, "t", "m"); }},
        {R::GetMessages, [](auto&) { W::GetMessages(); }},
        {R::ReadMessage, [](auto&) { W::ReadMessage(5); }},
        {R::DeleteMessages,
         [](auto&) {
             W::DeleteMessages({"12", "15"});
         }},
        {R::GetSystemMessage, [](auto&) { W::GetSystemMessage(SystemMessageType::HEADLINE_MESSAGE); }},
        {R::GetUserMessageCount, [](auto&) { W::GetUserMessageCount(); }},
        {R::SendIconChat, [](auto&) { W::SendIconChat(4); }},
        {R::SendChatBoxInGameCardLobby, [](auto&) { W::SendChatBoxInGameCardLobby("chào"); }},
        {R::ListTopTuan, [](auto&) { W::ListTopTuan(); }},
        {R::ListDSTopTuanTruoc, [](auto&) { W::ListDSTopTuanTruoc(); }},
        {R::ListBangTrumVand, [](auto&) { W::ListBangTrumVand(); }},
        {R::GetTopLevelByGame, [](auto&) { W::GetTopLevelByGame(7); }},
        {R::GetTopLevel, [](auto&) { W::GetTopLevel(); }},
        {R::GetTopGold, [](auto&) { W::GetTopGold(3); }},
        {R::GetTopFund, [](auto&) { W::GetTopFund(1000); }},
        {R::GetTopWiner, [](auto&) { W::GetTopWiner(); }},
        {R::CheckGameEvent, [](auto&) { W::CheckGameEvent(7); }},
        {R::GetListTopGameEvent, [](auto&) { W::GetListTopGameEvent(); }},
        {R::GetUserAchievement, [](auto&) { W::GetUserAchievement(); }},
        {R::GetDailyMission, [](auto&) { W::GetDailyMission(); }},
        {R::GetCurrentDailyLogin, [](auto&) { W::GetCurrentDailyLogin(); }},
        {R::ClaimAchievementBonus, [](auto&) { W::ClaimAchievementBonus(2); }},
        {R::ClaimDailyQuestBonus, [](auto&) { W::ClaimDailyQuestBonus(2); }},
        {R::ClaimReward, [](auto&) { W::ClaimReward(1, "12"); }},
        {R::GetRateReward, [](auto&) { W::GetRateReward(); }},
        {R::GetLikeReward, [](auto&) { W::GetLikeReward(); }},
        {R::GetPromotionConfigure, [](auto&) { W::GetPromotionConfigure(); }},
        {R::GiftCode, [](auto&) { W::GiftCode("ABC"); }},
        {R::LoadingconfigRotationLucky, [](auto&) { W::LoadingconfigRotationLucky(); }},
        {R::SpinRotationLucky, [](auto&) { W::SpinRotationLucky(); }},
        {R::unsubscribRotaLucky, [](auto&) { W::unsubscribRotaLucky(); }},
        {R::GetConfig, [](auto&) { W::GetConfig(ConfigType::TRANSFER_GOLD); }},
        {R::ListCardPayment, [](auto&) { W::ListCardPayment(); }},
        {R::ListCashInCardPayment, [](auto&) { W::ListCashInCardPayment("1"); }},
        {R::SendCardToSever, [](auto&) { W::SendCardToSever("1", "s", "p", 50000); }},
        {R::HistoryCashInPayment, [](auto&) { W::HistoryCashInPayment(); }},
        {R::VerifyUser, [](auto&) { W::VerifyUser(); }},
        {R::ListCardCashOutPayment, [](auto&) { W::ListCardCashOutPayment(); }},
        {R::ListCashOutCardPayment, [](auto&) { W::ListCashOutCardPayment("1"); }},
        {R::GetOTPCashOut, [](auto&) { W::GetOTPCashOut(1, 100000); }},
        {R::SubmitCashOutPaymentCard, [](auto&) { W::SubmitCashOutPaymentCard("t1", "1234"); }},
        {R::GetMoneyWallet, [](auto&) { W::GetMoneyWallet(); }},
        {R::SendMoneyToWallet, [](auto&) { W::SendMoneyToWallet(5000); }},
        {R::GetOTPWallet, [](auto&) { W::GetOTPWallet(5000); }},
        {R::WithdrawWalletToGame, [](auto&) { W::WithdrawWalletToGame("1234", "t1"); }},
        {R::TransferGold, [](auto&) { W::TransferGold(3, 5000, "Content"); }},
        {R::GetHistoryCashOutAgent, [](auto&) { W::GetHistoryCashOutAgent(); }},
        {R::GetAgentDetail, [](auto&) { W::GetAgentDetail(1000004); }},
        {R::GetHistoryCashInAgent, [](auto&) { W::GetHistoryCashInAgent(); }},
        {R::BuyWinFromAgent, [](auto&) { W::BuyWinFromAgent(1000004, 102000, "r1"); }},
        {R::SellWinFromAgent, [](auto&) { W::SellWinFromAgent(1000004, 50000, "b", "br", "n", "h"); }},
        {R::SendOTP_SellWinAgent, [](auto&) { W::SendOTP_SellWinAgent("246810", "t1"); }},
        {R::GivingWinToUser, [](auto&) { W::GivingWinToUser(1234567, 20000, "m", "r2"); }},
        {R::GetListCountryAgents, [](auto&) { W::GetListCountryAgents(); }},
        {R::GetDetailListAgentCountry, [](auto&) { W::GetDetailListAgentCountry(2); }},
        {R::GetListCurrency, [](auto&) { W::GetListCurrency(); }},
        {R::SellXuToAgent, [](auto&) { W::SellXuToAgent(1000004, 10000, "r3"); }},
        {R::GetListAgent, [](auto&) { W::GetListAgent(); }},
        {R::ConvertCashInWin, [](auto&) { W::ConvertCashInWin(); }},
        {R::ConvertCashOutWin, [](auto&) { W::ConvertCashOutWin(); }},
        {R::CheckShowIconAgent, [](auto&) { W::CheckShowIconAgent(); }},
        {R::CardTopup, [](auto&) { W::CardTopup("s", "p", "VT"); }},
        {R::IapTopup, [](auto&) { W::IapTopup("i", "t", "d", "p", "pr", "tk", "g", "r"); }},
        {R::GetKoinExchange, [](auto&) { W::GetKoinExchange(); }},
        {R::GetSMSConfig, [](auto&) { W::GetSMSConfig(); }},
        {R::GetCardProviderConfig, [](auto&) { W::GetCardProviderConfig(); }},
        {R::ConvertGoldToCoin, [](auto&) { W::ConvertGoldToCoin(3, 5000, "m"); }},
        {R::MINI_Sub, [](auto& a) { B::MINI_Sub(LobbyId::MINI_TAIXIU, 1000, 1, a); }, 0, 96},
        {R::MINI_UnSub, [](auto& a) { B::MINI_UnSub(LobbyId::MINI_POKER, a); }, 0, 98},
        {R::MINI_StartMatch, [](auto& a) { B::MINI_StartMatch(LobbyId::MINI_SPIN, a, true); }, 0, 97},
        {R::MINI_ContinueMatch, [](auto& a) { B::MINI_ContinueMatch(LobbyId::MINI_CAOTHAP, true, 2, a); }, 0, 110},
        {R::MINI_EndMatch, [](auto& a) { B::MINI_EndMatch(LobbyId::MINI_CAOTHAP, a, false); }, 0, 110},
        {R::MINI_GetUserHis, [](auto& a) { B::MINI_GetUserHis(96, a); }, 0, 96},
        {R::MINI_GetJackpotHis, [](auto& a) { B::MINI_GetJackpotHis(98, a); }, 0, 98},
        {R::MINI_GetHistoryEnema, [](auto& a) { B::MINI_GetHistoryEnema(96, a); }, 0, 96},
        {R::TaiXiuRequest, [](auto&) { W::TaiXiuRequest(taixiuRequest{.type = 214, .bet = 1000, .pot = 1}); }},
        {R::TaiXiuUnsubscribe, [](auto&) { W::TaiXiuUnsubscribe(); }},
        {R::GetListTopSeriWinDaily, [](auto&) { W::GetListTopSeriWinDaily("2026-12-29"); }},
        {R::GetListTopSeriWinMount, [](auto&) { W::GetListTopSeriWinMount("2026-12"); }},
        {R::GetListTopSeriLoseDaily, [](auto&) { W::GetListTopSeriLoseDaily("2026-12-29"); }},
        {R::GetListTopSeriLoseMount, [](auto&) { W::GetListTopSeriLoseMount("2026-12"); }},
        {R::GetHistoryMathTaiXiu, [](auto&) { W::GetHistoryMathTaiXiu(1234, 2); }},
        {R::GetListTopUserRank, [](auto&) { W::GetListTopUserRank(); }},
        {R::GetHistoryUserPlayerTaiXiu, [](auto&) { W::GetHistoryUserPlayerTaiXiu(); }},
        {R::GetListTopUserTaiXiu, [](auto&) { W::GetListTopUserTaiXiu(); }},
        {R::SLOT_Spin,
         [](auto& a) {
             B::SLOT_Spin(100, {1, 2, 3}, a);
         }},
        {R::SLOT_GetSlotHistory, [](auto& a) { B::SLOT_GetSlotHistory(a); }},
        {R::SLOT_GetUserHistory, [](auto& a) { B::SLOT_GetUserHistory(a); }},
        {R::SLOT_GetRoomResult, [](auto& a) { B::SLOT_GetRoomResult(a); }},
        {R::ROULLET_Spin, [](auto& a) { B::ROULLET_Spin({PotBet{.pot = {7}, .bet = 500, .type = 1}}, a); }},
        {R::LOTTERY_SetBet, [](auto& a) { B::LOTTERY_SetBet(lotteryBetRequest{.type = 214, .value = 10}, a); }},
        {R::JoinJackpotSuper, [](auto&) { W::JoinJackpotSuper(100); }},
        {R::UnJoinJackpotSuper, [](auto&) { W::UnJoinJackpotSuper(100); }},
        {R::StartPlayJackpotSuper, [](auto&) { W::StartPlayJackpotSuper(5000); }},
        {R::HistoryJackpotSuper, [](auto&) { W::HistoryJackpotSuper(100); }},
        {R::RatingJakpotSuper, [](auto&) { W::RatingJakpotSuper(100); }},
        {R::XENG_Spin,
         [](auto& a) {
             B::XENG_Spin({1, 2, 3, 4, 5, 6, 7, 8}, a);
         }},
        {R::XENG_ReceiveMoney, [](auto& a) { B::XENG_ReceiveMoney(a); }},
        {R::XENG_BetTaiXiu, [](auto& a) { B::XENG_BetTaiXiu(100, true, a); }},
        {R::StartRequest, [](auto& a) { B::StartRequest(a); }},
        {R::ReadyRequest, [](auto& a) { B::ReadyRequest(true, a); }},
        {R::UnreadyRequest, [](auto& a) { B::ReadyRequest(false, a); }},
        {R::TLMN_PassTurnRequest, [](auto& a) { B::TLMN_PassTurnRequest(a); }},
        {R::TLMN_SubmitTurnRequest, [](auto& a) { B::TLMN_SubmitTurnRequest(pair, a); }},
        {R::SendChatRoom, [](auto& a) { B::SendChat(4, "hi", 0, {}, a); }},
        {R::SendChatEmotion, [](auto& a) { B::SendChat(4, {}, 2, "emo_1", a); }},
        {R::SendChatWorld, [](auto& a) { B::SendChat(0, "hi", a); }},
        {R::SAM_RequestTurn, [](auto& a) { B::SAM_CancelOrRequestTurn(true, a); }},
        {R::SAM_CancelTurn, [](auto& a) { B::SAM_CancelOrRequestTurn(false, a); }},
        {R::MAUBINH_SubmitSuite,
         [](auto& a) {
             B::MAUBINH_SubmitSuite({pair, pair, pair}, a);
         }},
        {R::MAUBINH_CancelSubmitSuite, [](auto& a) { B::MAUBINH_CancelSubmitSuite(a); }},
        {R::PHOM_GetOrTakeCard, [](auto& a) { B::PHOM_GetOrTakeCard(208, a); }},
        {R::PHOM_AttachCardToSuite, [turn](auto& a) { B::PHOM_AttachCardToSuite(turn, a, true); }},
        {R::PHOM_SubmitSuite, [](auto& a) { B::PHOM_SubmitSuite({pair}, a); }},
        {R::BACAY_SetBet, [](auto& a) { B::BACAY_SetBet(1000, a); }},
        {R::LIENG_UserRaise, [](auto& a) { B::LIENG_UserRaise(1000, a); }},
        {R::LIENG_UserCall, [](auto& a) { B::LIENG_UserCall(a); }},
        {R::LIENG_UserFold, [](auto& a) { B::LIENG_UserFold(a); }},
        {R::XIDACH_CheckUserCard, [](auto& a) { B::XIDACH_CheckUserCard(3, a); }},
        {R::XIDACH_SubmitTurn, [](auto& a) { B::XIDACH_SubmitTurn(a); }},
        {R::BACAY_SubmitTurnRequest, [](auto& a) { B::BACAY_SubmitTurnRequest(pair, a); }},
        {R::CASINO_SetBet, [](auto& a) { B::CASINO_SetBet(1, 1000, a); }},
        {R::CASINO_SetBetTX, [](auto& a) { B::CASINO_SetBetTX(1, 1000, a); }},
        {R::CASINO_ClearBet, [](auto& a) { B::CASINO_ClearBet(a); }},
        {R::CASINO_GetPlayerInRoom, [](auto& a) { B::CASINO_GetPlayerInRoom(a); }},
        {R::CASINO_GetOwner, [](auto& a) { B::CASINO_GetOwner(a); }},
        {R::CASINO_PassOwner, [](auto& a) { B::CASINO_PassOwner(a); }},
        {R::CASINO_HandleAll, [](auto& a) { B::CASINO_HandleAll(a); }},
        {R::CASINO_SellPot, [](auto& a) { B::CASINO_SellPot(2, a); }},
        {R::CASINO_BuyPot, [](auto& a) { B::CASINO_BuyPot(2, a); }},
        {R::CASINO_StandUp, [](auto& a) { B::CASINO_StandOrSit(true, a); }},
        {R::CASINO_SitDown, [](auto& a) { B::CASINO_StandOrSit(false, a); }},
    };
}

}  // namespace BuilderCalls
