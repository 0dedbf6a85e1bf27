pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell
import Halvex.Web

// The room list of a lobby, under the main menu: the money kind, opening a
// table of one's own and a refresh above the column heads, the tables below,
// and the cover while a join is on its way.
UIAnimation {
    id: panel
    objectName: "mainRoomsCanvas"
    navigation: UIAnimation.Navigation
    animationIn: UIAnimation.FadeIn
    animationOut: UIAnimation.FadeOut
    // Its rows, plates and labels fade out over the table as one image.
    stillOut: true
    // Back from a table, it fades in as one image of itself.
    stillIn: true
    y: 92
    width: 1280
    height: 628
    visible: false

    property alias list: rooms
    property alias view: roomList
    property alias loading: cover
    property alias toggleGold: gold
    property alias lobbyView: header.view
    /// The lobby's chat box, which the scene puts into `chatSpot`.
    property Item chatPanel: null
    property alias chatSpot: chatSpot

    // One side of the switch between a game's usual tables and its two-player ones.
    component ModeToggle: Toggle {
        id: mode
        required property int lobbyMode
        required property string text
        width: 118; height: Theme.touchTarget
        graphic: modeFace
        onIsOnChanged: if (isOn) header.view.ChangeLobbyMode(lobbyMode)
        Plate {
            anchors.fill: parent
            face: Theme.blackFace
            radius: Theme.buttonRadius
            edge: Theme.buttonStroke
            shadowDepth: 2
            hairline: false
        }
        Plate {
            id: modeFace
            anchors.fill: parent
            face: Theme.goldFace
            radius: Theme.buttonRadius
            edge: Theme.buttonStroke
            shadowDepth: 0
            gloss: true
            hairline: false
        }
        Label {
            anchors.fill: parent
            anchors.leftMargin: 10; anchors.rightMargin: 10
            text: mode.text
            fontFamily: Theme.displayFont
            fontSize: Theme.bodySize
            fit: true
            minimumFontSize: 18
            bold: true
            color: mode.isOn ? Theme.goldLabel : Theme.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Picture {
        anchors.centerIn: parent
        width: 560; height: 560
        source: "qrc:/qt/qml/Halvex/Ui/art/drum.svg"
        opacity: Theme.drumOpacity
    }

    // The bar of the hall.
    Item {
        id: bar
        x: Theme.screenMargin; y: 14
        width: panel.width - 2 * Theme.screenMargin; height: 80

        RoundButton {
            id: back
            objectName: "rooms_back"
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/qt/qml/Halvex/Shell/art/icon-back.svg"
        }
        UIButton { button: back; isBackButton: true }
        UndoEventElement { btnUndo: back }

        Toggle {
            id: gold
            objectName: "toggleGold"
            x: back.width + Theme.gap
            width: 150; height: Theme.touchTarget
            anchors.verticalCenter: parent.verticalCenter
            isOn: true
            graphic: goldFace
            Plate {
                anchors.fill: parent
                face: Theme.blackFace
                radius: Theme.buttonRadius
                edge: Theme.buttonStroke
                shadowDepth: 2
                hairline: false
            }
            Plate {
                id: goldFace
                anchors.fill: parent
                face: Theme.goldFace
                radius: Theme.buttonRadius
                edge: Theme.buttonStroke
                shadowDepth: 0
                gloss: true
                hairline: false
            }
            Picture {
                x: 18; width: 36; height: 36
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/qt/qml/Halvex/Shell/art/coin.svg"
            }
            Label {
                x: 62; width: parent.width - 74
                anchors.verticalCenter: parent.verticalCenter
                text: "Xu"
                fontFamily: Theme.displayFont
                fontSize: Theme.buttonTextSize
                bold: true
                color: gold.isOn ? Theme.goldLabel : Theme.text
                horizontalAlignment: Text.AlignHCenter
            }
        }

        RoundButton {
            id: refresh
            objectName: "refresh_btn"
            anchors.right: create.left
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/qt/qml/Halvex/Shell/art/icon-refresh.svg"
        }
        ActionButton {
            id: create
            objectName: "create_table_btn"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: "Tạo bàn"
        }
    }

    // The rewarded video's service, which the prompt's "Xem Video" starts: it takes its
    // configuration once the player has logged in and first opens a room list. Its button
    // is not shown here.
    GoogleMobileAdsDemoView {
        opacity: 0
        enabled: false
    }

    RoundButton {
        id: chatToggle
        objectName: "chat_box_btn"
        x: bar.x + bar.width - create.width - refresh.width - width - 2 * Theme.gap
        y: bar.y + (bar.height - height) / 2
        source: "qrc:/qt/qml/Halvex/Shell/art/icon-chat.svg"
    }

    // The weekly top, beside the chat's toggle.
    RoundButton {
        id: topTuan
        objectName: "toptuan_btn"
        x: chatToggle.x - width - Theme.gap
        y: chatToggle.y
        source: "qrc:/qt/qml/Halvex/Shell/art/icon-weekly.svg"
    }

    SanhCuocManager {
        id: hall
        btnTaoBan: create
        btnRefresh: refresh
        btnTopTuan: topTuan
        btnChat: chatToggle
        btnCloseChat: chatClose
        chatPanel: panel.chatPanel
    }

    // The lobby's own tile over its tables, and the switch to its two-player lobby.
    LobbyTile {
        id: header
        objectName: "rooms_header"
        x: Theme.screenMargin; y: bar.y + bar.height + 8
        enabled: false
    }
    ToggleGroup { id: modes }
    Row {
        id: modeSwitch
        objectName: "lobby_modes"
        x: header.x; y: header.y + header.height + 14
        spacing: 8
        visible: false
        ModeToggle { id: usual; objectName: "mode_usual"; lobbyMode: 1; text: "Thường"; group: modes }
        ModeToggle { id: solo; objectName: "mode_solo"; lobbyMode: 2; text: "Solo"; group: modes }
    }
    Connections {
        target: header.view
        function onRecordChanged() {
            modeSwitch.visible = header.view.hasSoloLobby()
            // The tile's own mode: the switch asks for nothing when it already shows it.
            usual.isOn = header.view.lobbyMode !== 2
            solo.isOn = header.view.lobbyMode === 2
        }
    }

    // The lobby's chat, under the lobby's tile.
    Item {
        id: chatSpot
        objectName: "chat_box_spot"
        x: header.x; y: modeSwitch.y + Theme.touchTarget + 14
        width: header.width; height: panel.height - y - 16
    }
    RoundButton {
        id: chatClose
        objectName: "chat_box_close"
        width: 48; height: 48
        minimumTouchSize: Theme.touchTarget
        x: chatSpot.x + chatSpot.width - width / 2 - 8; y: chatSpot.y - height / 2 + 8
        z: 2
        visible: hall.isShowChat && panel.chatPanel !== null && panel.chatPanel.parent === chatSpot
        source: "qrc:/qt/qml/Halvex/Ui/art/icon-close.svg"
    }

    // The column heads.
    Item {
        id: heads
        x: header.x + header.width + Theme.gap; y: bar.y + bar.height + 8
        width: panel.width - x - Theme.screenMargin; height: 40
        Repeater {
            model: [["Bàn", 8, 150], ["Mức cược", 170, 190], ["Tối thiểu", 370, 240], ["Người chơi", 620, 170]]
            Label {
                required property var modelData
                x: modelData[1]; width: modelData[2]
                anchors.verticalCenter: parent.verticalCenter
                text: modelData[0]
                fontSize: Theme.bodySize
                bold: true
                color: Theme.muted
                horizontalAlignment: Text.AlignHCenter
            }
        }
        Rectangle {
            y: parent.height - 2
            width: parent.width; height: 1.5
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: "#00E9B949" }
                GradientStop { position: 0.5; color: Theme.ornament }
                GradientStop { position: 1.0; color: "#00E9B949" }
            }
        }
    }

    ScrollView {
        id: scroll
        objectName: "room_scroll"
        x: heads.x; y: heads.y + heads.height + 6
        width: heads.width; height: panel.height - y - 16
        vertical: true
        clip: true
        content: VerticalGroup { id: column; width: scroll.width; spacing: 0 }
    }
    UIListView {
        id: rooms
        scrollRect: scroll
        verticalContent: column
        autoFade: false
        detailView: Component { RoomRow {} }
    }
    RoomListView {
        id: roomList
        uiListView: rooms
        anim: panel
    }

    // The cover while a join is on its way.
    Item {
        id: cover
        objectName: "room_join_loading"
        anchors.fill: parent
        visible: false
        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
            opacity: 0.5
        }
        MouseArea { anchors.fill: parent }
        Picture {
            anchors.centerIn: parent
            width: 96; height: 96
            source: "qrc:/qt/qml/Halvex/Ui/art/spinner.svg"
            LoadingCircle { rotateSpeed: -400 }
        }
    }
    LoadingRoomView { loadingObject: cover }
}
