pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Games

// The choice of room: one tile a bet level, with its fund; the joined one in gold.
UIAnimation {
    id: popup
    objectName: "slot_rooms_popup"
    required property UISlot slot
    anchors.fill: parent
    z: 30
    animationIn: UIAnimation.FadeIn
    animationOut: UIAnimation.FadeOut
    visible: false

    MouseArea { anchors.fill: parent; onClicked: popup.Hide() }
    Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: Theme.scrimOpacity }

    Plate {
        anchors.centerIn: parent
        width: 900; height: 420
        face: Theme.panel
        radius: Theme.windowRadius
        edge: Theme.windowStroke
        shadowDepth: 6
        MouseArea { anchors.fill: parent }
        Label {
            x: 0; y: 20
            width: parent.width; height: 50
            text: "Chọn phòng"
            fontFamily: Theme.displayFont
            fontSize: Theme.headingSize
            bold: true
            color: "#FFD36A"
            horizontalAlignment: Text.AlignHCenter
        }
        RoundButton {
            objectName: "slot_rooms_close"
            x: parent.width - width - 20; y: 16
            source: "qrc:/qt/qml/Halvex/Ui/art/icon-close.svg"
            onTapped: popup.Hide()
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 100
            spacing: 24
            Repeater {
                model: popup.slot.rooms
                delegate: Button {
                    id: tile
                    required property var modelData
                    required property int index
                    objectName: "slot_room_" + index
                    width: 250; height: 270
                    pressScale: 0.96
                    Plate {
                        anchors.fill: parent
                        face: tile.modelData.joined ? Theme.redFace : Theme.blackFace
                        radius: Theme.buttonRadius
                        edge: Theme.tileStroke
                        shadowDepth: 3
                        gloss: true
                        glossOpacity: 0.4
                    }
                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 18
                        width: 112; height: 94
                        source: popup.slot.symbolPicture(1)
                    }
                    Label {
                        x: 10; y: 120
                        width: parent.width - 20; height: 30
                        text: "Mức cược"
                        fontSize: Theme.minimumBodySize
                        color: Theme.muted
                        horizontalAlignment: Text.AlignHCenter
                    }
                    Label {
                        x: 10; y: 150
                        width: parent.width - 20; height: 44
                        text: tile.modelData.bet
                        fontFamily: Theme.textFont
                        fontSize: 34
                        bold: true
                        color: Theme.text
                        horizontalAlignment: Text.AlignHCenter
                    }
                    Label {
                        x: 10; y: 204
                        width: parent.width - 20; height: 44
                        text: tile.modelData.funds
                        fontFamily: Theme.textFont
                        fontSize: 28
                        bold: true
                        fit: true
                        color: Theme.brand
                        horizontalAlignment: Text.AlignHCenter
                    }
                    onTapped: popup.slot.ChangeBetRoom(tile.index)
                }
            }
        }
    }
}
