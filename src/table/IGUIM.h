#pragma once
#include "GameTemplate.h"
#include "InGameUI.h"
#include "panels/CardGameUI.h"
#include "panels/CasinoGameUI.h"
#include "TableControls.h"
#include "cards/Card.h"
#include "LobbyRecords.h"
#include "PlayerView.h"
#include "BoardSeatBubbles.h"
#include "SeatMoney.h"
#include "SingletonComponent.h"
#include "UIAnimation.h"
#include "UISlider.h"
#include "dealer/ChipSprite.h"
#include "widgets/InputField.h"
#include "pool/ObjectPool.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Picture.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <memory>
#include <optional>

class CardGameManager;

/// The view controller of a card table, one a card-table scene. Made with
/// the scene, it picks the table's mode from the lobby, makes the game's
/// controller from its template and seats the player; from then on the
/// controllers and the shell reach it through its static operations, which
/// log and do nothing while no card table is loaded.
class IGUIM : public SingletonComponent, public SingletonInstance<IGUIM>, public SeatMoney {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<GameTemplate> templates READ templateList)
    Q_PROPERTY(PlayerView* currentUser MEMBER currentUser REQUIRED)
    /// The other seats: across the table first, then the left and the right.
    Q_PROPERTY(QQmlListProperty<PlayerView> players READ playerList)
    Q_PROPERTY(QQmlListProperty<QQuickItem> tableBackgrounds READ backgroundList)
    Q_PROPERTY(QQmlListProperty<QQuickItem> folderCardLobbyID READ decorationList)
    Q_PROPERTY(Label* txtRoomID MEMBER m_txtRoomID REQUIRED)
    Q_PROPERTY(UIAnimation* anim MEMBER anim)
    Q_PROPERTY(int gameMode READ gameModeNumber NOTIFY gameModeChanged)
    /// The table's game has its rules to show.
    Q_PROPERTY(bool hasGameRules READ hasGameRules NOTIFY gameModeChanged)
    /// The buttons and chi labels of the card games' panel.
    Q_PROPERTY(CardGameUI* cardGameUI MEMBER cardGameUI REQUIRED)
    /// Where the table's cards are laid: it spans the design canvas.
    Q_PROPERTY(QQuickItem* folderCard MEMBER folderCard REQUIRED)
    /// The own hand's anchor.
    Q_PROPERTY(QQuickItem* cardOnHandTransform MEMBER cardOnHandTransform REQUIRED)
    /// Phỏm's pile on the felt, hidden at the other games.
    Q_PROPERTY(QQuickItem* iconPhomDeckOfCards MEMBER iconPhomDeckOfCards)
    /// The card every game's controller pools, unless its own template names another.
    Q_PROPERTY(QQmlComponent* cardTemplate MEMBER cardTemplate NOTIFY templatesChanged REQUIRED)
    /// The invite button, locked a moment after each invitation.
    Q_PROPERTY(Button* inviteBtn MEMBER inviteBtn)
    /// The cover and the per-seat buttons of the dealer's check at Xì Dách.
    Q_PROPERTY(QQuickItem* objFadeCheck MEMBER ObjFadeCheck)
    Q_PROPERTY(QQuickItem* groupBtnCheck MEMBER GroupBtnCheck)
    // The effects' templates; each is pooled when the table opens.
    Q_PROPERTY(QQmlComponent* coinBurstTemplate MEMBER coinBurstTemplate NOTIFY templatesChanged)
    Q_PROPERTY(QQmlComponent* coinRainTemplate MEMBER coinRainTemplate NOTIFY templatesChanged)
    Q_PROPERTY(QQmlComponent* textEffectTemplate MEMBER textEffectTemplate NOTIFY templatesChanged)
    Q_PROPERTY(QQmlComponent* chipTemplate MEMBER chipTemplate NOTIFY templatesChanged)
    // The table's chat box, when the scene has one.
    Q_PROPERTY(InputField* inputTextChat MEMBER m_inputTextChat)
    Q_PROPERTY(QQuickItem* chatText MEMBER m_chatText)
    Q_PROPERTY(Button* btnChatText MEMBER m_btnChatText)
    Q_PROPERTY(Button* btnChatEmo MEMBER m_btnChatEmo)

    // The clocks the players see and the panels of the chip games
    /// The room's countdown before a new match.
    Q_PROPERTY(Label* readyText MEMBER readyText)
    /// The plaque of the last seconds before a match, and its text.
    Q_PROPERTY(QQuickItem* coundownTimeStartMatch MEMBER coundownTimeStartMatch)
    Q_PROPERTY(Label* coundownTimeStartMatchText MEMBER coundownTimeStartMatchText)
    /// The Mậu Binh arrangement timer, its ring and its counter.
    Q_PROPERTY(QQuickItem* countdownMaubinh MEMBER countdownMaubinh)
    Q_PROPERTY(Picture* countdownMaubinhRing MEMBER countdownMaubinhRing)
    Q_PROPERTY(Label* countdownMaubinhText MEMBER countdownMaubinhText)
    /// The panel of the chip games: the stake slider and the chicken pot.
    Q_PROPERTY(CasinoGameUI* casinoGameUI MEMBER casinoGameUI)
    /// The felt's dimming behind the chi labels.
    Q_PROPERTY(QQuickItem* fadeCover MEMBER fadeCover)
    /// Poker's community cards in table order, its dealer mark and its raise slider.
    Q_PROPERTY(QQmlListProperty<Card> communityCards READ communityCardList)
    Q_PROPERTY(QQuickItem* objDealer MEMBER ObjDealer)
    Q_PROPERTY(UISlider* slidePoker MEMBER slidePoker)
    /// Where Poker's pots lie.
    Q_PROPERTY(QQuickItem* trsPosPotPoker MEMBER TrsPosPotPoker)

