#pragma once
#include "AvatarView.h"
#include "CredentialStore.h"
#include "PanelMap.h"
#include "PlayersInRoomPanel.h"
#include "RankingBoard.h"
#include "SessionState.h"
#include "PopupViewModel.h"
#include "RoomListView.h"
#include "SocialRecords.h"
#include "LobbyRecords.h"
#include "LobbyView.h"
#include "ReplyRecords.h"
#include "UrlWebView.h"
#include "ShellSettings.h"
#include "ShellState.h"
#include "ScreenHolder.h"
#include "SingletonComponent.h"
#include "UIAnimation.h"
#include "UIPopupTabs.h"
#include "UIToast.h"
#include "Wallet.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"
#include "scenes/SceneOperation.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlListProperty>
#include <functional>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcShell)

class Device;
class Engine;
class LastLogin;
class PushMessaging;
class SocialLogin;
struct PushMessage;
struct PushTaskResult;
class SceneManager;
class SettingsStore;

/// The out-of-game shell of the main scene: the logged-in player, the current
/// lobby, room and money kind (its ShellState base), the lists of shown
/// panels whose navigation list is the back stack, the shell's stored
/// settings, and the moves between the login screen, the main menu and the
/// lobby screens. One exists while the main scene is loaded; most of its
/// state is static and outlives it.
class ZODIR : public SingletonComponent, public SingletonInstance<ZODIR>, public ShellState, public SessionState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UIAnimation* loginCanvas MEMBER LoginCanvas REQUIRED)
    Q_PROPERTY(UIAnimation* mainMenuCanvas MEMBER mainMenuCanvas REQUIRED)
    Q_PROPERTY(UIAnimation* mainLobiesCanvas MEMBER mainLobiesCanvas REQUIRED)
    Q_PROPERTY(UIAnimation* popupLoginMain MEMBER popupLoginMain REQUIRED)
    Q_PROPERTY(UIToast* popupToast MEMBER popupToast)
    Q_PROPERTY(Wallet* wallet READ wallet CONSTANT)
    Q_PROPERTY(UIAnimation* mainRoomsCanvas MEMBER mainRoomsCanvas)
    Q_PROPERTY(ScreenHolder* roomsScreen MEMBER roomsScreen)
    Q_PROPERTY(ScreenHolder* leaderScreen MEMBER leaderScreen)
    Q_PROPERTY(ScreenHolder* accountScreen MEMBER accountScreen)
    Q_PROPERTY(ScreenHolder* historyScreen MEMBER historyScreen)
    Q_PROPERTY(ScreenHolder* playersScreen MEMBER playersScreen)
    Q_PROPERTY(UIAnimation* mainLeaderCanvas MEMBER mainLeaderCanvas)
    Q_PROPERTY(UIAnimation* inGameCanvas MEMBER inGameCanvas)
    Q_PROPERTY(UIAnimation* miniGameGroup MEMBER miniGameGroup)
    /// The lobby's bottom bar: shown with the lobby screen alone.
    Q_PROPERTY(UIAnimation* menuBottomMain MEMBER MenuBottomMain)
    Q_PROPERTY(QQuickItem* popupCanvas MEMBER popupCanvas)
    Q_PROPERTY(QQuickItem* lockScreenCanvas MEMBER lockScreenCanvas)
    Q_PROPERTY(QQuickItem* loadingCanvas MEMBER LoadingCanvas)
    Q_PROPERTY(QQuickItem* loginGameOject MEMBER LoginGameOject)
    Q_PROPERTY(QQuickItem* hotlineButton MEMBER hotlineButton)
    Q_PROPERTY(Label* gameLabel MEMBER gameLabel)
    Q_PROPERTY(Label* hotlineLabel MEMBER hotlineLabel)
    Q_PROPERTY(Label* textVersion MEMBER textVersion)
    Q_PROPERTY(AvatarView* meView MEMBER meView)
    Q_PROPERTY(Toggle* inviteToggleInMesBox MEMBER inviteToggleInMesBox)
    Q_PROPERTY(Toggle* inviteToggleInSettings MEMBER inviteToggleInSettings)
    Q_PROPERTY(RoomListView* roomListView MEMBER roomListView)
    Q_PROPERTY(LobbyView* lobbyViewInRooms MEMBER lobbyViewInRooms)
    Q_PROPERTY(QQuickItem* roomListViewLoading MEMBER roomListViewLoading)
    Q_PROPERTY(QQuickItem* loadingWrapperLobby MEMBER loadingWrapperLobby)
    Q_PROPERTY(Label* lobbyName MEMBER lobbyName)
    Q_PROPERTY(Label* roomBetValue MEMBER roomBetValue)
    Q_PROPERTY(Toggle* toggleGold MEMBER toggleGold)
    Q_PROPERTY(Toggle* toggleKoin MEMBER toggleKoin)
    Q_PROPERTY(UIPopupTabs* popupHistory MEMBER popupHistory)
    /// The document of the floating text the tables pool for their words and amounts.
    Q_PROPERTY(QUrl textEffextSource READ textEffextSource WRITE setTextEffextSource)
    Q_PROPERTY(QQmlListProperty<QQuickItem> underRevList READ underRevItems)
    Q_PROPERTY(QQmlListProperty<QQuickItem> liteList READ liteItems)

