import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell
import Halvex.Social

// The friends window: the player's friends in a striped list, each row a
// way to the friend's profile.
Canvas {
    id: root
    objectName: "popup_friends"
    width: 1280
    height: 720
    sortingOrder: 115

    property alias popup: popup

    PopupFriends {
        id: popup
        anim: frame.content
        friendsList: friends
    }

    RoomWindow {
        id: frame
        windowName: "friends_window"
        closeName: "friends_close"
        title: "Bạn bè"
        windowWidth: 860
        windowHeight: 600

        Plate {
            id: well
            x: Theme.windowPadding; width: frame.windowWidth - 2 * Theme.windowPadding
            y: 104; height: frame.windowHeight - y - Theme.windowPadding
            face: Theme.well
            radius: Theme.fieldRadius
            edge: Theme.hairline
            shadowDepth: 0
            hairline: false
        }
        ScrollView {
            id: scroll
            objectName: "friends_list"
            x: well.x + 8; width: well.width - 16
            y: well.y + 8; height: well.height - 16
            vertical: true
            clip: true
            content: VerticalGroup { id: column; width: scroll.width; spacing: 4 }
        }
        UIListView {
            id: rows
            scrollRect: scroll
            verticalContent: column
            autoFade: false
            detailView: Component { FriendRow {} }
        }
        FriendItemListView {
            id: friends
            uiListView: rows
        }
        Label {
            objectName: "friends_empty"
            anchors.centerIn: well
            height: 40
            visible: friends.count === 0
            text: "Bạn chưa có người bạn nào"
            fontSize: Theme.labelSize
            color: Theme.muted
        }
    }
}
