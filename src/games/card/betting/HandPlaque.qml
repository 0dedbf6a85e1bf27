import QtQuick
import Halvex.Engine
import Halvex.Ui

// The words the chip games lay on the felt: a hand's name on a dark plaque
// with a gold edge (Ba Cây's values on a red one), or a pot's amount on a red
// face with its own gold edge.
Item {
    id: root
    property string text
    property bool pot: false
    property bool red: pot
    width: Math.max(height * 1.6, caption.implicitWidth + (pot ? 28 : 32))
    // The display face's marks (Ú, Ỏ, Ê) rise high above its capitals: its plaque is taller, the words a little low.
    height: pot ? 38 : (red ? 40 : 46)

    Plate {
        anchors.fill: parent
        face: root.red ? Theme.redFace : Theme.blackFace
        radius: height / 2
        edge: 2
        shadowDepth: 3
        gloss: true
        glossOpacity: root.red ? 0.4 : 0.25
        hairlineColor: Theme.goldLeaf[0]
        // A hand's name is made with the hand and waits hidden till its cards land.
        keepsArt: true
    }
    Label {
        id: caption
        objectName: root.pot ? "pot_amount" : "hand_name"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.red ? 0 : 3
        text: root.text
        // A number is set in the text face: the display face's figures are old-style.
        fontFamily: root.red || /[0-9]/.test(root.text) ? Theme.textFont : Theme.displayFont
        fontSize: root.red ? 22 : 24
        bold: true
        color: Theme.brand
    }
}
