#pragma once
#include "Enums.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class LastLogin;
struct lotteryBetRequest;
struct taixiuRequest;

/// What a player's feedback is about.
enum class FeedbackType : qint32 { USER_INTERFACE = 0, GAME = 1, ACCOUNT = 2, OTHER = 3 };
/// Which system messages a request asks for.
enum class SystemMessageType : qint32 {
    ALL_MESSAGE = -1,
    PROMOTION_MESSAGE = 0,
    ADMIN_MESSAGE = 1,
    RULES_MESSAGE = 2,
    HEADLINE_MESSAGE = 3,
};

/// The lobby-level request builders. Each takes plain arguments, fills a
/// payload, and hands it to the client with its code, time-out and time-out
/// action; the answer comes back as an event of the client. Builders return
/// nothing and keep no state.
class WarpRequest {
public:
    using Action = std::function<void()>;

    WarpRequest() = delete;

    /// Where the login builders read the stored last login from; the app wires it at start.
    static void setLastLogin(LastLogin* lastLogin) { s_lastLogin = lastLogin; }
    static LastLogin* lastLogin() { return s_lastLogin; }

    // Payloads

    /// `json` packed as a payload, without a log line.
    static QByteArray BuildParamsRequest(QByteArrayView json);
    /// The empty object "{}" packed as a payload.
    static QByteArray BuildNonParamsRequest();

    // Login and connection

    /// Logs in with `loginType`; sends nothing when the credentials of that
    /// type are missing. `onFailure` is kept for callers and never run.
    static void Login(LoginType loginType, const Action& onFailure = {});
    static void Logout();
    static void SendKeepAlive();
    /// Hands the web API's token to the game server.
    static void SendMessageApiToken();
    /// Asks for the addresses of the client's web pages.
    static void SendMessageUrlWebView();
    /// Asks for the address of the password-recovery page.
    static void SendMessageLostPass();

    /// The login payload of `loginType`; none when its credentials are missing.
    /// Holds a password or an access token: never logged.
    static std::optional<QByteArray> BuildLogin(LoginType loginType);
    /// Fills the player's missing credentials of `loginType` from the stored last login.
    static void TryGetLastLogin(LoginType loginType);

    // Lobbies and rooms. Entering goes SubGame, JoinLobby, SubLobby, each on
    // the reply to the one before; leaving goes LeaveLobby, UnSubLobby, UnSubGame.

    static void ListLobbies();
    static void GetLobbyInfoConfig();
    static void SubGame(qint32 gameId);
    static void UnSubGame(qint32 gameId);
    static void JoinLobby(qint32 lobbyId);
    /// Subscribes the lobby and asks for its rooms: two requests, each with its own wait.
    static void SubLobby(qint32 lobbyId);
    static void UnSubLobby(qint32 lobbyId);
    static void LeaveLobby(qint32 lobbyId);
    static void GetRooms(qint32 lobbyId);
    /// A stake beyond what the server reads is refused with a warning and nothing is sent.
    static void CreateRoom(const QString& password, qint64 bet, const Action& onTimeOut = {});
    /// -1 leaves the stake, the room or the zone to the server.
    static void JoinRoom(MoneyType moneyType, qint64 bet, qint32 roomId, qint32 zoneId, const QString& password = {},
                         const Action& onTimeOut = {});
    static void InviteToPlay();
    static void GetListGame();
    static void ChangeOwner(qint32 userId);

    // Profile, friends, mail and the card-lobby chat

    static void GetUserInfo(qint32 userId);
    static void UpdateAvatar(const QString& avatar);
    static void ChangePassword(const QString& oldPassword, const QString& newPassword);
    /// `mobile` is read as a number, 0 when it is not one; an empty email or address is sent as not given.
    static void UpdateUserInfo(const QString& name, const QString& mobile, qint32 gender, const QString& email,
                               const QString& address, qint32 passport);
    static void LinkFB(const QString& faceBookId, const QString& accessToken);
    static void UserVerifyPhone(qint32 type, const QString& mobile, const QString& pin);
    static void SendPhoneToServer(const QString& phone);
    static void SendOTP_SubmitPhone(const QString& otp, const QString& transId);
    static void Feedback(FeedbackType type, const QString& content);
    static void LinkAcc(const QString& username, const QString& password);
    static void GetUserStat(qint32 userId);
    static void AddFriends(qint32 friendId);
    static void GetFriends();
    static void DeleteFriend(qint32 friendId);
    static void SendMessage(qint32 userId, const QString& title, const QString& message);
    static void GetMessages();
    static void ReadMessage(qint32 messageId);
    static void DeleteMessages(const QStringList& messageIds);
    static void GetSystemMessage(SystemMessageType type);
    static void GetUserMessageCount();
    static void SendIconChat(qint32 icon);
    static void SendChatBoxInGameCardLobby(const QString& message);

    // Rankings, events, rewards and configuration

