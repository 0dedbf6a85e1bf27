#pragma once
#include "AccountRecords.h"
#include "Component.h"
#include "PlayersItemView.h"
#include "UIListView.h"

#include <QList>
#include <QPointer>

/// Everybody in the dealer-table room, seated or standing, one row each.
/// While it is shown it hears the server's list of the room's players.
class PlayersInRoomListView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UIListView* uiListView MEMBER uiListView REQUIRED)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)

public:
    using Component::Component;

    /// Empties the list and asks the server for the room's players.
    void Get_Data();
    void Clean_Data();
    /// Builds the rows from `listData`.
    void FillData();

    int count() const { return static_cast<int>(listView.size()); }

    QPointer<UIListView> uiListView;
    QList<UserData> listData;
    QList<QPointer<PlayersItemView>> listView;

signals:
    void rowsChanged();

protected:
    void activated() override;
    void deactivated() override { Clean_Data(); }
};
