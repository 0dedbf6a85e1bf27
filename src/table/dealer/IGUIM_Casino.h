#pragma once
#include "Animator.h"
#include "BAUCUA_HistoryListView.h"
#include "XOCDIA_HistoryListView.h"
#include "BatDia.h"
#include "CasinoButtonRules.h"
#include "ChipSprite.h"
#include "BoardSeatBubbles.h"
#include "PlayerView.h"
#include "PotInfo.h"
#include "SingletonComponent.h"
#include "Space.h"
#include "TableRecords.h"
#include "UIAnimation.h"
#include "UISellPot.h"
#include "UIToggleGroup.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlListProperty>
#include <array>
#include <memory>
#include <optional>

class ObjectPool;

/// The view controller of a dealer table, one a dealer-table scene: the
/// dealer seat and six seats round it, the player's own widget, the pots and
/// the chips that fly between them, the bet chips and the buttons. Made with
/// the scene, it picks the game from the lobby and makes the game's
/// controller from its template; from then on the controller reaches it only
/// through its static operations, which log and do nothing while no dealer
/// table is loaded.
class IGUIM_Casino : public SingletonComponent, public SingletonInstance<IGUIM_Casino> {
    Q_OBJECT
    QML_ELEMENT
    /// The game controllers' templates: Xóc Đĩa, Bầu Cua, the dealer's Tài Xỉu.
    Q_PROPERTY(QQmlListProperty<QQmlComponent> gmPrefabs READ prefabList)
    Q_PROPERTY(PlayerView* currentUser MEMBER currentUser REQUIRED)
    /// The dealer seat, then seats 0 to 5.
    Q_PROPERTY(QQmlListProperty<PlayerView> players READ playerList)
    /// Where the chips of users without a seat start and end.
    Q_PROPERTY(QQuickItem* anotherPlayers MEMBER anotherPlayers REQUIRED)
    Q_PROPERTY(QQmlListProperty<QQuickItem> buttonsInGame READ buttonList)
    Q_PROPERTY(UIToggleGroup* betToggelGroup MEMBER betToggelGroup)
    Q_PROPERTY(Toggle* seatToggle MEMBER CASINO_seatToggle)
    Q_PROPERTY(QQuickItem* tableOnXoc MEMBER tableOnXoc)
    Q_PROPERTY(QQuickItem* tabkeOnBau MEMBER tabkeOnBau)
    Q_PROPERTY(QQuickItem* tableOnTaiXiu MEMBER tableOnTaiXiu)
    Q_PROPERTY(QQmlListProperty<PotInfo> xocdiaPots READ xocdiaPotList)
    Q_PROPERTY(QQmlListProperty<PotInfo> baucuaPots READ baucuaPotList)
    Q_PROPERTY(QQmlListProperty<PotInfo> taixiuPots READ taixiuPotList)
    Q_PROPERTY(UISellPot* xocdiaSellBuyPotsToggle MEMBER XOCDIA_sellBuyPotsToggle)
    Q_PROPERTY(UISellPot* baucuaSellBuyPotsToggle MEMBER BAUCUA_sellBuyPotsToggle)
    Q_PROPERTY(QQuickItem* goDiceResult MEMBER goDiceResult)
    /// The result strips of Xóc Đĩa and Bầu Cua.
    Q_PROPERTY(XOCDIA_HistoryListView* xocdiaHistory MEMBER XOCDIA_historyListView)
    Q_PROPERTY(BAUCUA_HistoryListView* baucuaHistory MEMBER BAUCUA_historyListView)
    /// The dice of the dealer's Tài Xỉu panel.
    Q_PROPERTY(QQmlListProperty<Picture> diceResults READ diceList)
    Q_PROPERTY(BatDia* batDia MEMBER batDia)
    /// The Bầu Cua bowl's shaking, and the still bowl it stands in for while it shakes.
    Q_PROPERTY(Animator* animaBauCua MEMBER animaBauCua)
    Q_PROPERTY(QQuickItem* batBauCua MEMBER batBauCua)
    Q_PROPERTY(Label* txtTimeCount MEMBER txtTimeCount)
    Q_PROPERTY(Label* txtMoneyBet MEMBER txtMoneyBet)
    Q_PROPERTY(QQmlComponent* chipSpritePrefab MEMBER chipSpritePrefab NOTIFY templatesChanged REQUIRED)
    Q_PROPERTY(QQmlComponent* textEfxPrefab MEMBER textEfxPrefab NOTIFY templatesChanged)
    Q_PROPERTY(QQmlComponent* coinBusrtEfxPrefab MEMBER coinBusrtEfxPrefab NOTIFY templatesChanged)
    Q_PROPERTY(QQmlComponent* coinRainEfxPrefab MEMBER coinRainEfxPrefab NOTIFY templatesChanged)
    Q_PROPERTY(UIAnimation* anim MEMBER anim)
    /// Where the words off the centre gather, in the table's own pixels: over the pots' pictures, clear of
    /// their names and amounts. A word's world position is taken from here instead of the table's middle.
    Q_PROPERTY(QPointF wordsCentre MEMBER wordsCentre)
    Q_PROPERTY(int casinoMode READ casinoModeNumber NOTIFY casinoModeChanged)
    /// The old tables (19 and 20) seat nobody on the felt.
    Q_PROPERTY(bool oldVersion READ oldVersion NOTIFY casinoModeChanged)
    /// Made ahead as the roulette's, it came to life in another mode: the board made with it is still
    /// there, for the scene to let go once the table has come in.
    Q_PROPERTY(bool madeAsRoulette READ madeAsRoulette NOTIFY madeAsRouletteChanged)
    Q_PROPERTY(int indexChip READ chipIndex NOTIFY betChanged)

public:
    enum class CasinoMode { XOCDIA = 0, BAUCUA = 1, TAIXIU = 2, ROULLET = 3 };

