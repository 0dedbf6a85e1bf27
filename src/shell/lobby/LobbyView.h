#pragma once
#include "Component.h"
#include "InforViewAllObjec.h"
#include "LobbyCatalog.h"
#include "NumberAddEffect.h"
#include "UIAnimation.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Picture.h"

#include <QPointer>
#include <optional>

/// One game tile: the lobby's name, picture and its table and player counts,
/// or when the game is still to come its release date. The record is shared
/// with the lobby screen's lists, so a status reply written there shows at
/// the tile's next redraw. The counts are the server's own: a lobby it has
/// not counted yet says so, and nothing is made up in their place.
class LobbyView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Picture* icon MEMBER icon NOTIFY partsChanged)
    Q_PROPERTY(Label* nameText MEMBER nameText NOTIFY partsChanged)
    Q_PROPERTY(Label* subNameText MEMBER subNameText NOTIFY partsChanged)
    Q_PROPERTY(Label* tablesText MEMBER tablesText NOTIFY partsChanged)
    Q_PROPERTY(Label* playersText MEMBER playersText NOTIFY partsChanged)
    Q_PROPERTY(NumberAddEffect* tablesNum MEMBER tablesNum NOTIFY partsChanged)
    Q_PROPERTY(NumberAddEffect* playersNum MEMBER playersNum NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* particleEfx MEMBER particleEfx NOTIFY partsChanged)
    Q_PROPERTY(UIAnimation* roomListView MEMBER roomListView NOTIFY partsChanged)
    Q_PROPERTY(InforViewAllObjec* inforXhu MEMBER inforXhu NOTIFY partsChanged)
    Q_PROPERTY(Button* button MEMBER button NOTIFY partsChanged)
    Q_PROPERTY(int lobbyId READ lobbyId NOTIFY recordChanged)
    Q_PROPERTY(int status READ status NOTIFY recordChanged)
    Q_PROPERTY(qint32 lobbyMode MEMBER lobbyMode NOTIFY recordChanged)

public:
    using Component::Component;

    /// The unit after a table count; slot-type lobbies count no tables.
    static constexpr auto tablesUnit = " BÀN";
    static constexpr auto playersUnit = "NGƯỜI";
    static constexpr auto waitingTables = "LOADING";
    static constexpr auto waitingPlayers = "Please wait...";
    static constexpr auto comingSoon = "COMMING SOON";
    static constexpr qint32 statusComingSoon = 9;

    /// Binds and draws `lobby`; a tile shows what its record holds.
    void FillData(const LobbyCatalog::Shared& lobby);
    /// Draws the counters from the record.
    void UpdateStatus();
    /// The jackpot multiplier badge of the tile.
    void ShowXJackpot(int index);

    /// A tap on the tile: into the lobby's room list, or at once to a table for games without one.
    Q_INVOKABLE void GoToRooms();
    /// Into the lobby, asking for any free table as soon as its rooms arrive.
    Q_INVOKABLE void QuickPlay();
    /// Asks for any free table of the current lobby; a slot machine's scene loads at once.
    static void QuickJoinRoom(const std::shared_ptr<SanhCuocRoomList>& data);
    static void QuickJoinRoomSanhCuoc(const std::shared_ptr<SanhCuocRoomList>& data) { QuickJoinRoom(data); }
    /// Switches the tile to the lobby of the same game in mode `lobbyMode` and enters it.
    Q_INVOKABLE void ChangeLobbyMode(int mode);
    /// The lobby of the same game in mode `mode`, as the mode switch finds it; none when the game has no such lobby.
    LobbyCatalog::Shared lobbyInMode(int mode) const;
    /// Whether the game is played in both the usual and the two-player mode, so the switch has somewhere to go.
    Q_INVOKABLE bool hasSoloLobby() const;
    /// Games that go to a table without a room list.
    static bool playsAtOnce(qint32 id);
    /// The floating mini game a lobby's icon starts, if it is one.
    static std::optional<int> miniGameOf(qint32 id);
    /// The release date a coming-soon tile shows, "dd.MM.yyyy"; empty when the record has none that reads as a date.
    static QString releaseText(const QString& releaseDate);

    const LobbyCatalog::Shared& lobbyData() const { return m_lobby; }
    void setLobbyData(const LobbyCatalog::Shared& lobby) { m_lobby = lobby; }
    int lobbyId() const { return id; }
    int status() const { return m_status; }
    QString tableString() const { return m_tableString; }

    qint32 id = 0;
    qint32 lobbyMode = 0;
    qint32 multipleOfFund = 1;
    QPointer<Picture> icon;
    QPointer<Label> nameText, subNameText, tablesText, playersText;
    QPointer<NumberAddEffect> tablesNum, playersNum;
    QPointer<QQuickItem> particleEfx;
    QPointer<UIAnimation> roomListView;
    QPointer<InforViewAllObjec> inforXhu;
    /// Taps on it enter the lobby.
    QPointer<Button> button;

signals:
    void partsChanged();
    void recordChanged();

protected:
    void created() override;
    void activated() override;

private:
    void fill(const Lobby& lobby);
    void showWaiting();
    /// The room list's header tile takes this tile's record.
    void fillHeader() const;

    LobbyCatalog::Shared m_lobby;
    qint32 m_status = 0;
    QString m_tableString;
};
