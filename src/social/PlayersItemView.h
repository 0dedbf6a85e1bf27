#pragma once
#include "AvatarView.h"
#include "Component.h"
#include "widgets/Label.h"

#include <QPointer>
#include <QQmlListProperty>
#include <memory>

/// One row of a list of players: the avatar with name and money, and
/// optionally the player's rank and a status text.
class PlayersItemView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AvatarView* avatar MEMBER avatar REQUIRED)
    Q_PROPERTY(Label* rankLabel MEMBER rankLabel)
    Q_PROPERTY(Label* statusLabel MEMBER statusLabel)
    /// The money the avatar shows beside the name.
    Q_PROPERTY(Label* moneyLabel MEMBER moneyLabel)
    /// The badges' pictures, which the list that builds the row fills.
    Q_PROPERTY(QQmlListProperty<QQuickItem> achiImages READ achiImagesList)

public:
    using Component::Component;

    /// Shows `i`; false, logged, when the row cannot show it.
    bool FillData(const UserData& i);
    /// Shows each badge's picture in its place, and hides the places beyond them.
    void showBadges(const QList<Arch>& archs);
    QQmlListProperty<QQuickItem> achiImagesList() { return {this, &achiImages}; }

    QPointer<AvatarView> avatar;
    QPointer<Label> rankLabel, statusLabel, moneyLabel;
    QList<QQuickItem*> achiImages;
    std::shared_ptr<UserData> userData;
};