    explicit IGUIM_Casino(QQuickItem* parent = nullptr);
    ~IGUIM_Casino() override;
    /// The mode a house's lobby plays in, none for a lobby that is no house's table.
    static std::optional<CasinoMode> modeOf(LobbyId lobby);

    static constexpr int chipPoolSize = 100, textPoolSize = 10, burstPoolSize = 10, rainPoolSize = 4;
    /// How many pooled objects a frame makes while the table's pools fill.
    static constexpr int poolFillPerFrame = 12;
    /// The pools begin to fill this long after the table comes to life: its entrance's frames, the lobby
    /// fading out over it, have the whole screen to draw and no room for a pool's objects as well.
    static constexpr Seconds poolFillDelay{0.4};
    /// How far above a buyer's face the centre of his word floats, in pixels.
    static constexpr double buyerWordGap = 26;
    /// A chip's flight home when a pot's chips leave one after another: all of them within this.
    static constexpr double returnSpread = 2.0;
    static constexpr int returnSpreadFloor = 10;
    static constexpr Seconds historyScrollDelay{0.5};
    /// The results the table holds while it is open, the newest kept.
    static constexpr qsizetype historyKept = 30;
    static constexpr Seconds rainFall{2.5};
    static constexpr Seconds bauCuaShake{0.7};
    /// Where a seat's result word and amount float up round the centre of its avatar before they take their place
    /// at the seat: the word this far above, in pixels, and the amount this far below, in world units.
    static constexpr double resultWordAbove = 38, resultAmountBelow = 0.75;
    /// The player's own result stands clear of his avatar, right of his ring where his stake's tag stood over his
    /// plate: the texts this far from the ring, the word above the amount with this gap between them, the amount's
    /// middle level with the ring's top.
    static constexpr double ownResultBeside = 8, ownResultGap = 4;
    /// Over a seat's plate its result is tight: the word's plate all but rests on the amount's.
    static constexpr double plateResultGap = 1;
    /// Words off the table's middle float at this size.
    static constexpr double smallTextScale = 0.6;

