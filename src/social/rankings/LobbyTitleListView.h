#pragma once
#include "Component.h"
#include "LobbyRecords.h"
#include "PlayersInLeaderBoard.h"
#include "UIListView.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"
#include "widgets/ToggleGroup.h"

#include <QList>
#include <QPointer>

/// One tab of the leaderboard's strip: its lobby, and switched on, its board.
class LobbyTitleItemView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Toggle* uiToggle MEMBER uiToggle REQUIRED)
    Q_PROPERTY(PlayersInLeaderBoard* leaderBoard MEMBER leaderBoard)

public:
    using Component::Component;

    /// Keeps the lobby and shows its short name in capitals; a lobby without one gives no tab.
    bool FillData(const Lobby& _lobbyData);

    QPointer<Toggle> uiToggle;
    QPointer<PlayersInLeaderBoard> leaderBoard;
    Lobby lobbyData;

protected:
    void created() override;
};

/// The leaderboard's tabs: the richest, the highest levels, then a tab per
/// game of the lobby list, built once, the first switched on.
class LobbyTitleListView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UIListView* uiListView MEMBER uiListView REQUIRED)
    Q_PROPERTY(PlayersInLeaderBoard* leaderBoard MEMBER leaderBoard REQUIRED)
    Q_PROPERTY(bool notShowSolo MEMBER notShowSolo)
    /// The group the tabs join, so that one is on at a time.
    Q_PROPERTY(ToggleGroup* group MEMBER group)
    Q_PROPERTY(int count READ count NOTIFY tabsChanged)

public:
    using Component::Component;

    void FillData();
    void CheckLeaderBoard();

    int count() const { return static_cast<int>(listView.size()); }

    bool notShowSolo = true;
    QPointer<UIListView> uiListView;
    QPointer<PlayersInLeaderBoard> leaderBoard;
    QPointer<ToggleGroup> group;
    QList<Lobby> listData;
    QList<QPointer<LobbyTitleItemView>> listView;

signals:
    void tabsChanged();

protected:
    void activated() override;
};
