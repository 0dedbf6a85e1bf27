import QtQuick
import Halvex.Engine
import Halvex.Ui

// The word laid over an instant winner's compared chi: gold lettering on a
// red plaque with a gold edge.
Item {
    id: root
    property string text
    width: caption.implicitWidth + 40
    height: 56

    Plate {
        anchors.fill: parent
        face: Theme.redFace
        radius: height / 2
        edge: 2.5
        shadowDepth: 3
        gloss: true
        glossOpacity: 0.4
        hairlineColor: Theme.goldLeaf[0]
    }
    Label {
        id: caption
        anchors.centerIn: parent
        text: root.text
        // A number is set in the text face: the display face's figures are old-style.
        fontFamily: /[0-9]/.test(root.text) ? Theme.textFont : Theme.displayFont
        fontSize: 28
        bold: true
        color: Theme.brand
    }
}
