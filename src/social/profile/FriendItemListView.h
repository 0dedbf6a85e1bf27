#pragma once
#include "AccountRecords.h"
#include "Component.h"
#include "PlayersItemView.h"
#include "UIListView.h"
#include "WarpClient.h"

#include <QList>
#include <QPointer>

/// The player's friends, one row each, every second row on a clear bar. It
/// asks the server while it shows no row, or whenever a reload is asked.
class FriendItemListView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UIListView* uiListView MEMBER uiListView REQUIRED)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)

public:
    using Component::Component;

    Q_INVOKABLE void Get_Data(bool reload);
    /// The rows of the last reply.
    void FillData();
    void Wc_OnGetFriendsDone(const QList<UserData>& friends);

    int count() const { return int(listView.size()); }

    QPointer<UIListView> uiListView;
    QList<UserData> listData;
    QList<QPointer<PlayersItemView>> listView;

signals:
    void rowsChanged();

protected:
    void activated() override;

private:
    void clear();
};
