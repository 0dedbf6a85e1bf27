import QtQuick
import Halvex.Engine
import Halvex.Ui

// One side of mini Tài Xỉu: its name in the display face, all the bets on it
// and how many placed them, and the player's pending amount, which a tap adds to.
Plate {
    id: side
    required property string title
    required property string total
    required property int players
    required property string pending
    required property string beted
    required property string betedName
    required property string buttonName
    required property bool locked
    required property bool won
    /// The winning side's breath: fire over Tài, ice over Xỉu.
    required property bool glow
    required property color glowColor
    signal tapped()
    width: 290; height: 280
    radius: Theme.plateRadius
    edge: side.won ? 4 : Theme.tileStroke
    shadowDepth: 3
    gloss: true
    glossOpacity: 0.4
    Behavior on opacity { NumberAnimation { duration: 250 } }

    Rectangle {
        objectName: side.objectName + "_dragon"
        anchors.fill: parent
        anchors.margins: -10
        radius: Theme.plateRadius + 10
        color: "transparent"
        border.width: 8
        border.color: side.glowColor
        visible: side.glow
        SequentialAnimation on opacity {
            running: side.glow
            loops: Animation.Infinite
            NumberAnimation { from: 0.35; to: 1; duration: 500; easing.type: Easing.InOutSine }
            NumberAnimation { from: 1; to: 0.35; duration: 500; easing.type: Easing.InOutSine }
        }
    }

    Label {
        x: 0; y: 14
        width: side.width; height: 76
        text: side.title
        fontFamily: Theme.displayFont
        fontSize: 64
        bold: true
        color: "#FFD36A"
        outlineColor: "#5A2A00"
        horizontalAlignment: Text.AlignHCenter
    }
    Label {
        x: 0; y: 96
        width: side.width; height: 38
        text: side.total
        fontFamily: Theme.textFont
        fontSize: Theme.moneySize
        bold: true
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
    }
    Label {
        x: 0; y: 134
        width: side.width; height: 28
        text: side.players + " người đặt"
        fontSize: Theme.labelSize
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }
    Button {
        objectName: side.buttonName
        x: 20; y: 170
        width: side.width - 40; height: 62
        interactable: !side.locked
        pressScale: 0.96
        Plate {
            anchors.fill: parent
            face: Theme.blackFace
            radius: 12
            edge: side.pending === "Đặt cửa" ? Theme.hairline : 3
            shadowDepth: 1
            hairline: false
        }
        Label {
            anchors.fill: parent
            text: side.pending
            fontSize: Theme.bodySize
            bold: side.pending !== "Đặt cửa"
            color: side.pending === "Đặt cửa" ? Theme.text : "#FFD36A"
            horizontalAlignment: Text.AlignHCenter
        }
        onTapped: side.tapped()
    }
    Label {
        objectName: side.betedName
        // Clear of the side's rim below, its descenders within the label.
        x: 0; y: 230
        width: side.width; height: 34
        text: "Đã đặt " + side.beted
        fontSize: Theme.labelSize
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
    }
}
