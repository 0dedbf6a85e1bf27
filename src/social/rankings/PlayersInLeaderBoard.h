#pragma once
#include "AccountRecords.h"
#include "Component.h"
#include "LobbyRecords.h"
#include "PlayersItemView.h"
#include "SocialRecords.h"
#include "UIListView.h"
#include "codes/WarpCodes.h"
#include "widgets/Label.h"

#include <QList>
#include <QPointer>

/// The leaderboard of one tab: the richest, the highest levels or one game's
/// best, a row each with the rank, the avatar, the status and three badges.
class PlayersInLeaderBoard : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* subTitle MEMBER subTitle REQUIRED)
    Q_PROPERTY(UIListView* uiListView MEMBER uiListView REQUIRED)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)

public:
    using Component::Component;

    /// Loads the leaderboard of the tab of `_lobby`.
    void Get_Data(const Lobby& _lobby);
    void Wc_OnTopUserDone(WarpResponseResultCode status, const RootTopUser& data);
    void FillData();

    int count() const { return static_cast<int>(listView.size()); }

    QPointer<Label> subTitle;
    QPointer<UIListView> uiListView;
    Lobby currentLobby;
    QList<UserData> listData;
    QList<QPointer<PlayersItemView>> listView;

signals:
    void rowsChanged();

protected:
    void activated() override;

private:
    void clear();
};
