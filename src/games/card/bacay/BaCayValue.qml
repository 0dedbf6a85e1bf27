import QtQuick
import Halvex.Engine
import Halvex.Ui

// A shown Ba Cây hand's value under its cards: brand-gold figures on a small
// red plaque with a gold edge.
Item {
    id: root
    property string text
    width: Math.max(64, caption.implicitWidth + 32)
    height: 40

    Plate {
        anchors.fill: parent
        face: Theme.redFace
        radius: height / 2
        edge: 2
        shadowDepth: 2
        gloss: true
        glossOpacity: 0.4
        hairlineColor: Theme.goldLeaf[0]
    }
    Label {
        id: caption
        anchors.centerIn: parent
        text: root.text
        fontSize: Theme.labelSize
        bold: true
        color: Theme.brand
    }
}
