#pragma once
#include "GameTemplate.h"
#include "LobbyRecords.h"
#include "PlayerView.h"
#include "SeatMoney.h"
#include "SingletonComponent.h"
#include "UIAnimation.h"
#include "widgets/Label.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <memory>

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

public:
    enum class GameMode { CARD = 0, CASINO = 1 };

    using SingletonComponent::SingletonComponent;
    /// The loaded card table; SeatMoney's slot of the same name is reached as SeatMoney::instance.
    using SingletonInstance<IGUIM>::instance;

    /// Places the room's users on the seats.
    static void SetUsers(const QList<UserData>& users);
    /// The table's room record; none empties it.
    static void SetRoomData(const std::shared_ptr<RoomInfo>& room);
    static std::shared_ptr<RoomInfo> GetRoomData();
    /// The seat of every seated user by id; none while no card table is loaded.
    static QHash<qint32, PlayerView*>* GetPlayersOnBoard();
    /// Seats for the players besides the player.
    int maxPlayerInGame() const { return static_cast<int>(players.size()) + 1; }

    /// The leave-room request, refused by the server while a hand runs.
    Q_INVOKABLE void BackBtn_Click();
    /// The table's back button: leaving waits while the match is about to start.
    Q_INVOKABLE void goBack();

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

signals:
    void gameModeChanged();

protected:
    void awake() override;
    void destroying() override;

private:
    void createGameManager();
    /// Seats the others; false, with the reason, on a seat order that fits no seat.
    bool placeOthers(const QList<UserData>& users, qint32 ownSeat, bool started, QString& failure);
    int gameModeNumber() const { return static_cast<int>(gameMode); }
    QQmlListProperty<GameTemplate> templateList() { return {this, &templates}; }
    QQmlListProperty<PlayerView> playerList() { return {this, &players}; }
    QQmlListProperty<QQuickItem> backgroundList() { return {this, &tableBackgrounds}; }
    QQmlListProperty<QQuickItem> decorationList() { return {this, &folderCardLobbyIDs}; }
};
