import QtQuick
import Halvex.Engine
import Halvex.Ui

// The words the chip games lay on the felt: a hand's name on a dark plaque
// with a gold edge, or a pot's amount on a red face with its own gold edge.
Item {
    id: root
    property string text
    property bool pot: false
    width: Math.max(height * 1.6, caption.implicitWidth + (pot ? 28 : 32))
    height: pot ? 38 : 40

    Plate {
        anchors.fill: parent
        face: root.pot ? Theme.redFace : Theme.blackFace
        radius: height / 2
        edge: 2
        shadowDepth: 3
        gloss: true
        glossOpacity: root.pot ? 0.4 : 0.25
        hairlineColor: Theme.goldLeaf[0]
    }
    Label {
        id: caption
        objectName: root.pot ? "pot_amount" : "hand_name"
        anchors.centerIn: parent
        text: root.text
        fontFamily: root.pot ? Theme.textFont : Theme.displayFont
        fontSize: root.pot ? 22 : 24
        bold: true
        color: Theme.brand
    }
}
