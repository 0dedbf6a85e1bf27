#pragma once
#include "FrameSteps.h"
#include "GameManager.h"
#include "WarpClient.h"
#include "cards/Card.h"
#include "pool/ObjectPool.h"

#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QStringList>
#include <memory>
#include <optional>

class PlayerView;

/// The controller of a card table. Its life cycle: the table events are
/// heard from its creation, the room's information rebuilds the table, and
/// leaving clears the player's ownership and the table's room. It holds the
/// player's hand and the board, every card taken from its pool; each card
/// game derives from it, and until a game's own controller comes this one
/// runs its table.
class CardGameManager : public GameManager {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* cardPrefab MEMBER cardPrefab)
    Q_PROPERTY(double distanceCards MEMBER distanceCards)
    Q_PROPERTY(double cardOnHandScale MEMBER cardOnHandScale)
    Q_PROPERTY(double cardOnBoardScale MEMBER cardOnBoardScale)
    Q_PROPERTY(double offsetY MEMBER offsetY)

public:
    using GameManager::GameManager;
    ~CardGameManager() override;

    /// A tester's log also names the cards of the own hand; nobody else's holds a card.
    static inline bool tester = false;

    /// Cards the pool holds ready once the table has opened, filled a few a frame once its entrance is over.
    static constexpr int poolSize = 50;
    static constexpr int poolFillPerFrame = 4;

    /// Seconds of a turn; the room's own length replaces it when the room's information arrives.
    float interval = 30;
    QPointer<QQmlComponent> cardPrefab;
    float distanceCards = 0.8f;
    float cardOnHandScale = 0.4f;
    float cardOnBoardScale = 0.4f;
    float offsetTLMN = 1;
    float offsetY = 1.2f;
    int cardsEachRow = 5;
    /// The game whose template made this controller, as the table lists it.
    QString game;

    QHash<QString, Card*> cardsOnHand;
    QHash<QString, Card*> cardsOnBoard;
    QList<CardData> lastSubmitCards;

    void LoadScene() override;
    /// The table's full rebuild from the room's information.
    void Instance_OnGetRoomInfo(qint32 requestType, qint32 resultCode, const QByteArray& payLoad);

    // The hand
    virtual void StartMatch(const QList<CardData>& cards, bool skipAnimate);
    virtual void ReorderCardOnHand();
    /// The selected cards of the hand, in the hand's order.
    QList<CardData> GetSubmitCards() const;
    virtual void _wc_OnSubmitFailed();
    /// A press at a scene point: of the hand's cards under it, the rightmost toggles; nothing under a table button.
    virtual void touchAt(QPointF scenePoint);

    // The board
    void AddCardToBoard(Card* card);
    void ShowCardsEachPlayer(qint32 id, const QList<CardData>& cards, bool cardDisable);
    /// Every card goes back to the pool; both dictionaries empty.
    void ClearCards();
    /// The board is clear: what a game laid beside its cards goes too.
    virtual void boardCleared() {}
    /// A seat emptied: the hand `userId` showed there, the labels laid with it and his words go.
    void clearSeat(qint32 userId);
    /// The plays on the board go back to the pool; the hands shown and the melds laid stay.
    void clearPlays();
    /// Marks `item`, laid on the felt, as shown for `userId`: it goes when his seat empties.
    static void shownFor(QObject* item, qint32 userId);
    static QSizeF CalculateSizeOfCards(int count, double distance, QPointF direction, double cardSize);

    // A match and its turns
    virtual void Instance_OnStartMatch(const QByteArray& payLoadBytes);
    virtual void Instance_OnSetTurn(const TurnData& data);
    void Instance_OnPassTurn(const TurnData& data);
    /// A hand that won as dealt: the words, the coins, the winner's cards, and the match's buttons gone.
    void Instance_OnWhiteWin(const TurnData& data);
    virtual void Instance_OnSubmitTurn(const TurnData& data);
    virtual void Instance_OnEndMatch(const QByteArray& payLoadBytes);
    /// The screen changed size; a game that lays its hand out again does it here.
    virtual void Instance_OnSizeChanged() {}
    /// Where a play lands on the board: the height (world units) about which it lies, and how far either way.
    struct PlayRow {
        double middle = 0.125;
        double scatter = 0.375;
    };
    virtual PlayRow playRow() const { return {}; }
    /// Whether another of the player's cards can go to a meld: a Phỏm table's question.
    virtual void checkAttachCard();
    /// A card a player took from another's discards; only Phỏm takes, and its controller lays the card at the taker's seat.
    virtual void _wc_OnUserTakeCard(const PHOM_TurnData& /*data*/) {}
    /// The melds a rebuilt match has on the table; only Phỏm lays them, at their owners' meld spots.
    virtual void restoreSuites(const QList<PHOM_SuiteData>& /*suites*/) {}

    // What a game owns, asked by the table's buttons; these answers are a table's without it

    /// The melds laid on the table, each under its first card's text, in the order they were laid.
    using Melds = QList<std::pair<QString, QList<CardData>>>;
    /// The three chi of the arranged hand, where the game arranges one; none elsewhere.
    virtual std::optional<QList<QList<CardData>>> GetSuites() const { return std::nullopt; }
    /// Swaps the first two chi; false where the game arranges none.
    virtual bool SwapChi() { return false; }
    /// The melds on the table, where the game lays them; none elsewhere.
    virtual const Melds* suitesOnGame() const { return nullptr; }
    /// Raises the melds the hand could lay down, where the game lays them; it always answers false.
    virtual bool SuggestSuite(bool /*isEnableSubmitButton*/) { return false; }

    // The room around the match
    /// The pause between the player's own removal and the table's unloading.
    static constexpr Seconds kickedUnload{3};
    /// A turn's seconds where the room names none.
    static constexpr float defaultInterval = 30;
    void Instance_OnReconnected(qint32 resultCode);
    void Instance_OnJoinRoom(const std::shared_ptr<Room>& data);
    void Instance_OnLeaveRoom(const std::shared_ptr<Room>& data, qint32 resultCode);
    void Instance_OnKickUser(qint32 userId);
    void Instance_OnReady(const TurnData& data);
    void Instance_OnUnready(const TurnData& data);
    virtual void Instance_OnPassOwner(const TurnData& data);
    void Instance_OnChipChanged(const QList<UserData>& data);

    // The room's clocks
    /// The room's state and countdown go to the table; at Poker its room state and start countdown.
    static void applyRoomCountdown(RoomInfo& room);
    void Wc_OnRoomStateChanged(const QByteArray& payloads, WarpContentTypeCode payloadType);
    void Wc_OnStartCountDownStartMatch(const StartMatchCountDownData& turn);
    void Wc_OnStopCountDownStartMatch();

    /// A card from the pool with `data`, at `world`.
    Card* takeCard(const CardData& data, QPointF world);
    /// The hand's anchor in world units.
    QPointF handAnchor() const;
    ObjectPool* pool() const { return m_pool.get(); }
    /// Tiến Lên and Sâm count the cards on the others' badges.
    bool countsCards() const;
    bool isGame(const char* prefix) const { return game.startsWith(QLatin1String(prefix)); }

