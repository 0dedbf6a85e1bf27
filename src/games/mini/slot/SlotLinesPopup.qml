pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Games

// The choice of paylines: twenty toggles, the four presets and what the
// choice comes to.
UIAnimation {
    id: popup
    objectName: "slot_lines_popup"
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
        width: 860; height: 600
        face: Theme.panel
        radius: Theme.windowRadius
        edge: Theme.windowStroke
        shadowDepth: 6
        MouseArea { anchors.fill: parent }
        Label {
            x: 0; y: 20
            width: parent.width; height: 50
            text: "Chọn dòng"
            fontFamily: Theme.displayFont
            fontSize: Theme.headingSize
            bold: true
            color: "#FFD36A"
            horizontalAlignment: Text.AlignHCenter
        }
        RoundButton {
            objectName: "slot_lines_close"
            x: parent.width - width - 20; y: 16
            source: "qrc:/qt/qml/Halvex/Ui/art/icon-close.svg"
            onTapped: popup.Hide()
        }
        Grid {
            x: 40; y: 90
            columns: 5
            spacing: 14
            Repeater {
                model: 20
                delegate: Button {
                    id: toggle
                    required property int index
                    readonly property bool on: popup.slot.linesOnTab[index] === true
                    objectName: "slot_tab_line_" + (index + 1)
                    width: 142; height: 72
                    pressScale: 0.95
                    Plate {
                        anchors.fill: parent
                        face: toggle.on ? Theme.goldFace : Theme.blackFace
                        radius: 16
                        edge: Theme.buttonStroke
                        shadowDepth: 2
                        gloss: true
                        glossOpacity: toggle.on ? 1 : 0.4
                    }
                    Label {
                        anchors.fill: parent
                        text: toggle.index + 1
                        fontFamily: Theme.textFont
                        fontSize: 30
                        bold: true
                        color: toggle.on ? Theme.goldLabel : Theme.text
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    onTapped: popup.slot.toggleLineOnTab(toggle.index)
                }
            }
        }
        Label {
            objectName: "slot_lines_summary"
            x: 40; y: 440
            width: parent.width - 80; height: 40
            markup: popup.slot.totalLineLableInPopup
            fontSize: Theme.bodySize
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 500
            spacing: 14
            ActionButton { objectName: "slot_line_all"; kind: "gold"; width: 180; implicitWidth: 180; text: "Tất cả"; onTapped: popup.slot.Select_Tat() }
            ActionButton { objectName: "slot_line_none"; kind: "black"; width: 180; implicitWidth: 180; text: "Bỏ chọn"; onTapped: popup.slot.Select_Bo() }
            ActionButton { objectName: "slot_line_odd"; kind: "jade"; width: 180; implicitWidth: 180; text: "Dòng lẻ"; onTapped: popup.slot.Select_Le() }
            ActionButton { objectName: "slot_line_even"; kind: "jade"; width: 180; implicitWidth: 180; text: "Dòng chẵn"; onTapped: popup.slot.Select_Chan() }
        }
    }
}
