#pragma once
#include "Component.h"
#include "PlayersInRoomListView.h"
#include "PlayersInRoomPanel.h"
#include "UIAnimation.h"

#include <QPointer>

/// The panel of everybody in the dealer-table room. The shell holds the one
/// its main scene shows; the table's players button opens it.
class PopUpPlayersInRoom : public Component, public PlayersInRoomPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlayersInRoomListView* playersList MEMBER playersList REQUIRED)
    Q_PROPERTY(UIAnimation* anim MEMBER anim REQUIRED)

public:
    using Component::Component;

    Q_INVOKABLE void Show() override;
    Q_INVOKABLE void Hide() override;
    Q_INVOKABLE void FillData() override;

    QPointer<PlayersInRoomListView> playersList;
    QPointer<UIAnimation> anim;

protected:
    void created() override;
    void destroying() override;
};