    static inline std::array<qint32, 4> betLevels{1, 5, 10, 20};
    static inline const QStringList XOCDIA_namePots{QStringLiteral("Chẵn"), QStringLiteral("Lẻ"), QStringLiteral("4Đ"),
                                                    QStringLiteral("4T"), QStringLiteral("3T1Đ"),
                                                    QStringLiteral("3Đ1T")};
    static inline const QStringList BAUCUA_namePots{QStringLiteral("Hươu"), QStringLiteral("Bầu"), QStringLiteral("Gà"),
                                                    QStringLiteral("Cá"), QStringLiteral("Cua"), QStringLiteral("Tôm")};

    // The seats and the room
    static void SetUsers(const QList<UserData>& users);
    static void SetRoomData(const std::shared_ptr<RoomInfo>& room);
    static std::shared_ptr<RoomInfo> GetRoomData();
    static QHash<qint32, PlayerView*>* GetPlayersOnBoard();
    static void SetHistory(const QList<CasinoVi>& list);
    static void AddHistory(const std::optional<CasinoVi>& result);
    void UpdateUIPlayers(const QList<UserData>& users);
    void UpdateRoom(const std::shared_ptr<RoomInfo>& room);
    /// The seat view of a seat order: the dealer's 0, seat k's k + 1; -1 for a standing user.
    static int seatView(qint32 seatOrder);
    /// Whether the player deals: he sits in the dealer seat or owns the table.
    static bool hasDealerRole();
    /// The countdown label of the dealer's Tài Xỉu.
    void SetTimeCount(int timeCount, bool isShow);
    /// A floating text from the pool, in capitals, at a world position.
    static void SpawnTextEfx(const QString& str, QPointF pos, bool light, float width = 0, float hight = 0,
                             bool isRect2D = false);
    /// A seat's result: `word` above the centre of his avatar and `amount` below it, light for a win, else dark,
    /// both kept on the canvas; nothing for a user without a seat view. The player's own stand beside his avatar,
    /// the word over the amount, and his stake's tag goes.
    static void SpawnResultTexts(qint32 userId, const QString& word, const QString& amount, bool light);
    Q_INVOKABLE void CreateCoinBurstEfx(qint32 userId, qint32 fromUserId);
    Q_INVOKABLE void CreateCoinRainEfx();

    // The bowl
    static void StartShake();
    static void StopShake();
    static void Open();
    static void Close();
    static void SetVis(const QList<qint32>& faces);
    static void SetTime(float seconds);
    static void HideBatDia();
    void ActiveAnimaBauCua();
    /// The dealer's Tài Xỉu dice on their panel, faces from 1.
    static void SetResultDice(const QList<qint32>& faces);
    void ShowGoDice();

    // The buttons by name, and the rule of each room state
    static void SetButtonActive(const QString& name, bool active);
    static void SetButtonsActive(const QStringList& names, const QList<bool>& states);
    static void SetAllButtons(bool active, const QStringList& excludes);
    static void UpdateButton(int type, int action);
    static void SetUIGameTaiXiu();
    static void SetUIWithEachOwnerRule();

    // Pots and chips
    static QString GetPotName(qint32 pot);
    static void SetRoomBet(const QList<Slot>& potSlots, const std::optional<UserData>& user);
    void UpdateBet(const QList<Slot>& potSlots, const std::optional<UserData>& user);
    static void SetRoomPotBet(int pot, qint64 bet, qint64 potBet, qint64 potTotal);
    void ShowAllPot();
    void UpdateTotalBet(qint64 total);
    static void SetResult(const QList<qint32>& pots);
    static void SetResultTaiXiu(const QList<qint32>& values);
    /// The lucky multiplier on the pot at `pot`, counted from 0.
    static void SetLucky(int pot, int rate, bool isAnimate);
    void ResetBoard();
    /// The board as a deal begins: reset, and the last winners' glows out at once.
    void ResetForDeal();
    /// The words floating over the table go, the last match's results among them.
    void ClearWords();
    static void SpawnChipSprite(qint32 fromUser, qint32 toPot, qint32 fakeUserFrom);
    static void ClearUserBet(qint32 userId);
    static void ClearPotBet(qint32 pot);
    static void TakeChipToUser(bool hasDelay, const QList<qint32>& pots);
    static void TakeChipToHost(const QList<qint32>& pots);
    static void TakeChipToHostTaiXiu(const QList<qint32>& values);
    static void AddChipFromHost(qint32 pot);
    static void UserBuyPot(qint32 pot, qint32 userId);