    static void ListTopTuan();
    static void ListDSTopTuanTruoc();
    static void ListBangTrumVand();
    static void GetTopLevelByGame(qint32 gameId);
    static void GetTopLevel();
    static void GetTopGold(qint32 id);
    static void GetTopFund(qint64 bet);
    static void GetTopWiner();
    static void CheckGameEvent(qint32 zoneId);
    static void GetListTopGameEvent();
    static void GetUserAchievement();
    static void GetDailyMission();
    static void GetCurrentDailyLogin();
    static void ClaimAchievementBonus(qint32 achievementId);
    static void ClaimDailyQuestBonus(qint32 missionId);
    static void ClaimReward(qint32 type, const QString& value);
    static void GetRateReward();
    static void GetLikeReward();
    static void GetPromotionConfigure();
    static void GiftCode(const QString& codeText);
    static void LoadingconfigRotationLucky();
    static void SpinRotationLucky();
    static void unsubscribRotaLucky();
    static void GetConfig(ConfigType type);

    // Telco cards, the safe, transfers and the agency. Amounts are 64-bit; one
    // beyond the field the server reads is refused with a warning, unsent.

    static void ListCardPayment();
    static void ListCashInCardPayment(const QString& telcoId);
    static void SendCardToSever(const QString& telcoId, const QString& serial, const QString& pin, qint64 amount);
    static void HistoryCashInPayment();
    static void VerifyUser();
    static void ListCardCashOutPayment();
    static void ListCashOutCardPayment(const QString& telcoId);
    static void GetOTPCashOut(qint32 telcoId, qint64 cardValue);
    static void SubmitCashOutPaymentCard(const QString& transId, const QString& otp);
    static void GetMoneyWallet();
    /// `requestId` (ours) names a deposit or transfer once: sent again with it, it is booked once.
    static void SendMoneyToWallet(qint64 amount, const QString& requestId = {});
    static void GetOTPWallet(qint64 amount);
    static void WithdrawWalletToGame(const QString& otp, const QString& transId);
    static void TransferGold(qint32 userId, qint64 amount, const QString& message, const QString& requestId = {});
    static void GetHistoryCashOutAgent();
    static void CardTopup(const QString& serial, const QString& pin, const QString& provider);
    static void IapTopup(const QString& item, const QString& transId, const QString& transDate,
                         const QString& packageName, const QString& productId, const QString& token,
                         const QString& provider, const QString& receipt);
    static void GetKoinExchange();
    static void GetSMSConfig();
    static void GetCardProviderConfig();
    static void ConvertGoldToCoin(qint32 userId, qint64 amount, const QString& message);

    // The agency. Buy, gift and sale take a request id (ours), fresh per send:
    // sent again with it, the server books them once.

    static void CheckShowIconAgent();
    static void GetListAgent();
    static void ConvertCashInWin();
    static void ConvertCashOutWin();
    static void GetAgentDetail(qint32 agentId);
    static void GetHistoryCashInAgent();
    static void BuyWinFromAgent(qint32 agentId, qint64 amount, const QString& requestId = {});
    static void SellWinFromAgent(qint32 agentId, qint64 amount, const QString& bankName, const QString& bankBranch,
                                 const QString& accountNumber, const QString& accountHolder);
    /// The code is never logged.
    static void SendOTP_SellWinAgent(const QString& otp, const QString& transId);
    static void GivingWinToUser(qint32 userId, qint64 amount, const QString& message, const QString& requestId = {});
    static void GetListCountryAgents();
    static void GetDetailListAgentCountry(qint32 parentId);
    static void GetListCurrency();
    static void SellXuToAgent(qint32 agentId, qint64 amount, const QString& requestId = {});

    // Mini Tài Xỉu, its boards, the lottery bet and the super jackpot

    /// Sends the caller's record as it is: the bet of mini Tài Xỉu.
    static void TaiXiuRequest(const taixiuRequest& request);
    static void TaiXiuUnsubscribe();
    static void GetListTopSeriWinDaily(const QString& date);
    static void GetListTopSeriWinMount(const QString& date);
    static void GetListTopSeriLoseDaily(const QString& date);
    static void GetListTopSeriLoseMount(const QString& date);
    static void GetHistoryMathTaiXiu(qint32 matchId, qint32 page);
    static void GetListTopUserRank();
    static void GetHistoryUserPlayerTaiXiu();
    static void GetListTopUserTaiXiu();
    /// Marks the record as a bet and sends it; an unanswered bet frees its key after 5 s.
    static void LotteryRequestBet(lotteryBetRequest request);
    static void JoinJackpotSuper(qint64 bet);
    static void UnJoinJackpotSuper(qint64 bet);
    static void StartPlayJackpotSuper(qint64 bet);
    static void HistoryJackpotSuper(qint64 bet);
    static void RatingJakpotSuper(qint64 bet);

private:
    static inline LastLogin* s_lastLogin = nullptr;
};