public:
    enum class GameMode { CARD = 0, CASINO = 1 };

    explicit IGUIM(QQuickItem* parent = nullptr);
    /// The loaded card table; SeatMoney's slot of the same name is reached as SeatMoney::instance.
    using SingletonInstance<IGUIM>::instance;

    /// Places the room's users on the seats.
    static void SetUsers(const QList<UserData>& users);
    /// The table's room record; none empties it.
    static void SetRoomData(const std::shared_ptr<RoomInfo>& room);
    static std::shared_ptr<RoomInfo> GetRoomData();
    /// The seat of every seated user by id; none while no card table is loaded.
    static QHash<qint32, PlayerView*>* GetPlayersOnBoard();
    /// A card of `pool` with `cardData` at `position` (world units), laid in the card folder.
    static Card* CreateCard(ObjectPool& pool, const CardData& cardData, QPointF position);
    /// The panel's buttons: every one but `excludes` (active), or only `excludes` (not active).
    static void SetAllButtons(bool active, const QStringList& excludes);
    static void SetButtonActive(const QString& btnName, bool active);
    static void SetButtonsActive(const QStringList& btnNames, const QList<bool>& active);

    // Effects, each from its pool: it goes back there by itself.
    static constexpr int coinBurstPoolSize = 10;
    static constexpr int coinRainPoolSize = 4;
    static constexpr int textPoolSize = 10;
    static constexpr int chipPoolSize = 30;
    /// How many pooled objects a frame makes while the table's pools fill.
    static constexpr int poolFillPerFrame = 4;
    /// The table's pools, its cards' and its effects', wait this long after it comes to life: the room
    /// list fades out over the table for 0.3 s, and those frames draw the screen with nothing else to do.
    static constexpr Seconds poolFillDelay{0.35};
    static constexpr Seconds coinRainTime{2.5};
    /// A chip wearing the current money's coin; the caller moves it and gives it back to its pool.
    static QQuickItem* SpawnChipEfx();
    /// A floating word at `pos` (world units): white when `active`, black otherwise; smaller away from the centre.
    static void SpawnTextEfx(const QString& str, QPointF pos, bool active);
    /// The same word, said of seated `owner`: it goes with him when his seat empties. The word's item, or null
    /// when none shows.
    static QQuickItem* SpawnTextEfx(const QString& str, QPointF pos, bool active, qint32 owner);
    /// The same word standing at `pos` rather than rising, for a place where no room lies above it; the word's
    /// item, or null when none shows.
    static QQuickItem* SpawnStandingTextEfx(const QString& str, QPointF pos, bool active, qint32 owner);
    /// The same word rising at `pos` as seated `owner`'s own badge: drawn in his seat, over his avatar's rim,
    /// and gone with the seat.
    static void SpawnSeatTextEfx(const QString& str, QPointF pos, bool active, qint32 owner);
    /// A seat's money word: where it shows beside the avatar at `avatar` (world units) and whether it rises there.
    struct MoneyWord {
        QPointF at;
        bool rises = true;
    };
    /// Clear of the ring: over the own avatar, toward the felt's middle past a side seat's cards, and under the
    /// seat across, standing there rather than rising back into his ring.
    static MoneyWord moneyWordAt(QPointF avatar, bool own);
    /// `str`, a money change of seated `owner`, beside his avatar; nothing where he has no seat.
    static void SpawnMoneyEfx(const QString& str, qint32 owner, bool gain);
    /// Every word still floating that was said of `owner` goes back to its pool.
    static void ReleaseWordsOf(qint32 owner);
    /// A word of the match on its red plaque, standing still at `pos` (world units) rather than rising from the middle.
    static void SpawnPlaqueEfx(const QString& str, QPointF pos, bool active);
    /// The same plaque drawn over the next match's countdown banner too, where its ribbon reaches it.
    static void SpawnPlaqueOverBannerEfx(const QString& str, QPointF pos, bool active);
    /// Coins from seated `fromUserId` (none: somewhere over the felt) to seated `userId` (0: the own money).
    static void CreateCoinBurstEfx(qint32 userId, qint32 fromUserId);
    /// The shower of coins of the player's own gain.
    static void CreateCoinRainEfx();
    /// The world place of a seated user's avatar picture, or none for a user without a seat.
    static std::optional<QPointF> avatarPosition(qint32 userId);

    // The board, the chat box and the rules
    /// Clears every seat's bet and status.
    void ResetBoard();
    /// Empties the seat views of these indexes and forgets who sat there.
    void ClearBoard(const QList<int>& listPlayer);
    /// Sends a line to the table: once to its chat, once as the bubble over the own seat. An empty one sends nothing.
    Q_INVOKABLE void SendTextChat(const QString& message);
    /// The chat's switch: the box and its buttons answer or not.
    void ToggleChat(bool toggle);
    /// The rules of the table's game in the terms popup; nothing for a game without them.
    Q_INVOKABLE void showGameRules();
    bool hasGameRules() const;
    /// The table's hide is over: its game controller goes.
    Q_INVOKABLE void OnHideCompleted();

    /// Plays the selected cards.
    Q_INVOKABLE void SubmitBtn_Click();
    /// Passes the turn.
    Q_INVOKABLE void PassBtn_Click();
    /// Whether a Sâm play of these cards can stand: a straight, three or four of a kind; one or two cards always.
    static bool samPlayHolds(const QList<CardData>& cards);

    // The player's table actions, each as its button's row gives it

    Q_INVOKABLE void ReadyBtn_Click();
    Q_INVOKABLE void UnreadyBtn_Click();
    Q_INVOKABLE void StartBtn_Click();
    /// Asks the portal to invite players; the button rests a while after.
    Q_INVOKABLE void inviteBtn_Click();
    Q_INVOKABLE void SAM_bao_Btn_Click();
    Q_INVOKABLE void SAM_huy_Btn_Click();
    Q_INVOKABLE void MAUBINH_XepXongBtn_Click();
    Q_INVOKABLE void MAUBINH_HuyXepBtn_Click();
    /// Swaps the first two chi on the table; nothing is sent.
    Q_INVOKABLE void MAUBINH_DoiChiBtn_Click();
    Q_INVOKABLE void PHOM_anBtn_Click();
    Q_INVOKABLE void PHOM_bocBtn_Click();
    /// Attaches the selected cards to the first meld on the table they complete.
    Q_INVOKABLE void PHOM_guiBtn_Click();
    /// Lays the selected cards down, a meld for each of their groups.
    Q_INVOKABLE void PHOM_haBtn_Click();
    Q_INVOKABLE void PHOM_xepBtn_Click();
    /// Shows the whole hand.
    Q_INVOKABLE void BACAY_submit_btn_click();
    Q_INVOKABLE void LIENG_call_btn_click();
    Q_INVOKABLE void LIENG_fold_btn_click();
    /// Stands at Xì Dách.
    Q_INVOKABLE void XiDach_SubmitTurn();
    /// The dealer checks every hand.
    Q_INVOKABLE void OnXiDach_CheckUserCard();
    /// The dealer's check mode: only its cancel and the per-seat buttons show.
    Q_INVOKABLE void ShowStateCheckUserCard();
    /// The dealer checks the hand at that seat view.
    Q_INVOKABLE void CheckCardUserPos(int posCheck);
    /// Leaves the check mode with the buttons it found.
    Q_INVOKABLE void OnXiDach_CancelCheck();

    /// The seat limit of the table: two at the games for two, else a seat for each view.
    int maxPlayerInGame() const;

    /// The leave-room request, refused by the server while a hand runs.
    Q_INVOKABLE void BackBtn_Click();
    /// The table's back button: leaving waits while the match is about to start.
    Q_INVOKABLE void goBack();

    // Clocks
    /// A room state from the table's controllers; WAIT counts down to the next match.
    static void UpdateRoomState(CardRoomState state, int timeCountDown);
    /// The room countdown, with the build's old-version flag given.
    void updateRoomState(CardRoomState state, int timeCountDown, bool oldVersion);
    /// Whether the room countdown runs: only in a new-version build, or at Poker.
    static bool roomCountdownRuns(bool oldVersion, LobbyId lobby) { return !oldVersion || lobby == LobbyId::POKER; }
    /// One second of the server's start countdown; leaving is refused at 1 and 0.
    static void showCountdownEachSecond(int timeLeft);
    static void hideCountdownStartMatch();
    /// Whether the back button keeps the player at the table: on the last second before a deal and at the deal.
    static bool leavingRefused(qint32 countDownNumber) { return countDownNumber == 0 || countDownNumber == 1; }
    /// A match started: leaving is up to the match again.
    static void finishOnStartMatch();
    /// The server stopped the countdown: the table may be left again.
    static void startCountdownStopped();
    /// Starts (turn) or stops the Mậu Binh arrangement timer, which counts `interval` seconds.
    static void MAUBINH_KickoffCounter(bool turn, float interval, float maxInterval);
    static void showMAUBINH_KickoffCounter();
    void MAUBINH_startCountDown(Label* text, float interval);
    void MAUBINH_stopCountDown();
    /// The arrangement timer runs.
    static inline bool isMauBinhGameStarted = false;
    /// How long past the arrangement's end the table waits for the comparison before asking the room again.
    static constexpr Seconds arrangementGrace{5};

    // Panels
    /// The active mode's panel.
    InGameUI* panel() const;
    /// The chi labels; more than two names also dim the felt.
    static void SetChiInfo(const QStringList& chis);
    void DisableAllCommunityCard();
    void ShowGamePoker() { DisableAllCommunityCard(); }
    void DisableGamePoker();
    /// Deals the community cards not shown yet, flipping each as it lands (isAnim).
    void SetCommunityCard(const QList<CardData>& cards, bool isAnim);
    /// The dealer mark flies to a seated user's owner mark; anyone else leaves it where it is.
    void MoveDealerToUser(qint32 userId);
    void ShowHideSlidePoker(bool isShow);
    void ShowHideSlideBet(bool isShow);
    void InitValueSlide();
    /// Raises 1 to 10 room bets; at Poker the first press opens the raise slider.
    Q_INVOKABLE void LIENG_raise_btn_click();
    /// The stake of the chip slider, sent 0.3 s after its last change.
    Q_INVOKABLE void BACAY_slider_value_changed();
    /// The pause that lets a drag of the stake slider settle before it is sent.
    static constexpr Seconds stakeSettle{0.3};
    static inline const QString setBetId = QStringLiteral("CasinoGameUI-setbet");

    QPointer<Label> readyText;
    QPointer<QQuickItem> coundownTimeStartMatch;
    QPointer<Label> coundownTimeStartMatchText;
    QPointer<QQuickItem> countdownMaubinh;
    QPointer<Picture> countdownMaubinhRing;
    QPointer<Label> countdownMaubinhText;
    QPointer<CasinoGameUI> casinoGameUI;
    QPointer<QQuickItem> fadeCover;
    QList<Card*> CommunityCards;
    QHash<QString, Card*> dicCommunityCard;
    QPointer<QQuickItem> ObjDealer;
    QPointer<UISlider> slidePoker;
    QPointer<QQuickItem> TrsPosPotPoker;
    bool isSliderPokerShow = false;

    /// The server's new balance on the player's own seat.
    bool showOwnMoney(qint64 total) override;

    void UpdateUIPlayers(const QList<UserData>& users);
    void AddOrUpdatePlayerOnBoard(qint32 id, PlayerView* player) { playersOnBoard.insert(id, player); }
    virtual void UpdateRoom(const std::shared_ptr<RoomInfo>& room);
    void InitGameMode();
    void ChangeTalbeFromGameMode(GameMode mode);
    void SetUIGameLobbyUser();
    /// Which of the three other seats a user sits at: -1 for none.
    static int seatView(qint32 ownSeat, qint32 seatOrder, LobbyId lobby);
    /// The game of a lobby's name: the name without "_SOLO" and "_GA".
    static QString gameName(const QString& lobbyName);
    /// The lobbies whose tables play for chips.
    static bool isCasinoLobby(LobbyId lobby);

    QList<GameTemplate*> templates;
    QPointer<CardGameManager> gameManager;
    GameMode gameMode = GameMode::CARD;
    QPointer<PlayerView> currentUser;
    QList<PlayerView*> players;
    QHash<qint32, PlayerView*> playersOnBoard;
    std::shared_ptr<RoomInfo> roomData = std::make_shared<RoomInfo>();
    QList<QQuickItem*> tableBackgrounds, folderCardLobbyIDs;
    QPointer<Label> m_txtRoomID;
    QPointer<UIAnimation> anim;
    QPointer<CardGameUI> cardGameUI;
    QPointer<QQuickItem> folderCard;
    QPointer<QQuickItem> cardOnHandTransform;
    QPointer<QQuickItem> iconPhomDeckOfCards;
    QPointer<QQmlComponent> cardTemplate;
    QPointer<Button> inviteBtn;
    QPointer<QQuickItem> ObjFadeCheck;
    QPointer<QQuickItem> GroupBtnCheck;
    /// The buttons shown when the check mode began.
    QStringList CurrentBtnStateXiDach;
    QPointer<QQmlComponent> coinBurstTemplate, coinRainTemplate, textEffectTemplate, chipTemplate;
    QPointer<InputField> m_inputTextChat;
    QPointer<QQuickItem> m_chatText;
    QPointer<Button> m_btnChatText, m_btnChatEmo;

