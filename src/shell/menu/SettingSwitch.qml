import QtQuick
import Halvex.Engine
import Halvex.Ui

// One switch of a settings list: its name at the left, a gold-edged pill at
// the right whose knob slides to the gold side when on.
Toggle {
    id: row
    property alias text: name.text
    width: 520
    height: Theme.touchTarget
    graphic: knobOn

    Label {
        id: name
        anchors.verticalCenter: parent.verticalCenter
        width: row.width - track.width - 16; height: 40
        fontSize: Theme.labelSize
        bold: true
        fit: true
        color: Theme.text
    }
    Plate {
        id: track
        x: row.width - width
        anchors.verticalCenter: parent.verticalCenter
        width: 104; height: 48
        radius: height / 2
        face: row.isOn ? Theme.goldFace : Theme.well
        edge: 2
        shadowDepth: 1
        hairline: false
        // Drawn as it stands each frame: a texture of its own, drawn once, at times kept the
        // face of the switch's first state after the switch had turned.
        layered: false
        Rectangle {
            id: knob
            width: 40; height: 40
            radius: 20
            y: 4
            x: row.isOn ? track.width - width - 4 : 4
            color: row.isOn ? "#FFF8D8" : Theme.muted
            Behavior on x { NumberAnimation { duration: 120 } }
        }
        // The picture the toggle shows while on: the knob's glint.
        Rectangle {
            id: knobOn
            width: 14; height: 14
            radius: 7
            x: knob.x + 13; y: knob.y + 13
            color: "#E8A326"
        }
    }
}
