import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell

// The lobby's large tile, for the game the player comes back to first; tapped to enter it.
Button {
    id: tile
    width: 294
    height: 460

    Picture {
        id: face
        width: 294; height: 466
        visible: !motion.loaded
    }
    Item { id: badges; visible: false }
    Item {
        id: stage
        width: 294; height: 466
        visible: false
        // Its motion loops as long as the lobby shows: a drive's calm does not wait for it.
        readonly property bool endless: true
        BundlePrefab { id: motion }
    }

    Label {
        id: name
        objectName: "lobby_name"
        x: 14; y: 358
        width: tile.width - 28; height: 52
        fontFamily: Theme.displayFont
        fontSize: 40
        fontWeight: 900
        fit: true
        minimumFontSize: 24
        color: Theme.goldText[0]
        outlineColor: "#1E0605"
        horizontalAlignment: Text.AlignHCenter
    }
    Row {
        visible: !cover.visible
        anchors.horizontalCenter: parent.horizontalCenter
        y: 416
        height: 28
        spacing: 8
        Label {
            id: tables
            objectName: "lobby_tables"
            height: 28
            fontSize: Theme.bodySize
            color: Theme.muted
            NumberAddEffect { id: tablesCount; type: NumberAddEffect.ToFull }
        }
        Label {
            height: 28
            visible: tables.visible
            text: "•"
            fontSize: Theme.bodySize
            color: Theme.muted
        }
        Label {
            id: players
            objectName: "lobby_players"
            height: 28
            fontSize: Theme.bodySize
            color: Theme.muted
            NumberAddEffect { id: playersCount; type: NumberAddEffect.ToFull }
        }
    }

    LobbyComingSoon { id: cover; width: tile.width; height: tile.height; pictureHeight: 344 }

    LobbyView {
        button: tile
        nameText: name
        tablesText: tables
        playersText: players
        tablesNum: tablesCount
        playersNum: playersCount
    }
    InforViewAllObjec {
        str: ["icon_lobby_big_", "Ani_lobby_big_"]
        images: [face]
        objs: [badges, stage, cover]
    }
}
