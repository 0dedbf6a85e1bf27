import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell

// One game of the lobby's rows, tapped to enter it: its picture, moving once its animation has
// arrived, the game's name and the portal's counts on the panel below, and a
// cover while the game is still to come.
Button {
    id: tile
    width: 244
    height: 222

    property alias view: lobbyView

    Picture {
        id: face
        width: 244; height: 227
        visible: !motion.loaded
    }
    Item { id: badges; visible: false }
    Item {
        id: stage
        width: 244; height: 227
        visible: false
        // Its motion loops as long as the lobby shows: a drive's calm does not wait for it.
        readonly property bool endless: true
        BundlePrefab { id: motion }
    }

    Label {
        id: name
        objectName: "lobby_name"
        x: 10; y: 156
        width: tile.width - 20; height: 36
        fontFamily: Theme.displayFont
        fontSize: 27
        fontWeight: 900
        fit: true
        minimumFontSize: 18
        color: Theme.goldText[0]
        outlineColor: "#1E0605"
        horizontalAlignment: Text.AlignHCenter
    }
    Row {
        visible: !cover.visible
        anchors.horizontalCenter: parent.horizontalCenter
        y: 190
        height: 26
        spacing: 8
        Label {
            id: tables
            objectName: "lobby_tables"
            height: 26
            fontSize: Theme.minimumBodySize
            color: Theme.muted
            NumberAddEffect { id: tablesCount; type: NumberAddEffect.ToFull }
        }
        Label {
            height: 26
            visible: tables.visible
            text: "•"
            fontSize: Theme.minimumBodySize
            color: Theme.muted
        }
        Label {
            id: players
            objectName: "lobby_players"
            height: 26
            fontSize: Theme.minimumBodySize
            color: Theme.muted
            NumberAddEffect { id: playersCount; type: NumberAddEffect.ToFull }
        }
    }

    LobbyComingSoon { id: cover; width: tile.width; height: tile.height; pictureHeight: 150 }

    LobbyView {
        id: lobbyView
        button: tile
        icon: face
        nameText: name
        tablesText: tables
        playersText: players
        tablesNum: tablesCount
        playersNum: playersCount
    }
    InforViewAllObjec {
        str: ["icon_lobby_", "Ani_lobby_"]
        images: [face]
        objs: [badges, stage, cover]
    }
}
