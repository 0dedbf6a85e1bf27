import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell
import Halvex.Social

// A friend: the avatar in its gold ring, the name and the money; a tap
// opens his profile. Every second row lies on a clear bar.
Button {
    id: row
    objectName: "friend_row"
    width: parent ? parent.width : 680
    height: 88
    pressScale: 0.98
    property bool clearBar: false
    onTapped: avatar.ShowUserInfo()

    Plate {
        anchors.fill: parent
        visible: !row.clearBar
        face: Theme.panel
        radius: Theme.plateRadius
        edge: Theme.hairline
        shadowDepth: 1
        hairline: false
    }
    Rectangle {
        x: 14; y: 8
        width: 72; height: 72; radius: 36
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.goldLeaf[0] }
            GradientStop { position: 0.5; color: Theme.goldLeaf[2] }
            GradientStop { position: 1.0; color: Theme.goldLeaf[4] }
        }
        Picture {
            id: picture
            anchors.centerIn: parent
            width: 64; height: 64
        }
    }
    Label {
        id: name
        objectName: "friend_name"
        x: 104; width: row.width * 0.5 - 104
        anchors.verticalCenter: parent.verticalCenter
        height: 36
        fontSize: Theme.labelSize
        minimumFontSize: 18
        fit: true
        bold: true
        color: Theme.text
    }
    Label {
        id: money
        x: row.width * 0.5; width: row.width * 0.5 - 28
        anchors.verticalCenter: parent.verticalCenter
        height: 36
        fontSize: Theme.labelSize
        bold: true
        color: Theme.brand
        horizontalAlignment: Text.AlignRight
    }
    AvatarView {
        id: avatar
        imageAvatar: picture
        displayName: name
    }
    PlayersItemView {
        avatar: avatar
        moneyLabel: money
    }
}
