#pragma once
#include "BehaviourLobbyScroll.h"
#include "Engine.h"
#include "Enums.h"
#include "LobbyCatalog.h"
#include "LobbyView.h"
#include "SingletonComponent.h"
#include "UIAnimation.h"
#include "WarpCodes.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlListProperty>

/// The lobby screen: the portal's games as tiles, asked for after each
/// login, ordered by how often the player played each (the last game he
/// entered first), filtered by the chosen tab. The first game gets the large
/// tile; the others fill two rows that slide sideways. While the screen shows,
/// a tick asks the server for its counts and each reply redraws every tile.
class LobbyViewListView : public SingletonComponent, public SingletonInstance<LobbyViewListView> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* contentsLisGame MEMBER contentsLisGame REQUIRED)
    Q_PROPERTY(QQmlComponent* itemGameNew MEMBER itemGameNew REQUIRED)
    Q_PROPERTY(QQuickItem* contentsLisGameBig MEMBER contentsLisGameBig REQUIRED)
    Q_PROPERTY(QQmlComponent* itemGameNewBig MEMBER itemGameNewBig REQUIRED)
    Q_PROPERTY(QQuickItem* contentsGameMain MEMBER contentsGameMain)
    Q_PROPERTY(BehaviourLobbyScroll* behaviourLobbyScroll MEMBER behaviourLobbyScroll)
    Q_PROPERTY(QQmlListProperty<QQuickItem> btnGames READ btnGamesList)
    Q_PROPERTY(QList<int> comingSoonGameIds MEMBER comingSoonGameIds)
    Q_PROPERTY(int countLimitLobby MEMBER countLimitLobby)
    Q_PROPERTY(double scaleFakeData MEMBER scaleFakeData)
    Q_PROPERTY(double timeFakeData MEMBER timeFakeData)
    Q_PROPERTY(int currentGameType READ gameType NOTIFY gameTypeChanged)
    Q_PROPERTY(int iconCount READ iconCount NOTIFY rebuilt)

public:
    using SingletonComponent::SingletonComponent;

    /// The first screen made; a later one does not replace it.
    static LobbyViewListView* Instance() { return instance(); }

    // Lists that outlive the screen
    static inline QList<LobbyCatalog::Shared> listData;
    static inline QList<LobbyCatalog::Shared> listSoloData;
    /// The player's play count per lobby, from his statistics; the last lobby played leads.
    static inline QList<Lobby> listFavoriteData;
    static inline QList<QPointer<LobbyView>> listView;
    static inline QList<LobbyStatus> listLobbiesStatus;

    /// Icons in a row, and rows filled: at most this many icons.
    static constexpr int iconRows = 3;
    /// The pause before a failed or empty list is asked for again.
    static constexpr Seconds listRetry{1};
    /// The first count refresh after the screen starts.
    static constexpr Seconds firstCount{2};
    /// Blank tiles made ahead in one frame.
    static constexpr int tilesAheadAFrame = 4;
    /// Tiles a build fills in one frame.
    static constexpr int tilesFilledAFrame = 3;

    /// Asks for the list and the counts, from the login road.
    void CreateResquetListLobby();
    /// Makes blank tiles ahead, a few a frame, from a login's success on:
    /// the list is asked for after a pause and comes as the lobby fades in,
    /// and its build then only fills them. The making stops at the next
    /// build, which takes what is made.
    void prepareTiles();
    /// Tiles made ahead and not yet taken by a build.
    int tilesAhead() const { return int(m_ahead[0].size() + m_ahead[1].size()); }
    /// With tiles built and no `reload`, asks only for the counts; otherwise forgets the list and asks for it.
    void Get_Data(bool reload);
    Q_INVOKABLE void OnClickGameType(int gameType);
    /// Marks the chosen tab.
    void ChangeTabIndex();
    static bool CheckLobbyID(LobbyId id);
    static bool CheckPreventIconSpin(const Lobby& lobby);

    // Replies
    void Wc_OnListLobbiesDone(WarpResponseResultCode resultCode, const QList<Lobby>& data);
    void Wc_OnGetLobbyInfo(WarpResponseResultCode resultCode, const QList<LobbyStatus>& data);
    /// Writes the last reply's counts into the lobbies and redraws their tiles.
    void TrueTablePlayer();
    /// After a failed count refresh: the tiles keep the last reply's counts.
    void FakeTablePlayer();

    int gameType() const { return currentGameType; }
    int iconCount() const { return int(listGameData.size()); }
    /// The icons of the last rebuild, in order; the first is the large one.
    const QList<QPointer<QQuickItem>>& icons() const { return listGameData; }
    /// Games of the last rebuild whose tiles are still to be filled.
    int tilesToFill() const { return int(m_toFill.size()); }

    QPointer<QQuickItem> contentsLisGame, contentsLisGameBig, contentsGameMain;
    QPointer<QQmlComponent> itemGameNew, itemGameNewBig;
    QPointer<BehaviourLobbyScroll> behaviourLobbyScroll;
    QList<QQuickItem*> BtnGames;
    QList<int> comingSoonGameIds;
    int countLimitLobby = 8;
    double scaleFakeData = 3;
    double timeFakeData = 3;
    int currentGameType = 0;
    /// The tab whose tiles were built last.
    int m_filledType = -1;
    bool isFirstAuth = true;
    WarpResponseResultCode resultCodeData = WarpResponseResultCode::SUCCESS;

signals:
    void gameTypeChanged();
    void rebuilt();

protected:
    void awake() override;
    void activated() override;
    void started() override;
    void deactivated() override;
    void destroying() override;

private:
    void subscribe();
    void FillListGame(const QList<LobbyCatalog::Shared>& lobbies, int gameType);
    /// Fills the next tile of the build; whether one was made.
    bool fillNextTile();
    /// Fills the rest of the build's tiles a few a frame, in order; run on
    /// the UI manager so a player who leaves the lobby meanwhile still finds
    /// it whole on his way back.
    static Routine fillRest(QPointer<LobbyViewListView> list);
    void buildDone();
    QQuickItem* GenerateLobbyListView(const LobbyCatalog::Shared& lobby, bool large);
    /// A tile in `container`: one made ahead, brought to life, or a new one.
    QQuickItem* newTile(QQmlComponent& component, QQuickItem& container, bool large);
    /// Run on the UI manager: the screen may still be hidden, and so still.
    static Routine makeTilesAhead(QPointer<LobbyViewListView> list);
    void LoadAniLobbyResource(QQuickItem* holder, const QString& name);
    void clearIcons();
    void tick();
    Routine askAgain();
    /// Run on the UI manager, not on this list: a player who leaves the lobby within the
    /// half second would otherwise stop it and find the whole screen locked for good.
    static Routine unlockSoon();
    QQmlListProperty<QQuickItem> btnGamesList() { return {this, &BtnGames}; }

    QList<QPointer<QQuickItem>> listGameData;
    QList<LobbyCatalog::Shared> m_toFill;  // the build's games not yet on a tile, in order
    RoutineHandle m_filling;
    std::vector<Engine::Prepared> m_ahead[2];  // small tiles, the large one
    RoutineHandle m_makingAhead;
    Lifetime m_replies;
    bool m_listening = false;
    RoutineHandle m_retry;
};
