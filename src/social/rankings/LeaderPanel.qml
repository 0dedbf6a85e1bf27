import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Social

// The ranking panel over the lobby: the top players' board, the day's winners
// and the leaderboards in a gold frame, under their tabs, and the way back in its corner.
UIAnimation {
    id: panel
    objectName: "mainLeaderCanvas"
    navigation: UIAnimation.Navigation
    animationIn: UIAnimation.FadeIn
    animationOut: UIAnimation.FadeOut
    y: 92
    width: 1280
    height: 628
    visible: false

    property alias backButton: back
    property alias board: topPlayers.board
    /// The pages the shell turns: the top players' board, then the day's winners.
    property alias topPage: topPlayers
    property alias winnersPage: winnersPage

    function showPage(page) {
        topPlayers.visible = page === 0
        winnersPage.visible = page === 1
        boardPage.visible = page === 2
    }

    MouseArea { anchors.fill: parent }
    Rectangle {
        id: frame
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        // Clear of the lobby's bottom bar.
        width: 680; height: parent.height - 100
        radius: Theme.plateRadius
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.panel[0] }
            GradientStop { position: 1.0; color: Theme.panel[1] }
        }
        border.color: Theme.goldLeaf[0]
        border.width: 3

        // The panel's three pages under their tabs.
        Row {
            id: tabs
            x: 40; y: 14
            spacing: 12
            ToggleGroup { id: boards }
            TabToggle { id: topTab; objectName: "leader_tab_top"; width: 184; height: 56; group: boards; isOn: true; text: "TOP XU"; onIsOnChanged: if (isOn) panel.showPage(0) }
            TabToggle { id: winnersTab; objectName: "leader_tab_winners"; width: 184; height: 56; group: boards; text: "THẮNG LỚN"; onIsOnChanged: if (isOn) panel.showPage(1) }
            TabToggle { id: boardsTab; objectName: "leader_tab_boards"; width: 220; height: 56; group: boards; text: "BẢNG XẾP HẠNG"; onIsOnChanged: if (isOn) panel.showPage(2) }
        }
        Rectangle {
            x: 40; y: tabs.y + tabs.height + 6
            width: parent.width - 80; height: 2
            color: Theme.goldLeaf[2]
        }
        TopPlayersBoard {
            id: topPlayers
            x: 60; y: 86
            width: parent.width - 120
            height: parent.height - y - 20
        }
        LeaderBoardPage {
            id: boardPage
            x: topPlayers.x; y: topPlayers.y
            width: topPlayers.width
            height: topPlayers.height
            visible: false
        }
        WinnersBoard {
            id: winnersPage
            x: topPlayers.x; y: topPlayers.y
            width: topPlayers.width
            height: topPlayers.height
            visible: false
        }
    }
    Button {
        id: back
        objectName: "leader_back"
        x: Theme.screenMargin + 12; y: 8
        width: Theme.roundButton; height: Theme.roundButton
        pressScale: 0.95
        picture: backGlyph
        Picture {
            id: backGlyph
            anchors.fill: parent
            source: "qrc:/qt/qml/Halvex/Shell/art/icon-back.svg"
        }
    }
}
