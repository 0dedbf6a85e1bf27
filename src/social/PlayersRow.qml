import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell
import Halvex.Social

// A row of a list of players: the avatar in its gold ring, the name, and the
// money in gold.
Item {
    id: row
    objectName: "player_row"
    width: 680
    height: 84

    Plate {
        anchors.fill: parent
        face: Theme.panel
        radius: Theme.plateRadius
        edge: Theme.hairline
        shadowDepth: 1
        hairline: false
    }
    Rectangle {
        x: 12; y: 6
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
        objectName: "player_name"
        x: 100; width: 330
        y: status.text.length > 0 ? 10 : (row.height - height) / 2
        height: 34
        fontSize: Theme.labelSize
        minimumFontSize: 18
        fit: true
        bold: true
        color: Theme.text
    }
    Label {
        id: status
        objectName: "player_status"
        x: 100; width: 330
        y: 46; height: 28
        visible: text.length > 0
        fontSize: Theme.bodySize
        color: Theme.muted
    }
    Label {
        id: money
        objectName: "player_money"
        x: 440; width: row.width - x - 24
        anchors.verticalCenter: parent.verticalCenter
        fontSize: Theme.labelSize
        bold: true
        color: Theme.brand
        horizontalAlignment: Text.AlignRight
    }
    AvatarView {
        id: avatar
        imageAvatar: picture
        displayName: name
        isCanShowInfo: false
    }
    PlayersItemView {
        avatar: avatar
        statusLabel: status
        moneyLabel: money
    }
}