signals:
    void gameModeChanged();
    /// A template was given: the table keeps it from then on.
    void templatesChanged();

protected:
    void awake() override;
    void destroying() override;

private:
    /// What the game connection asks of the loaded table.
    class Controls : public TableControls {
    public:
        void SetAllButtons(bool active, const QStringList& excluded) override { IGUIM::SetAllButtons(active, excluded); }
        void checkAttachCard() override;
        void pressArrangementDone() override;
    };

    void createGameManager();
    /// The pools' templates become the controller's as the scene hands them over.
    void keepTemplates();
    /// Hides the check mode and listens for the invitation's answer.
    void prepareActions();
    /// A row of the action table: its toast, its sending and its time-out.
    void act(int row);
    void showCheckMode(bool shown);
    /// The banker has picked whom to check: the cover and its cancel go.
    void leaveCheckMode();
    /// Every card back to the pool and every seat ready for a new hand.
    void clearTable();
    void makeEffectPools();
    /// Fills the effects' pools by a few objects; false once they are full.
    bool fillPools();
    static constexpr const char* poolFilling = "fill-pools";
    /// A word from the pool, on its plaque or on a seat's small plate, rising `rise` pixels as it shows.
    /// In `holder` (one of the seats) rather than in the controller where one is given.
    static QQuickItem* spawnWord(const QString& str, QPointF pos, bool active, bool plaque, double rise, qint32 owner = 0,
                                 QQuickItem* holder = nullptr);
    /// The chat box sends its line as an edit ends, and follows the player's switch from the table's opening on.
    void followChatSwitch();
    /// A world point in the controller's own coordinates, where its effects are laid.
    QPointF effectPoint(QPointF world) const;
    std::unique_ptr<ObjectPool> m_coinBursts, m_coinRains, m_texts, m_chips;
    Controls m_controls;
    /// The seats as the chat panel reaches them.
    BoardSeatBubbles m_seatBubbles{playersOnBoard};
    /// Seats the others; false, with the reason, on a seat order that fits no seat.
    bool placeOthers(const QList<UserData>& users, qint32 ownSeat, bool started, QString& failure);
    int gameModeNumber() const { return static_cast<int>(gameMode); }
    QQmlListProperty<GameTemplate> templateList() { return {this, &templates}; }
    QQmlListProperty<PlayerView> playerList() { return {this, &players}; }
    QQmlListProperty<QQuickItem> backgroundList() { return {this, &tableBackgrounds}; }
    QQmlListProperty<QQuickItem> decorationList() { return {this, &folderCardLobbyIDs}; }

    // Clocks and panels
    /// Each room countdown's tween and the arrangement timer's ring run under the controller's name.
    static inline const QString countdownId = QStringLiteral("IGUIM");
    void showRoomCountdown(int secondsLeft);
    Routine hideStartCountdownAfter(Seconds delay);
    Routine countArrangement(QPointer<Label> text, double end);
    /// Shows the mode's panels as the table opens.
    void preparePanels();
    QQmlListProperty<Card> communityCardList() { return {this, &CommunityCards}; }
    RoutineHandle startMatchTimer;
    RoutineHandle CounDownHandler;
    /// The end of the running arrangement on the clock; a take-back counts on to it.
    double m_arrangementEnd = 0;
};
