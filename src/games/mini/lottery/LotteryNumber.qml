import QtQuick
import Halvex.Engine
import Halvex.Ui

// One number of a lottery grid: a ball that lights when chosen.
Button {
    id: cell
    property alias text: number.text
    property bool on: false
    pressScale: 0.92
    label: number
    Plate {
        anchors.fill: parent
        face: cell.on ? Theme.redFace : Theme.blackFace
        radius: 10
        edge: Theme.buttonStroke
        hairlineColor: cell.on ? Theme.goldLeaf[0] : Theme.ornament
        shadowDepth: 1
        gloss: true
        glossOpacity: cell.on ? 0.6 : 0.3
    }
    Label {
        id: number
        anchors.fill: parent
        fontSize: Theme.labelSize
        bold: true
        color: cell.on ? "#FFF3C4" : Theme.text
        horizontalAlignment: Text.AlignHCenter
    }
}
