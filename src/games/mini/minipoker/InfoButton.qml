import QtQuick
import Halvex.Engine
import Halvex.Ui

// The round button that opens a game's rules: a gold "?" on black lacquer.
Button {
    id: button
    width: Theme.roundButton
    height: Theme.roundButton
    pressScale: 0.92

    Plate {
        anchors.fill: parent
        face: Theme.blackFace
        radius: width / 2
        edge: Theme.buttonStroke
        shadowDepth: 2
        gloss: true
        glossOpacity: 0.5
        hairline: false
    }
    Label {
        anchors.fill: parent
        text: "?"
        fontFamily: Theme.displayFont
        fontSize: Theme.titleSize
        bold: true
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
    }
}
