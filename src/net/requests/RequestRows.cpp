#include "ConnectionShell.h"
#include "LobbyShell.h"
#include "OldWarpChannel.h"
#include "PlaceState.h"
#include "RequestTable.h"
#include "SettingsStore.h"
#include "WarpClient.h"
#include "codes/GameCodes.h"

#include <QLoggingCategory>

// The request table: one row for each kind of request a builder makes, in the
// order of `Request`. Everything a call does not choose is here.

namespace {
Q_LOGGING_CATEGORY(lcRequestRows, "halvex.requests")

using namespace std::chrono_literals;
using Code = WarpRequestTypeCode;
using Keys = QList<QLatin1StringView>;
using NotifyCode = WarpNotifyTypeCode;
using Casino = GameNotifyTypesCode_XOCDIA;
constexpr Seconds channelDefault = WarpClient::channelTimeOut;

Keys keys(std::initializer_list<const char*> names)
{
    Keys list;
    for (const char* name : names)
        list << QLatin1StringView(name);
    return list;
}

// The key lists of the records that many requests share.
const Keys roomKeys = keys({"type", "sessionId", "roomId", "message", "pack", "bet", "pot"});
const Keys configKeys = keys({"type", "max_num", "segment"});
const Keys typeKeys = keys({"type", "max_num", "success", "parent_id", "bet"});
const Keys taixiuKeys = keys({"type", "chipType", "bet", "pot", "date", "match_id", "page"});
const Keys phoneKeys = keys({"type", "phone", "otp", "trans_id", "zoneId"});
const Keys loginKeys = keys({"loginType", "username", "password", "fbId", "fbToken", "client_version", "platform",
                             "os_version", "model", "device_uuid", "provider_code", "refcode", "apiKey"});
const Keys cardPaymentKeys = keys({"payment_date", "payment_time", "description", "type", "telco_id", "card_serial",
                                   "card_pin", "amount", "amount_game", "win"});
const Keys jackpotKeys = keys({"type", "bet", "max", "desc", "data"});
const Keys transferKeys = keys({"userId", "amount", "message", "request_id"});
const Keys agentAmountKeys = keys({"type", "agent_id", "amount", "request_id"});

// The shapes rows come in.

/// A lobby-level request that waits with the channel's default and its own time-out.
RequestRow own(Request id, const char* builder, RequestCode code, Body body, Keys payload, const char* toast,
               TimeOutStep step = nullptr)
{
    return {id, builder, std::move(code), {}, Expiry::Own, channelDefault, body, std::move(payload), toast, step};
}

/// A request of the newer families: nothing waits for it.
RequestRow untimed(Request id, const char* builder, RequestCode code, Body body, Keys payload)
{
    return {id, builder, std::move(code), {}, Expiry::None, Seconds::zero(), body, std::move(payload)};
}

/// A request that the caller's action waits for, answered by a notification or a per-game code.
RequestRow answered(Request id, const char* builder, std::optional<RequestCode> code, WireCode answer, Seconds timeOut,
                    Body body, Keys payload)
{
    return {id, builder, std::move(code), std::move(answer), Expiry::Caller, timeOut, body, std::move(payload)};
}

/// An action at a table: `UPDATE_PEERS` with the action in "type".
RequestRow atTable(Request id, const char* builder, WireCode answer, Seconds timeOut, Body body = Body::Record,
                   Keys payload = roomKeys)
{
    return answered(id, builder, Code::UPDATE_PEERS, std::move(answer), timeOut, body, std::move(payload));
}

/// A floating mini game: the game is the request code, a mini-game operation the key.
RequestRow mini(Request id, const char* builder, WireCode answer, Seconds timeOut, Keys payload)
{
    return answered(id, builder, std::nullopt, std::move(answer), timeOut, Body::Fields, std::move(payload));
}

// What some own time-outs do besides their toast.

void hideLobbyLoading()
{
    if (OldWarpChannel::Channel && OldWarpChannel::Channel->services().shell)
        OldWarpChannel::Channel->services().shell->hideLoadingLobby(false);
}

/// The login window tells the player enough: the lobby list stays quiet behind it.
void unlessLoginWindowShown(const RequestRow& row, WarpClient& client)
{
    if (!LobbyShell::instance || !LobbyShell::instance->isLoginWindowShown())
        RequestTable::showToast(row, client);
}

void answerWithNoLobbies(const RequestRow&, WarpClient& client) { client.FakeGetLobbyInfo(); }

/// A game that was never entered is not the last one played either.
void forgetGame(const RequestRow& row, WarpClient& client)
{
    PlaceState::currentLobby.reset();
    if (OldWarpChannel::Channel && OldWarpChannel::Channel->services().settings)
        OldWarpChannel::Channel->services().settings->setInt(QStringLiteral("lastLobbyId"), 0);
    hideLobbyLoading();
    RequestTable::showToast(row, client);
}

void hideLoadingThenToast(const RequestRow& row, WarpClient& client)
{
    hideLobbyLoading();
    RequestTable::showToast(row, client);
}

void toastThenHideLoading(const RequestRow& row, WarpClient& client)
{
    RequestTable::showToast(row, client);
    hideLobbyLoading();
}

void toastThenBackToLobbies(const RequestRow& row, WarpClient& client)
{
    RequestTable::showToast(row, client);
    if (LobbyShell* shell = LobbyShell::live("the way back to the lobbies"))
        shell->BackToLobies();
}

/// The gift-code screen tells the player itself.
void logOnly(const RequestRow& row, WarpClient&) { qCCritical(lcRequestRows) << row.builder << "Request Timeout"; }

QList<RequestRow> makeRows()
{
    using R = Request;
    using B = Body;
    return {
        // Lobbies and rooms
        own(R::ListLobbies, "ListLobbies", Code::LIST_LOBBIES, B::Record, keys({"gameId"}),
            "Lấy thông tin game thất bại...", unlessLoginWindowShown),
        own(R::GetLobbyInfoConfig, "GetLobbyInfoConfig", Code::GET_LOBBY_INFO_CONFIG, B::Empty, {}, nullptr,
            answerWithNoLobbies),
        own(R::SubGame, "SubGame", Code::SUBSCRIBE_GAME, B::Record, keys({"gameId"}), "Vào game thất bại...",
            forgetGame),
        own(R::UnSubGame, "UnSubGame", Code::UNSUBSCRIBE_GAME, B::Record, keys({"gameId"}), "Thoát game thất bại..."),
        own(R::JoinLobby, "JoinLobby", Code::JOIN_LOBBY, B::Record, keys({"lobbyId"}), "Vào game thất bại...",
            hideLoadingThenToast),
        own(R::SubLobby, "SubLobby", Code::SUBSCRIBE_LOBBY, B::Record, keys({"lobbyId"}), "Vào game thất bại...",
            toastThenHideLoading),
        own(R::SubLobbyRooms, "SubLobby", Code::LIST_ROOM, B::Record, keys({"zoneId"}), "Vào game thất bại...",
            toastThenHideLoading),
        // The server said nothing: leaving is not reported as done.
        own(R::UnSubLobby, "UnSubLobby", Code::UNSUBSCRIBE_LOBBY, B::Record, keys({"lobbyId"}),
            "Thoát game thất bại..."),
        own(R::LeaveLobby, "LeaveLobby", Code::LEAVE_LOBBY, B::Record, keys({"lobbyId"}), "Thoát game thất bại...",
            toastThenBackToLobbies),
        own(R::GetRooms, "GetRooms", Code::GET_ROOMS, B::Record, keys({"lobbyId"}), "Lấy dữ liệu phòng thất bại..."),
        {R::CreateRoom,
         "CreateRoom",
         Code::CREATE_ROOM,
         {},
         Expiry::CallerElseOwn,
         channelDefault,
         B::Record,
         keys({"password", "bet"}),
         "Tạo phòng thất bại..."},
        {R::JoinRoom,
         "JoinRoom",
         Code::JOIN_ROOM,
         {},
         Expiry::CallerElseOwn,
         channelDefault,
         B::Record,
         keys({"bet", "type", "roomId", "zoneId", "password"}),
         "Vào phòng thất bại..."},
        own(R::InviteToPlay, "InviteToPlay", Code::INVITE_TO_PLAY, B::Empty, {}, "Mời người chơi thất bại..."),
        {R::LeaveRoom, "LeaveRoom", Code::LEAVE_ROOM, {}, Expiry::Caller, 3.5s, B::Record, roomKeys},
        {R::GetRoomInfo, "GetRoomInfo", Code::GET_ROOM_INFO, {}, Expiry::Caller, channelDefault, B::Record, roomKeys},
        own(R::GetListGame, "GetListGame", Code::LIST_GAMES, B::None, {}, "Lấy danh sách game thất bại..."),
        own(R::ChangeOwner, "ChangeOwner", Code::CHANGE_OWNER, B::Record, keys({"userId"}),
            "Thay đổi chủ phòng thất bại..."),

        // Profile, friends, mail and the card-lobby chat
        own(R::GetUserInfo, "GetUserInfo", Code::GET_USER_INFO, B::Record, keys({"userId"}),
            "Lấy thông tin người chơi thất bại..."),
        own(R::UpdateAvatar, "UpdateAvatar", Code::UPDATE_AVATAR, B::Record, keys({"avatar"}),
            "Cập nhật hình đại diện thất bại..."),
        own(R::ChangePassword, "ChangePassword", Code::CHANGE_PASS, B::Record, keys({"oldPassword", "newPassword"}),
            "Thay đổi mật khẩu thất bại..."),
        own(R::UpdateUserInfo, "UpdateUserInfo", Code::UPDATE_INFO, B::Record,
            keys({"name", "email", "address", "gender", "mobile", "passport"}),
            "Cập nhật thông tin cá nhân thất bại..."),
        own(R::LinkFB, "LinkFB", Code::LINK_FB, B::Record, loginKeys, "Kết nối tài khoản với FB thất bại..."),
        own(R::UserVerifyPhone, "UserVerifyPhone", Code::USER_VERIFY_REQUEST, B::Record,
            keys({"type", "mobile", "pin"}), "Xác thực thất bại..."),
        untimed(R::SendPhoneToServer, "SendPhoneToServer", 121, B::Record, phoneKeys),
        untimed(R::SendOTP_SubmitPhone, "SendOTP_SubmitPhone", 121, B::Record, phoneKeys),
        own(R::Feedback, "Feedback", Code::FEEDBACK, B::Record,
            keys({"userId", "clientVersion", "platform", "model", "type", "content"}), "Phản hồi thất bại..."),
        own(R::LinkAcc, "LinkAcc", Code::LINK_ACC, B::Record, loginKeys, "Kết nối tài khoản với FB thất bại..."),
        own(R::GetUserStat, "GetUserStat", Code::GET_USER_STAT, B::Record, keys({"userId"}),
            "Lấy chiến tích người chơi thất bại..."),
        own(R::AddFriends, "AddFriends", Code::ADD_FRIENDS, B::Record, keys({"friendId"}), "Kết bạn thất bại..."),
        own(R::GetFriends, "GetFriends", Code::GET_FRIENDS, B::Empty, {}, "Lấy danh sách bạn bè thất bại..."),
        own(R::DeleteFriend, "DeleteFriend", Code::DELETE_FRIEND, B::Record, keys({"friendId"}), "Xóa bạn thất bại..."),
        own(R::SendMessage, "SendMessage", Code::SEND_MESSAGE, B::Record, keys({"userId", "title", "message"}),
            "Gửi tin nhắn thất bại..."),
        own(R::GetMessages, "GetMessages", Code::GET_MESSAGES, B::Record, keys({"status", "page"}),
            "Lấy danh sách tin nhắn thất bại..."),
        own(R::ReadMessage, "ReadMessage", Code::READ_MESSAGE, B::Record, keys({"msgId"}), "Đọc tin nhắn thất bại..."),
        own(R::DeleteMessages, "DeleteMessages", Code::DELETE_MESSAGES, B::Record, keys({"msgIds"}),
            "Xóa tin nhắn thất bại..."),
        untimed(R::GetSystemMessage, "GetSystemMessage", Code::GET_SYSTEM_MESSAGE, B::Record, configKeys),
        own(R::GetUserMessageCount, "GetUserMessageCount", Code::GET_USER_MESSAGE_COUNT, B::Empty, {},
            "Lấy thông số tin nhắn thất bại..."),
        untimed(R::SendIconChat, "SendIconChat", 124, B::Record, keys({"icon"})),
        untimed(R::SendChatBoxInGameCardLobby, "SendChatBoxInGameCardLobby", 125, B::Record, keys({"message"})),

        // Rankings, events, rewards and configuration
        untimed(R::ListTopTuan, "ListTopTuan", 120, B::Record, configKeys + keys({"last_week"})),
        untimed(R::ListDSTopTuanTruoc, "ListDSTopTuanTruoc", 120, B::Record, configKeys + keys({"last_week"})),
        untimed(R::ListBangTrumVand, "ListBangTrumVand", 120, B::Record, configKeys),
        own(R::GetTopLevelByGame, "GetTopLevelByGame", Code::TOP_LEVEL_BY_GAME, B::Record, keys({"zone_id"}),
            "Lấy bảng xếp hạng thất bại..."),
        own(R::GetTopLevel, "GetTopLevel", Code::GET_TOP_ALLLEVEL, B::Empty, {}, "Lấy danh sách cao thủ thất bại..."),
        own(R::GetTopGold, "GetTopGold", Code::TOP_GOLD, B::Record, keys({"id"}), "Lấy danh sách đại gia thất bại..."),
        untimed(R::GetTopFund, "GetTopFund", Code::TOP_FUND, B::Record, typeKeys),
        untimed(R::GetTopWiner, "GetTopWiner", Code::TOP_WINER, B::Record, typeKeys),
        untimed(R::CheckGameEvent, "CheckGameEvent", 121, B::Record, phoneKeys),
        untimed(R::GetListTopGameEvent, "GetListTopGameEvent", 121, B::Record, phoneKeys),
        own(R::GetUserAchievement, "GetUserAchievement", Code::GET_USER_ACHIEVEMENT, B::Empty, {},
            "Lấy thành tựu thất bại..."),
        own(R::GetDailyMission, "GetDailyMission", Code::GET_DAILY_MISSION, B::Empty, {},
            "Lấy thông tin đăng nhập hàng ngày thất bại..."),
        own(R::GetCurrentDailyLogin, "GetCurrentDailyLogin", Code::CURRENT_DAILY_LOGIN, B::Empty, {},
            "Lấy thông tin đăng nhập hàng ngày thất bại..."),
        own(R::ClaimAchievementBonus, "ClaimAchievementBonus", Code::GET_ACHIEVEMENT_BONUS, B::Record, keys({"id"}),
            "Nhận thưởng thành tựu thất bại..."),
        own(R::ClaimDailyQuestBonus, "ClaimDailyQuestBonus", Code::GET_DAILY_BONUS, B::Record, keys({"id"}),
            "Nhận thưởng nhiệm vụ thất bại..."),
        own(R::ClaimReward, "ClaimReward", Code::CLAIM_REWARD, B::Record, keys({"type", "value"}),
            "Nhận thưởng thất bại..."),
        untimed(R::GetRateReward, "GetRateReward", Code::GET_RATE_REWARD, B::Empty, {}),
        untimed(R::GetLikeReward, "GetLikeReward", Code::GET_LIKE_REWARD, B::Empty, {}),
        own(R::GetPromotionConfigure, "GetPromotionConfigure", Code::PROMOTION_CONFIGURE, B::None, {},
            "Lấy thông tin khuyến mại thất bại..."),
        own(R::GiftCode, "GiftCode", Code::GITF_CODE_NEW, B::Record, keys({"code_text"}), nullptr, logOnly),
        untimed(R::LoadingconfigRotationLucky, "LoadingconfigRotationLucky", 97, B::Record, configKeys),
        untimed(R::SpinRotationLucky, "SpinRotationLucky", 97, B::Record, configKeys),
        untimed(R::unsubscribRotaLucky, "unsubscribRotaLucky", 97, B::Record, configKeys),
        {R::GetConfig,
         "GetConfig",
         Code::GET_CONFIG,
         {},
         Expiry::CallerElseOwn,
         channelDefault,
         B::Record,
         configKeys,
         "Lấy dữ liệu thiết lập thất bại..."},

        // Payments, the safe, transfers and the agency
        untimed(R::ListCardPayment, "ListCardPayment", 126, B::Record, configKeys),
        untimed(R::ListCashInCardPayment, "ListCashInCardPayment", 126, B::Record, cardPaymentKeys),
        untimed(R::SendCardToSever, "SendCardToSever", 126, B::Record, cardPaymentKeys),
        untimed(R::HistoryCashInPayment, "HistoryCashInPayment", 126, B::Record, configKeys),
        untimed(R::VerifyUser, "VerifyUser", 126, B::Record, configKeys),
        untimed(R::ListCardCashOutPayment, "ListCardCashOutPayment", 126, B::Record, configKeys),
        untimed(R::ListCashOutCardPayment, "ListCashOutCardPayment", 126, B::Record, cardPaymentKeys),
        untimed(R::GetOTPCashOut, "GetOTPCashOut", 126, B::Record, keys({"type", "telco_id", "amount"})),
        untimed(R::SubmitCashOutPaymentCard, "SubmitCashOutPaymentCard", 126, B::Record, phoneKeys),
        untimed(R::GetMoneyWallet, "GetMoneyWallet", Code::REQUEST_WALLET, B::Record, typeKeys),
        untimed(R::SendMoneyToWallet, "SendMoneyToWallet", Code::REQUEST_WALLET, B::Record, keys({"type", "amount", "request_id"})),
        untimed(R::GetOTPWallet, "GetOTPWallet", Code::REQUEST_WALLET, B::Record,
                keys({"type", "amount", "user_id", "message"})),
        untimed(R::WithdrawWalletToGame, "WithdrawWalletToGame", Code::REQUEST_WALLET, B::Record,
                keys({"type", "trans_id", "otp"})),
        own(R::TransferGold, "TransferGold", Code::TRANSFER_GOLD, B::Record, transferKeys, "Chuyển tiền thất bại..."),
        untimed(R::GetHistoryCashOutAgent, "GetHistoryCashOutAgent", "118-6", B::Record, typeKeys),
        untimed(R::GetAgentDetail, "GetAgentDetail", "118-1", B::Record, keys({"type", "agent_id"})),
        untimed(R::GetHistoryCashInAgent, "GetHistoryCashInAgent", "118-3", B::Record, typeKeys),
        untimed(R::BuyWinFromAgent, "BuyWinFromAgent", "118-4", B::Record, agentAmountKeys),
        untimed(R::SellWinFromAgent, "SellWinFromAgent", "118-7", B::Record,
                keys({"type", "agent_id", "amount", "bank_name", "bank_branch", "bank_account_no", "bank_account_name"})),
        untimed(R::SendOTP_SellWinAgent, "SendOTP_SellWinAgent", "118-8", B::Record, keys({"type", "trans_id", "otp"})),
        untimed(R::GivingWinToUser, "GivingWinToUser", "118-9", B::Record,
                keys({"type", "user_id", "amount", "message", "request_id"})),
        untimed(R::GetListCountryAgents, "GetListCountryAgents", "118-11", B::Record, typeKeys),
        untimed(R::GetDetailListAgentCountry, "GetDetailListAgentCountry", "118-12", B::Record, keys({"type", "parent_id"})),
        untimed(R::GetListCurrency, "GetListCurrency", "118-13", B::Record, typeKeys),
        untimed(R::SellXuToAgent, "SellXuToAgent", "118-14", B::Record, agentAmountKeys),
        untimed(R::GetListAgent, "GetListAgent", "118-0", B::Record, typeKeys),
        untimed(R::ConvertCashInWin, "ConvertCashInWin", "118-2", B::Record, typeKeys),
        untimed(R::ConvertCashOutWin, "ConvertCashOutWin", "118-5", B::Record, typeKeys),
        untimed(R::CheckShowIconAgent, "CheckShowIconAgent", "118-10", B::Record, typeKeys),
        own(R::CardTopup, "CardTopup", Code::CARDIAP_TOPUP, B::Record, keys({"serial", "pin", "provider"}),
            "Gửi thông tin thẻ cào thất bại..."),
        own(R::IapTopup, "IapTopup", Code::IAP_TOPUP, B::Record,
            keys({"item", "transId", "transDate", "packageName", "productId", "token", "provider", "receipt"}),
            "Gửi thông tin IAP thất bại..."),
        own(R::GetKoinExchange, "GetKoinExchange", Code::GET_KOIN_EXCHANGE, B::Empty, {},
            "Lấy tỉ giá nạp tiền thất bại..."),
        own(R::GetSMSConfig, "GetSMSConfig", Code::GET_SMS_CONFIG, B::Empty, {}, "Lấy cú pháp sms thất bại..."),
        own(R::GetCardProviderConfig, "GetCardProviderConfig", Code::GET_CARD_PROVIDER_CONFIG, B::Empty, {},
            "Lấy danh sách nhà cung cấp thất bại..."),
        own(R::ConvertGoldToCoin, "ConvertGoldToCoin", Code::GOLD_TO_KOIN, B::Record, transferKeys,
            "Chuyển đổi thất bại..."),

        // Mini games, Tài Xỉu boards, slots, the roulette, the lottery and the super jackpot
        mini(R::MINI_Sub, "MINI_Sub", MINIGAME::SUBSCRIBE_ROOM, 2s, keys({"bet", "chipType", "type"})),
        mini(R::MINI_UnSub, "MINI_UnSub", MINIGAME::UNSUBSCRIBE_ROOM, 2s, keys({"type"})),
        mini(R::MINI_StartMatch, "MINI_StartMatch", MINIGAME::START_MATCH, 4s, keys({"type", "isNew"})),
        mini(R::MINI_ContinueMatch, "MINI_ContinueMatch", MINIGAME::START_MATCH, 4s,
             keys({"type", "isHigh", "multiple"})),
        // Keyed by its digits: the end of a Trên Dưới game is answered under that number.
        mini(R::MINI_EndMatch, "MINI_EndMatch", WireCode(qint32(MINIGAME::CAOTHAP_END_MATCH)), 4s, keys({"type"})),
        mini(R::MINI_GetUserHis, "MINI_GetUserHis", MINIGAME::GET_USER_HISTORY, channelDefault, keys({"type"})),
        mini(R::MINI_GetJackpotHis, "MINI_GetJackpotHis", MINIGAME::GET_JACKPOT_HISTORY, channelDefault,
             keys({"type"})),
        mini(R::MINI_GetHistoryEnema, "MINI_GetHistoryEnema", MINIGAME::HISTORY_SOICAU_TAIXIU, channelDefault,
             keys({"type"})),
        own(R::TaiXiuRequest, "TaiXiuRequest", Code::TAI_XIU, B::Record, taixiuKeys, "Gửi yêu cầu thất bại..."),
        own(R::TaiXiuUnsubscribe, "TaiXiuUnsubscribe", Code::TAI_XIU, B::Record, taixiuKeys, "Gửi yêu cầu thất bại..."),
        untimed(R::GetListTopSeriWinDaily, "GetListTopSeriWinDaily", "96-1", B::Record, taixiuKeys),
        untimed(R::GetListTopSeriWinMount, "GetListTopSeriWinMount", "96-2", B::Record, taixiuKeys),
        untimed(R::GetListTopSeriLoseDaily, "GetListTopSeriLoseDaily", "96-3", B::Record, taixiuKeys),
        untimed(R::GetListTopSeriLoseMount, "GetListTopSeriLoseMount", "96-4", B::Record, taixiuKeys),
        untimed(R::GetHistoryMathTaiXiu, "GetHistoryMathTaiXiu", "96-6", B::Record, taixiuKeys),
        untimed(R::GetListTopUserRank, "GetListTopUserRank", "96-7", B::Record, taixiuKeys),
        untimed(R::GetHistoryUserPlayerTaiXiu, "GetHistoryUserPlayerTaiXiu", "96-222", B::Record, taixiuKeys),
        untimed(R::GetListTopUserTaiXiu, "GetListTopUserTaiXiu", "96-223", B::Record, taixiuKeys),
        atTable(R::SLOT_Spin, "SLOT_Spin", GameRequestTypesCode_SLOT::START_MATCH, 3s, B::Record,
                keys({"type", "deal", "line"})),
        atTable(R::SLOT_GetSlotHistory, "SLOT_GetSlotHistory", GameRequestTypesCode_SLOT::GET_JACKPOT_HISTORY, 2s),
        atTable(R::SLOT_GetUserHistory, "SLOT_GetUserHistory", GameRequestTypesCode_SLOT::GET_USER_HISTORY, 2s),
        atTable(R::SLOT_GetRoomResult, "SLOT_GetRoomResult", GameRequestTypesCode_SLOT::GET_JACKPOT_HISTORY, 2s),
        atTable(R::ROULLET_Spin, "ROULLET_Spin", GameRequestTypesCode_SLOT::START_MATCH, 3s, B::Record,
                keys({"type", "deal", "bets"})),
        answered(R::LOTTERY_SetBet, "LOTTERY_SetBet", Code::LOTTERY, GameRequestTypesCode_LOTTERY::USER_SET_BET, 5s,
                 B::Record, keys({"type", "betType", "value", "numbers"})),
        untimed(R::JoinJackpotSuper, "JoinJackpotSuper", Code::GAMEJACKPOTSUPER, B::Record, jackpotKeys),
        untimed(R::UnJoinJackpotSuper, "UnJoinJackpotSuper", Code::GAMEJACKPOTSUPER, B::Record, jackpotKeys),
        untimed(R::StartPlayJackpotSuper, "StartPlayJackpotSuper", Code::GAMEJACKPOTSUPER, B::Record, jackpotKeys),
        untimed(R::HistoryJackpotSuper, "HistoryJackpotSuper", Code::GAMEJACKPOTSUPER, B::Record, jackpotKeys),
        untimed(R::RatingJakpotSuper, "RatingJakpotSuper", Code::GAMEJACKPOTSUPER, B::Record, jackpotKeys),
        atTable(R::XENG_Spin, "XENG_Spin", GameRequestTypesCode_XENG::START_MATCH, 3s, B::Fields,
                keys({"listBet", "type"})),
        atTable(R::XENG_ReceiveMoney, "XENG_ReceiveMoney", GameRequestTypesCode_XENG::RECEIVE_MONEY, 3s, B::Fields,
                keys({"type"})),
        atTable(R::XENG_BetTaiXiu, "XENG_BetTaiXiu", GameRequestTypesCode_XENG::BET_TAI_XIU, 3s, B::Fields,
                keys({"bet", "isTai", "type"})),

        // Table actions
        atTable(R::StartRequest, "StartRequest", NotifyCode::START_MATCH, 2s),
        atTable(R::ReadyRequest, "ReadyRequest", NotifyCode::SET_READY, 5s),
        atTable(R::UnreadyRequest, "ReadyRequest", NotifyCode::SET_UNREADY, 5s),
        atTable(R::TLMN_PassTurnRequest, "TLMN_PassTurnRequest", GameRequestTypesCode_TLMNDL::PASS_TURN, 5s),
        atTable(R::TLMN_SubmitTurnRequest, "TLMN_SubmitTurnRequest", GameRequestTypesCode_TLMNDL::SUBMIT_TURN, 5s,
                B::Fields, keys({"cards", "type"})),
        answered(R::SendChatRoom, "SendChat", Code::CHAT_ROOM, NotifyCode::CHAT_NOTIFICATION, 1s, B::Record, roomKeys),
        answered(R::SendChatEmotion, "SendChat", Code::EMOTION, NotifyCode::CHAT_NOTIFICATION, 1s, B::Record, roomKeys),
        // No wait: the key frees itself at the next frame.
        answered(R::SendChatWorld, "SendChat", Code::GLOBAL_CHAT, NotifyCode::CHAT_NOTIFICATION, 0s, B::Record,
                 roomKeys),
        atTable(R::SAM_RequestTurn, "SAM_CancelOrRequestTurn", GameNotifyTypesCode_SAM::REQUEST_TURN, 5s),
        atTable(R::SAM_CancelTurn, "SAM_CancelOrRequestTurn", GameNotifyTypesCode_SAM::CANCEL_TURN, 5s),
        atTable(R::MAUBINH_SubmitSuite, "MAUBINH_SubmitSuite", GameRequestTypesCode_MAUBINH::SUBMIT_SUITE, 5s,
                B::Fields, keys({"suites", "type"})),
        atTable(R::MAUBINH_CancelSubmitSuite, "MAUBINH_CancelSubmitSuite",
                GameRequestTypesCode_MAUBINH::CANCEL_SUBMIT_SUITE, 5s),
        // Keyed by the action it is given: drawing or taking the discard.
        atTable(R::PHOM_GetOrTakeCard, "PHOM_GetOrTakeCard", GameRequestTypesCode_PHOM::GET_CARD, 5s, B::Fields,
                keys({"type"})),
        atTable(R::PHOM_AttachCardToSuite, "PHOM_AttachCardToSuite", GameRequestTypesCode_PHOM::ATTACH_CARD_TO_SUITE,
                5s, B::Record,
                keys({"type", "userId", "card", "suite", "suites", "cards", "check", "handType", "point"})),
        atTable(R::PHOM_SubmitSuite, "PHOM_SubmitSuite", GameRequestTypesCode_PHOM::SUBMIT_SUITE, 5s, B::Fields,
                keys({"suites", "type"})),
        atTable(R::BACAY_SetBet, "BACAY_SetBet", GameRequestTypesCode_XOCDIA::USER_SET_BET, 5s, B::Fields,
                keys({"type", "bet"})),
        atTable(R::LIENG_UserRaise, "LIENG_UserRaise", GameRequestTypesCode_LIENG::USER_RAISE, 5s, B::Fields,
                keys({"type", "bet"})),
        atTable(R::LIENG_UserCall, "LIENG_UserCall", GameRequestTypesCode_LIENG::USER_CALL, 5s, B::Fields,
                keys({"type"})),
        atTable(R::LIENG_UserFold, "LIENG_UserFold", GameRequestTypesCode_LIENG::USER_FOLD, 5s, B::Fields,
                keys({"type"})),
        atTable(R::XIDACH_CheckUserCard, "XIDACH_CheckUserCard", GameRequestTypesCode_XIDACH::XIDACH_USER_CHECK, 3s,
                B::Fields, keys({"userId", "type"})),
        atTable(R::XIDACH_SubmitTurn, "XIDACH_SubmitTurn", GameRequestTypesCode_XIDACH::SUBMIT_TURN, 3s, B::Fields,
                keys({"type"})),
        atTable(R::BACAY_SubmitTurnRequest, "BACAY_SubmitTurnRequest", GameRequestTypesCode_BACAY::SUBMIT_TURN, 5s,
                B::Record, keys({"type", "userId", "order", "cards"})),
        atTable(R::CASINO_SetBet, "CASINO_SetBet", Casino::NOTIFY_USER_SET_BET, 5s),
        atTable(R::CASINO_SetBetTX, "CASINO_SetBetTX", GameRequestTypesCode_XOCDIA::USER_SET_BET, 5s),
        atTable(R::CASINO_ClearBet, "CASINO_ClearBet", Casino::NOTIFY_USER_CLEAR_BET, 5s),
        atTable(R::CASINO_GetPlayerInRoom, "CASINO_GetPlayerInRoom", Code::GET_PLAYERS_IN_ROOM, channelDefault),
        atTable(R::CASINO_GetOwner, "CASINO_GetOwner", Casino::NOTIFY_USER_TAKE_OWNER, 5s),
        atTable(R::CASINO_PassOwner, "CASINO_PassOwner", Casino::NOTIFY_USER_PASS_OWNER, 5s),
        atTable(R::CASINO_HandleAll, "CASINO_HandleAll", Casino::NOTIFY_OWNER_TAKE_ALL, 5s),
        atTable(R::CASINO_SellPot, "CASINO_SellPot", Casino::NOTIFY_OWNER_SELL_POT, 5s),
        atTable(R::CASINO_BuyPot, "CASINO_BuyPot", Casino::NOTIFY_USER_BUY_POT, 5s),
        atTable(R::CASINO_StandUp, "CASINO_StandOrSit", Casino::NOTIFY_USER_STAND_UP, 5s),
        atTable(R::CASINO_SitDown, "CASINO_StandOrSit", Casino::NOTIFY_USER_SIT_CHANGED, 5s),
    };
}
}  // namespace

const QList<RequestRow>& RequestTable::rows()
{
    static const QList<RequestRow> table = makeRows();
    return table;
}
