#pragma once
#include "Component.h"
#include "FriendItemListView.h"
#include "UIAnimation.h"

#include <QPointer>

/// The friends window of the lobby's bar: each showing reloads the list.
class PopupFriends : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UIAnimation* anim MEMBER anim REQUIRED)
    Q_PROPERTY(FriendItemListView* friendsList MEMBER friendsList REQUIRED)

public:
    using Component::Component;

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Hide();

    QPointer<UIAnimation> anim;
    QPointer<FriendItemListView> friendsList;
};