    /// The pots and the sell toggles of the table's game.
    const QList<PotInfo*>& allPots() const;
    UISellPot* sellBuyPotsToggle() const;

    // The player's table actions
    Q_INVOKABLE void CASINO_betSelect(int index);
    Q_INVOKABLE void CASINO_potBtn_Click(int index);
    Q_INVOKABLE void CASINO_lamcaiBtn_click();
    Q_INVOKABLE void CASINO_boBtn_click();
    Q_INVOKABLE void CASINO_cancuaBtn_click();
    Q_INVOKABLE void CASINO_huycuocBtn_click();
    Q_INVOKABLE void CASINO_seatBtn_Click();
    Q_INVOKABLE void CASINO_sellBuyPotBtn_click(int index);
    Q_INVOKABLE void ShowPlayersInRoom();
    Q_INVOKABLE void BackBtn_Click();
    /// The end of the table's hide: the game's controller goes.
    Q_INVOKABLE void OnHideCompleted();
    /// Lets go of the board made ahead with the table, once the table has come in in another mode: its
    /// components end now, `madeAsRoulette` turns false on the next frame for the scene to drop it, and its
    /// items are deleted from there a few a frame, the deepest first. Deleted at once, the board holds the
    /// GUI thread for some milliseconds on the frame where the table's fade ends. Asked again, nothing.
    Q_INVOKABLE void letGoOfBoard(QQuickItem* board);

    CasinoMode casinoMode = CasinoMode::XOCDIA;
    bool isOldVersion = false;
    QList<QQmlComponent*> gmPrefabs;
    QPointer<QQuickItem> gameManager;
    std::shared_ptr<RoomInfo> roomData;
    QList<UserData> allUsers;
    QList<PlayerView*> players;
    QPointer<PlayerView> currentUser;
    QHash<qint32, PlayerView*> playersOnBoard;
    /// The seats as the chat panel reaches them.
    BoardSeatBubbles m_seatBubbles{playersOnBoard};
    QPointer<QQuickItem> anotherPlayers;
    QList<QQuickItem*> buttonsInGame;
    QHash<QString, QPointer<QQuickItem>> buttons;
    QPointer<UIToggleGroup> betToggelGroup;
    QPointer<Toggle> CASINO_seatToggle;
    qint64 currentBet = 0;
    int indexChip = 0;
    QPointer<QQuickItem> tableOnXoc, tabkeOnBau, tableOnTaiXiu;
    QList<PotInfo*> XOCDIA_pots, BAUCUA_pots, TAIXIU_pots;
    QPointer<UISellPot> XOCDIA_sellBuyPotsToggle, BAUCUA_sellBuyPotsToggle;
    QList<CasinoVi> history;
    QPointer<XOCDIA_HistoryListView> XOCDIA_historyListView;
    QPointer<BAUCUA_HistoryListView> BAUCUA_historyListView;
    QPointer<QQuickItem> goDiceResult;
    QList<Picture*> diceResults;
    QPointer<BatDia> batDia;
    QPointer<Animator> animaBauCua;
    QPointer<QQuickItem> batBauCua;
    QPointer<Label> txtTimeCount, txtMoneyBet;
    QPointer<QQmlComponent> chipSpritePrefab, textEfxPrefab, coinBusrtEfxPrefab, coinRainEfxPrefab;
    QPointF wordsCentre = Space::canvasCentre;
    /// Chips on the table in the order they came; a pot's buyer by pot number.
    QList<QPointer<ChipSprite>> allChipsOnBoard;
    QHash<qint32, qint32> sellPotsAndUser;
    QPointer<UIAnimation> anim;

