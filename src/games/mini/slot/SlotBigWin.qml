import QtQuick
import Halvex.Engine
import Halvex.Ui

// The big win and the fund won: a burst of gold behind a lacquer plaque
// with the amount, or the title alone when it celebrates without one; a tap
// or a few seconds take it away.
Effect_Jackpot {
    id: panel
    objectName: "slot_bigwin"
    anchors.fill: parent
    z: 40
    visible: false
    moneyWin: amount
    effectWin: [jackpotLook, bigLook]

    MouseArea { anchors.fill: parent; onClicked: panel.Hide() }
    Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: 0.7 }
    Picture {
        anchors.centerIn: parent
        width: 640; height: 640
        source: "qrc:/qt/qml/Halvex/Ui/art/drum.svg"
        color: Theme.goldLeaf[1]
        opacity: 0.35
        RotationAnimation on rotation { from: 0; to: 360; duration: 16000; loops: Animation.Infinite; running: panel.visible }
    }
    Plate {
        anchors.centerIn: parent
        // Without an amount the win floats in at the screen's middle: the title stands above it.
        anchors.verticalCenterOffset: amount.text.length > 0 ? 0 : -138
        width: 620; height: amount.text.length > 0 ? 280 : 160
        face: Theme.redFace
        radius: 40
        edge: Theme.windowStroke
        gloss: true
        glossOpacity: 0.5
        hairlineColor: Theme.goldLeaf[0]
        Label {
            id: jackpotLook
            x: 0; y: 30
            width: parent.width; height: 100
            text: "NỔ HŨ"
            fontFamily: Theme.displayFont
            fontSize: 84
            bold: true
            color: "#FFD36A"
            outlineColor: "#5A2A00"
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            id: bigLook
            x: 0; y: 30
            width: parent.width; height: 100
            text: "THẮNG LỚN"
            fontFamily: Theme.displayFont
            fontSize: 72
            bold: true
            color: "#FFD36A"
            outlineColor: "#5A2A00"
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            id: amount
            objectName: "slot_bigwin_amount"
            visible: text.length > 0
            x: 20; y: 160
            width: parent.width - 40; height: 80
            fontFamily: Theme.textFont
            fontSize: 64
            bold: true
            fit: true
            color: Theme.brand
            outlineColor: "#3A1004"
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
