import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Social

// Everybody at the dealer table, seated or standing: a window of the look
// over a scrim, one row a player with his avatar, name and money.
Canvas {
    id: root
    objectName: "popup_players"
    width: 1280
    height: 720
    sortingOrder: 110

    PopUpPlayersInRoom {
        id: popup
        playersList: players
        anim: panel
    }

    UIAnimation {
        id: panel
        objectName: "players_panel"
        navigation: UIAnimation.Popup
        // Its scrim covers the screens: the scenery beneath stands still.
        covers: true
        animationIn: UIAnimation.FadeIn
        animationOut: UIAnimation.FadeOut
        timeAnimationIn: 0.2
        timeAnimationOut: 0.2
        anchors.fill: parent
        visible: false

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
            opacity: Theme.scrimOpacity
        }
        MouseArea { anchors.fill: parent }

        Item {
            id: window
            width: 760
            height: 560
            x: (root.width - width) / 2
            y: (root.height - height) / 2 + 20

            Plate {
                anchors.fill: parent
                face: Theme.panel
                radius: Theme.windowRadius
                edge: Theme.windowStroke
            }
            Picture {
                anchors.centerIn: parent
                width: 420; height: 420
                source: "qrc:/qt/qml/Halvex/Ui/art/drum.svg"
                color: Qt.rgba(Theme.ornament.r, Theme.ornament.g, Theme.ornament.b, Theme.drumOpacity)
            }
            Label {
                objectName: "players_title"
                x: 96; width: window.width - 192
                y: 24; height: 58
                text: "Người trong bàn"
                fontFamily: Theme.displayFont
                fontSize: Theme.headingSize
                minimumFontSize: 26
                bold: true
                fit: true
                color: Theme.goldText[1]
                outlineColor: "#5A2A06"
                horizontalAlignment: Text.AlignHCenter
            }
            RoundButton {
                objectName: "players_close"
                x: window.width - width - 20; y: 18
                source: "qrc:/qt/qml/Halvex/Ui/art/icon-close.svg"
                onTapped: popup.Hide()
            }
            Plate {
                id: well
                x: Theme.windowPadding; width: window.width - 2 * x
                y: 98; height: window.height - y - Theme.windowPadding
                face: Theme.well
                radius: Theme.fieldRadius
                edge: Theme.hairline
                shadowDepth: 0
                hairline: false
            }
            ScrollView {
                id: scroll
                objectName: "players_scroll"
                x: well.x + 12; width: well.width - 24
                y: well.y + 10; height: well.height - 20
                vertical: true
                clip: true
                content: VerticalGroup { id: column; width: scroll.width; spacing: 8 }
            }
            // Shown with the window, it hears the room's players.
            PlayersInRoomListView {
                id: players
                uiListView: rows
            }
        }
    }

    UIListView {
        id: rows
        scrollRect: scroll
        verticalContent: column
        autoFade: false
        detailView: Component { PlayersRow {} }
    }
}
