import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell
import Halvex.Social

// A row of the leaderboard: the rank, the avatar in its gold ring, the name
// over the status (the balance or the level), and the player's three badges;
// a tap opens his profile.
Item {
    id: row
    objectName: "leader_row"
    width: parent ? parent.width : 560
    height: 76

    /// Every other row is shaded so that the rows alternate.
    property color shade: "#14ffffff"

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: row.shade
    }
    // A tap on the row opens the player's profile.
    Button {
        objectName: "leader_row_open"
        anchors.fill: parent
        pressScale: 0.99
        onTapped: avatar.ShowUserInfo()
    }
    Label {
        id: rank
        objectName: "leader_rank"
        x: 6; width: 54; height: parent.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSize: Theme.labelSize
        bold: true
        color: Theme.goldText[1]
    }
    Item {
        x: 66; y: 8
        width: 60; height: 60
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.color: Theme.goldLeaf[0]
            border.width: 3
        }
        Picture {
            id: picture
            anchors.fill: parent
            anchors.margins: 4
        }
    }
    Label {
        id: name
        objectName: "leader_name"
        x: 140; y: 8
        width: parent.width - x - 184; height: 32
        fit: true
        minimumFontSize: 18
        fontSize: Theme.bodySize
        bold: true
        color: Theme.text
    }
    Label {
        id: status
        objectName: "leader_status"
        x: 140; y: 40
        width: parent.width - x - 184; height: 28
        fit: true
        minimumFontSize: 16
        fontSize: Theme.minimumBodySize
        color: Theme.goldText[1]
    }
    Row {
        x: parent.width - width - 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Picture { id: badge0; objectName: "leader_badge"; width: 48; height: 48; visible: false }
        Picture { id: badge1; objectName: "leader_badge"; width: 48; height: 48; visible: false }
        Picture { id: badge2; objectName: "leader_badge"; width: 48; height: 48; visible: false }
    }
    AvatarView {
        id: avatar
        imageAvatar: picture
        displayName: name
    }
    PlayersItemView {
        avatar: avatar
        rankLabel: rank
        statusLabel: status
        achiImages: [badge0, badge1, badge2]
    }
}