public:
    using Action = std::function<void()>;

    /// What the shell reaches outside the scene; the app wires it before the main scene loads.
    struct Services {
        SettingsStore* settings = nullptr;
        CredentialStore* credentials = nullptr;
        /// The stored last login: the account and social pairs, their secrets in the credential store.
        LastLogin* lastLogin = nullptr;
        Device* device = nullptr;
        SceneManager* scenes = nullptr;
        Wallet* wallet = nullptr;
        /// Push messages; none leaves the shell without them.
        PushMessaging* push = nullptr;
        /// The social-network login; none leaves its button without effect.
        SocialLogin* social = nullptr;
    };
    static void setServices(const Services& services);
    static const Services& services();
    /// The player's balance as the server reports it.
    Wallet* wallet() const { return services().wallet; }
    /// The shell's stored settings over the wired store.
    static ShellSettings settings() { return ShellSettings(services().settings); }

    using SingletonComponent::SingletonComponent;

    // The shown panels by kind; the last entry of the navigation list is the top of the back stack.
    static inline PanelMap listNavigation;
    static inline PanelMap listPopup;
    static inline PanelMap listMenu;
    static inline PanelMap listToast;
    /// The shell's toast bubble.
    static inline QPointer<UIToast> Toast;
    /// The top players' board, which the shell asks to load again; the social side fills the port.
    static inline RankingBoard*& bangTrumVand = RankingBoard::instance;
    /// The players-in-room panel of the dealer tables, while the main scene has made one.
    static inline PlayersInRoomPanel* popUpPlayersInRoom = nullptr;
    /// The players-in-room panel, made when first asked for; null without a main scene that has one.
    static PlayersInRoomPanel* playersInRoom();
    /// Set again at every logout.
    static inline bool isTheFirst = true;

    // The start-up chain

    /// The pause between the configuration and the token request.
    static constexpr Seconds tokenDelay{0.1};
    /// The end of every configuration attempt: points the channel at the configured host and asks for the token.
    void CallbackHostRealtime();
    /// A configuration attempt ended before the main scene had a shell.
    static inline bool configurationWaiting = false;
    void getAPITokenToServer(const QString& ip);

    // Login

    /// Logs in with an account: stores the pair (the password in the credential store), then connects.
    static void Login(const QString& username, const QString& password);
    /// Logs in as this device's account, with no pair; nothing calls it yet.
    static void QuickLogin();
    /// Logs in with what is stored, once the version configuration is applied.
    void AutoLoginCheck();
    /// Asks whether to log out.
    static void LogoutShow();
    /// Registers an account over the HTTP API; the reply logs in with it.
    void Regiter(const QString& username, const QString& password, const QString& mobile, const QString& email,
                 const QString& referralCode, qint32 captcha);
    /// Asks for a one-time code for `mobile`, or the player's own number when empty.
    void RequestOTP(const QString& mobile);
    /// Forgets the stored account pair.
    static void forgetAccount();
    /// The secret under `key`; an empty reply when there is no credential store.
    static Completion<CredentialReply> readSecret(const Lifetime& owner, const QString& key);

    // Push messages and the social-network login

    /// The push topic every device hears.
    static inline const QString topic = QStringLiteral("all");
    /// Sets up push messaging, once an app start.
    void SetUpPushMessaging();
    static inline bool pushSetUpStarted = false;
    static inline bool pushMessagingReady = false;
    /// A push message: one with a visible part shows in the message popup.
    static void OnMessageReceived(const PushMessage& message);
    /// How an asynchronous push step ended, logged under `operation`; true when it completed.
    static bool logPushCompletion(const PushTaskResult& result, const QString& operation);
    /// Logs in through the social network, then logs in to the game with that account.
    Q_INVOKABLE static void LoginWithFB();
    /// Logs in through the social network, then runs `onFacebookLoginDone` with the token in `me`.
    static void LoginWithFB(Action onFacebookLoginDone);
    static inline Action actionOnFacebookLoginDone;

    // The lobby list

    /// The pause between two looks for the lobby screen after a login.
    static constexpr Seconds lobbyCheckPause{0.1};
    /// Asks for the lobby list and counts once the lobby screen is up, looking again until it is.
    void CheckStatusAndActiveLobby();
    /// Puts the stored last lobby first in the player's favourites.
    static void LoadLastLobby();

    // Money

    /// What a money change tells the player: why the balance moved, by the change's sign and cause.
    static QString moneyChangeText(const UpdatedMoneyData& data);
    /// The mail the lite version's mailbox counts: none of type 1 that speaks of coins.
    static QList<Message> liteMail(const QList<Message>& list);

    // Notices at any time

    void Wc_OnUpdatedMoneyDone(const std::shared_ptr<UpdatedMoneyData>& data);
    static void Wc_OnGeneralMessageNotificationDone(const std::shared_ptr<GeneralMessage>& data);
    static void Wc_OnIAPTopupDone(WarpResponseResultCode status);
    static void Wc_OnGetPromoConfigDone(WarpResponseResultCode status, const std::shared_ptr<PromotionConfig>& data);
    static void Wc_OnGetConfigDone(WarpResponseResultCode status, const std::shared_ptr<RootConfig>& data);
    static void Wc_OnGetMessagesDone(WarpResponseResultCode status, const QList<Message>& list);
    static void Wc_OnGetSystemMessagesDone(WarpResponseResultCode status, const QList<Message>& list);
    void Wc_OnGetUserInfoDone(WarpResponseResultCode status, const std::shared_ptr<RootUserInfo>& data);
    static void showEventBadget(const EventBannerBadget& badge);
    static void OnActionsInLobbyDone(const std::shared_ptr<SlotJacpot>& data);
    static void Wc_LoadWEbViewDone(const std::shared_ptr<UrlWebView>& data, const std::function<void()>& action);
    static void Wc_LoadWebViewLostPassDone(const std::shared_ptr<UrlWebViewLostPass>& data);
    /// Slot rooms with their jackpots, as the server reports them.
    static inline QList<RoomSlot> listRoomSlot;
    static inline std::shared_ptr<UrlWebView> dataWebView;
    static inline std::shared_ptr<UrlWebViewLostPass> dataWebViewLostPass;
    static inline qint32 nCallback = 0;

    // Into a game and its tables, and back (every operation acts on the live shell)

    /// Enters `lobby`: subscribes its game, joins it and shows its room list; leaves the current lobby first.
    static void SubLobby(const std::shared_ptr<Lobby>& lobby);
    /// Leaves the current lobby, its subscription and its game; then enters `next` when given.
    static void UnSubLobby(const std::shared_ptr<Lobby>& next);
    static void GoToRooms();
    /// Makes the room list if it is not yet, its header showing `lobby`.
    void makeRoomList(const std::shared_ptr<Lobby>& lobby);
    static void GoToIngame();
    /// Loads the current lobby's table scene over the main scene; a second load is refused.
    static void LoadGameScene();
    /// Stores the current lobby as the one to lead with at the next login.
    static void SaveLastLobby();
    /// The main menu shows beside every table but the slot machines.
    static void CheckGameShowMainMenu();
    /// The lobby's loading overlay: shown for at most 3 s; hidden at once or 2 s later.
    static void showLoadingLobby();
    static void hideLoadingLobby(bool isDelay);
    /// The room list's join overlay goes `seconds` from now.
    static void hideLoadingMainRoomScreen(int seconds);
    /// The room list's money kind; a lobby that plays for cash only refuses the other.
    static void ChangeMoneyType(int type);
    static void ToggleChangeMoneyType(int type);
    /// Offers a rewarded video to the player who lacks money for a table or a spin.
    static void showPopopTopUp();
    /// Slot machines: their lobbies show no lobby and bet labels while they leave.
    static bool isSlotLobby(LobbyId id);
    /// The percentage a scene operation shows: its first 90 % as half, the rest eased toward the whole.
    static double shownProgress(double progress, double shownBefore);

    /// Leaves the game in front; with no game scene yet it only takes the after-unload step.
    static void UnLoadGameScene(bool goHome);
    void ActionOnUnLoadScene(bool goHome);
    /// Loads the main scene afresh and continues the start-up chain in it.
    static void reloadMainScene();
    /// The full-screen loading screen that covers a recovery.
    void showLoadingCanvas(bool shown);

    // Navigation (every operation acts on the live shell; without one it does nothing)

    /// The back action: closes what is in front, or asks to log out or quit.
    static void GoBack();
    /// Back to the login screen's home state; the next login is a first login.
    static void GotoHome(bool isShowLoginCanvas, Action callback = {});
    static void GoToLobies();
    static void BackToLobies();
    void GoToLeader();
    static void BackFromLeaderToLast();
    static void BackFromLeaveRoomToLast();
    static void ApplicationQuitShow();
    static void CallbackSussecful() { GoBack(); }
    /// Shows `message` in the message popup of the scene.
    static void ShowMessage(Popups::MainMenu::ViewModel::PopupViewModel message);
    /// Asks for the version configuration, whose reply leads to the automatic-login check.
    static void Check_GetVersionConfigure();

    // Small services

    /// Opens the shell's login window unless it is shown already; it is made when first opened.
    void LoginPopup();
    /// The history tabs, made when first asked for.
    UIPopupTabs* historyTabs();
    /// The main menu turns transparent and takes no input while `isClock`.
    void ControlStatusRaycastMainMenu(bool isClock);
    /// Shows or hides the full-screen layer that swallows taps.
    void lockScreen(bool locked);
    static void ShowInviteCheck();
    void ToggleShowInvite();
    /// Hides and shows `item` again after `delay` (the end of the frame for 0),
    /// so that it draws above a scene added beneath it.
    void FixedCanvasOrder(QQuickItem* item, Seconds delay);
    void setMultiOfFundIndex(qint32 index) { multipleOfFundIndex = index; }
    Q_INVOKABLE void ToggleAutoLogin();
    Q_INVOKABLE void SupportCall();
    Q_INVOKABLE void SupportFacebookPage();
    Q_INVOKABLE void SupportWebsite();
    Q_INVOKABLE void UpdateApp();
    Q_INVOKABLE static void OpenLink(const QString& url);
    /// Opens `UrlEvent`, an event's page, in the in-app page: a web address only.
    static void LoadWebViewEvent();
    /// The agency directory, through its button while the server lets it show.
    Q_INVOKABLE static void ShowPurchasePopup();
    /// Asks the server whether the agency button shows; each login does.
    static void CheckShowIconAgent();
    /// Shows or hides the agency button.
    static void HandleStatusIconAgent(bool shown);
    Q_INVOKABLE void CallMobilePhonne(const QString& number);
    Q_INVOKABLE void CloseWindow(QQuickItem* item);
    /// Shows `item` only when `url` is not empty.
    Q_INVOKABLE void CheckEmptyURl(QQuickItem* item, const QString& url);
    QString GetActiveScene() const;
    /// The roulette table hides and shows an in-game chat button; the shell has none, and goes on.
    void ShowButtonChatInGame(bool show);
    /// Ends the shell's five subscriptions to the HTTP client.
    void RemoveHttpRequestListener() { m_httpListeners.end(); }

    /// The one way a screen of the shell (the lobbies, a room list, the rankings, a table) comes:
    /// every other one that is shown, on its way in or asked to come is hidden, whatever it is
    /// still doing, so one screen is left however the requests cross. A screen the player comes
    /// `back` to shows as it stood (UIAnimation::ShowBack()).
    void showScreen(UIAnimation* screen, bool back = false);
    /// The table scene being made ahead for the room list or the lobby shown, if any.
    const std::optional<SceneOperation>& tableAhead() const { return m_tableAhead; }
    /// The lobby whose table is being made ahead, 0 for none: a table's parts draw as that lobby's.
    qint32 tableAheadLobby() const { return m_tableAheadLobby; }
    /// Lets go of the table scene made ahead: the player left its lobby.
    void letGoOfTableAhead();
    /// No screen is fading or sliding, and no table scene is loading or unloading: a tap
    /// that opens a screen now opens exactly one.
    bool screensSettled() const;
    /// A table is being made ahead, or waits to be, and does not stand yet.
    bool makingTableAhead() const;
    /// When a table let go or left may be deleted: once the screens stand still and the next table
    /// made ahead stands, so that no frame of a screen coming in, nor a part of the next table, waits on it.
    std::function<bool()> quietForDeletion() const;
    /// A popup panel of the scene is showing or moving; the back action closes it first.
    static bool panelShown(const UIAnimation* panel) { return panel && panel->state() != UIAnimation::State::IsHide; }
    static bool panelMoving(const UIAnimation* panel) { return panel && panel->state() == UIAnimation::State::IsAnimation; }

    // Run-time fields
    LobbyId currentLobbyId = LobbyId::NONE;
    QString currentGameScene;
    bool firstLoginDone = false;

    // Scene references
    QPointer<UIAnimation> LoginCanvas, mainMenuCanvas, mainLobiesCanvas, mainRoomsCanvas, mainLeaderCanvas, inGameCanvas,
        miniGameGroup, popupLoginMain, MenuBottomMain;
    QPointer<QQuickItem> popupCanvas, lockScreenCanvas, LoadingCanvas, LoginGameOject, hotlineButton;
    QPointer<Label> gameLabel, hotlineLabel, textVersion;
    QPointer<AvatarView> meView;
    QPointer<UIToast> popupToast;
    QPointer<Toggle> inviteToggleInMesBox, inviteToggleInSettings;
    QList<QQuickItem*> underRevList, liteList;
    /// The room list's place: it is made as the first lobby is entered, and its references are set then.
    QPointer<ScreenHolder> roomsScreen;
    /// The ranking panel's, made as the player first opens it.
    QPointer<ScreenHolder> leaderScreen;
    /// The places of the account window, the history tabs and the players-in-room panel, each made when first opened.
    QPointer<ScreenHolder> accountScreen, historyScreen, playersScreen;
    QPointer<RoomListView> roomListView;
    /// The tile over the room list, showing the lobby being entered.
    QPointer<LobbyView> lobbyViewInRooms;
    QPointer<QQuickItem> roomListViewLoading, loadingWrapperLobby;
    QPointer<Label> lobbyName, roomBetValue;
    QPointer<Toggle> toggleGold, toggleKoin;
    /// The history tabs: the own plays of the game in front on tab 0.
    QPointer<UIPopupTabs> popupHistory;
    QUrl textEffextSource() const { return m_textEffext.source(); }
    void setTextEffextSource(const QUrl& source) { m_textEffext.setSource(source); }
    /// The floating text the tables pool for their words and amounts, its document read at the first
    /// ask; null (logged) when it cannot be read. The shell keeps it.
    QQmlComponent* textEffextRoot() { return m_textEffext.get(this); }