    ObjectPool* chipPool() const { return m_chips.get(); }

signals:
    void casinoModeChanged();
    void madeAsRouletteChanged();
    /// A template was given: the table keeps it from then on.
    void templatesChanged();
    void betChanged();
    /// The result strip's list changed.
    void historyChanged();

protected:
    void awake() override;
    void destroying() override;

private:
    void createGameManager();
    Routine boardGoes(QPointer<QQuickItem> board);
    /// Fills the effects' pools by a few objects; false once they are full.
    bool fillPools();
    static constexpr const char* poolFilling = "fill-pools";
    /// Redraws the strip of the table's game from `history`, and brings its newest item into view.
    void drawHistory();
    bool placeSeats(const QList<UserData>& users, QString& failure);
    void applyRule(const CasinoButtonRules::Buttons& rule);
    void switchButton(const char* name, CasinoButtonRules::Switch change, bool tableIsFree);
    bool tableIsFree() const;
    void showLayout();
    /// Where a chip of `userId` goes home: the player's money while he stands, else his avatar or the others' spot.
    QPointF homeOf(qint32 userId, bool toMoney) const;
    QPointF avatarOf(const PlayerView* view) const;
    /// Stands the player's own result word and amount beside his avatar, the word over the amount.
    void besideOwnAvatar(PlayerView& seat, QQuickItem* upper, QQuickItem* lower) const;
    /// Stands the result of another seat, the dealer's or one round the felt, over its plate, in place of the
    /// name and balance until it goes.
    void overOwnPlate(PlayerView& seat, QQuickItem* upper, QQuickItem* lower) const;
    QPointF potCentre(qint32 pot) const;
    /// Where a new chip of `chip`'s size lands on `pot`, in the scene: a random point of the pot's chip bed where it
    /// has one, else near its centre.
    QPointF chipLanding(qint32 pot, QSizeF chip) const;
    /// Moves chips home and takes them off the board.
    void sendChips(const QList<ChipSprite*>& chips, const std::function<QPointF(const ChipSprite*)>& target,
                   const std::function<double(int, int)>& delay = {});
    QList<ChipSprite*> chipsOn(qint32 pot) const;
    void resetPot(PotInfo* pot) const;
    void connectionTrouble(const char* request) const;
    /// A table action: the loading toast unless told otherwise, and on a time-out the warning.
    void request(const std::function<void(const std::function<void()>&)>& send, const char* name, bool loading = true);

    int casinoModeNumber() const { return static_cast<int>(casinoMode); }
    int chipIndex() const { return indexChip; }
    bool oldVersion() const { return isOldVersion; }
    bool madeAsRoulette() const { return m_madeAsRoulette; }
    QQmlListProperty<QQmlComponent> prefabList() { return {this, &gmPrefabs}; }
    QQmlListProperty<PlayerView> playerList() { return {this, &players}; }
    QQmlListProperty<QQuickItem> buttonList() { return {this, &buttonsInGame}; }
    QQmlListProperty<PotInfo> xocdiaPotList() { return {this, &XOCDIA_pots}; }
    QQmlListProperty<PotInfo> baucuaPotList() { return {this, &BAUCUA_pots}; }
    QQmlListProperty<PotInfo> taixiuPotList() { return {this, &TAIXIU_pots}; }
    QQmlListProperty<Picture> diceList() { return {this, &diceResults}; }

    std::unique_ptr<ObjectPool> m_chips, m_texts, m_bursts, m_rains;
    bool m_madeAsRoulette = false;
    bool m_boardGoing = false;
};