protected:
    void created() override;
    void AddListener() override;
    void RemoveListener() override;
    void OnUnloadScene() override;
    bool isCardTable() const override { return true; }
    /// The start every card game shares: the countdown and the buttons of the wait go, the room is
    /// marked started and the deal is decoded and dealt, the player's properties kept; the match-started
    /// flag is raised when `marksStarted`. The start notice, or none when it cannot be read.
    std::optional<TurnData> openMatch(const QByteArray& payLoadBytes, bool marksStarted);
    /// The end notice of a match; none, with an error logged under the game's name, when it cannot be read.
    std::optional<CardEndMatchData> endOfMatch(const QByteArray& payLoadBytes) const;
    /// Who won this match as dealt, or 0: his end words stand still where a rise would reach the seat above.
    qint32 whiteWinner = 0;
    /// How far over his usual place the player's own white-win word and amount stand: midway between his avatar's
    /// crown and the plate of the seat at his left (world units).
    static constexpr double whiteWinLift = 0.12;
    /// The end's hands turned up a player a frame, in the server's order: all on one frame, a full
    /// table's showdown was one long frame. The table's going lets go of what is left of it.
    FrameSteps m_showdown{*this, QStringLiteral("showdown")};
    /// Every notice of the room or the match that touches what a showdown shows finds it whole: heard
    /// under `life` before the game's own handlers, each finishes it first. A game whose own notices
    /// touch the seats or the cards adds them with `finishesShowdown`. A player's leaving finishes only
    /// what fills his own seat.
    void finishShowdownBefore(WarpClient& client, const Lifetime& life);
    template <class... Args>
    void finishesShowdown(Event<Args...>& event, const Lifetime& life)
    {
        event.subscribe(life, [this](const Args&...) { m_showdown.finish(); });
    }

private:
    void giveBack(Card* card);
    /// Cards the last scene left: none of the table's own Poker cards.
    void sweepLeftovers();
    void layHandCard(Card* card, int k, int n);
    /// The room's events, beside the match's.
    void listenToRoom();
    /// The rest of the rebuild once the seats and the room are placed: the running match, or the buttons before one.
    void rebuildFromRoomInfo(const GetRoomInfoData& data);
    void rebuildRunningMatch(const GetRoomInfoData& data);
    void replaySeat(const UserData& user, PlayerView& seat);

    /// The table's events, heard from creation until the controller unsubscribes.
    Lifetime m_listening;
    std::unique_ptr<ObjectPool> m_pool;
    int m_boardSerial = 0;
};