protected:
    void awake() override;
    void started() override;
    void destroying() override;

private:
    // Replies
    void Wc_OnLoginDone(WarpResponseResultCode resultCode, std::shared_ptr<RootUserData> data, const QString& desc);
    void Wc_OnLogoutDone(WarpResponseResultCode resultCode);
    void Wc_OnGetUserStatDone(WarpResponseResultCode resultCode, std::shared_ptr<RootStat> data);
    void Http_OnGetAPITokenDone(WarpResponseResultCode status, const QString& apiToken);
    void Http_OnGetVersionConfigureDone(WarpResponseResultCode status);
    void Http_OnCheckLocationDone(WarpResponseResultCode status, bool result);
    void Http_OnRegisterDone(WarpResponseResultCode status, const std::shared_ptr<UserData>& data, const QString& mess);
    void Http_OnForgotPasswordDone(WarpResponseResultCode status, const QString& data);
    void subscribe();
    /// The replies of the lobby, room and table steps.
    void subscribeRooms();
    void OnSubGameDone(WarpResponseResultCode status);
    void OnJoinLobbyDone(WarpResponseResultCode status);
    void OnSubSanhCuocDone(WarpResponseResultCode status, const std::shared_ptr<SanhCuocRoomList>& data);
    void OnLeaveLobbyDone(WarpResponseResultCode status);
    void OnUnSubLobbyDone(WarpResponseResultCode status);
    void OnUnsubGameDone(WarpResponseResultCode status);
    void OnGetRoomsDone(WarpResponseResultCode status, const QList<RoomSlot>& rooms);
    void OnCreateRoomDone(WarpResponseResultCode status, const std::shared_ptr<CreateRoomInfo>& info);
    void OnJoinRoomDone(WarpResponseResultCode status, const std::shared_ptr<Room>& room);
    void OnLeaveRoom(const std::shared_ptr<Room>& room, qint32 status);
    /// A join or a create the player cannot afford.
    void refusedForMoney();
    Routine DelaySeconds(int seconds);
    Routine hideLobbyOverlay(Seconds delay);
    Routine loadScene(QString name, QString desc);
    /// Makes the table scene of `lobby` out of sight once `screen` (its room list, or the
    /// lobbies for the house's tiles) has come in, so that a tap on a room or a tile only
    /// brings it to life; one table at a time.
    void prepareTable(qint32 lobby, UIAnimation* screen);
    /// What is made ahead while `screen` shows: its table, or nothing.
    void prepareTableFor(UIAnimation* screen);
    Routine prepareTableWhenSettled(qint32 lobby, UIAnimation* screen);
    /// The sounds made ready once the lobbies first stand still, the login behind the player.
    Routine readySoundWhenSettled();
    bool m_soundAsked = false;
    DocumentTemplate m_textEffext;
    /// The load made ahead if it is of the scene `name` (or of its document, made at the
    /// lobbies for a house's tile) and the lobby entered, else a new held load, what was
    /// made ahead let go.
    SceneOperation takeTableAhead(const QString& name);
    RoutineHandle m_tableAheadWait;
    std::optional<SceneOperation> m_tableAhead;
    qint32 m_tableAheadLobby = 0;
    bool m_tableAheadAtLobbies = false;  // made for the house's tiles, not for a room list
    /// Takes the table's scene off the screen and goes back: its objects go a few a frame after.
    void unloadScene(const QString& name, bool goHome);
    void showTable();
    /// Enters the lobby a tile asked for once the screens have settled: the last one asked wins.
    Routine enterWhenSettled();
    std::shared_ptr<Lobby> m_lobbyWaiting;
    RoutineHandle m_lobbyWait;
    RoutineHandle m_lobbyOverlay, m_roomOverlay;
    void subscribeNotices();

    void loginSucceeded(const RootUserData& data);
    static void loginFailed(WarpResponseResultCode resultCode, const QString& desc);
    Routine autoLogin();
    /// Brings the login screen when the automatic login's request runs out unanswered.
    Routine watchAutoLogin();
    Routine askForToken();
    /// Forgets the stored pair of the login type that the server refused.
    static void forgetRefusedPair();

    static Routine setUpPush(PushMessaging* push, Engine* engine);
    Routine loginWithFB(SocialLogin* social);
    static void defaultFacebookLoginDone();
    static inline bool m_socialHidden = false;

    Lifetime m_httpListeners;
    int m_loginReplies = 0;
    RoutineHandle m_autoLoginWatch;

    QQmlListProperty<QQuickItem> underRevItems() { return {this, &underRevList}; }
    QQmlListProperty<QQuickItem> liteItems() { return {this, &liteList}; }
    /// The back action's checks after the first, in their order.
    void goBack();
    void gotoHome(bool isShowLoginCanvas, const Action& callback);
    void goToLobies();
    void backToLobies();
    void backFromLeaderToLast();
    void backFromLeaveRoomToLast();
    /// Hides the top of the back stack, and takes it off when `remove`.
    void hideTop(bool remove);
    Routine refreshCanvasOrder(QPointer<QQuickItem> item, Seconds delay);
    static void askToQuit();
};
