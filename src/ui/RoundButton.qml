import QtQuick
import Halvex.Engine
import Halvex.Ui

// A round black button with a gold edge and an icon: close, open, clear.
Button {
    id: button
    property alias icon: glyph
    property alias source: glyph.source
    property alias keepsArt: plate.keepsArt
    width: Theme.roundButton
    height: Theme.roundButton
    pressScale: 0.92
    picture: glyph

    Plate {
        id: plate
        anchors.fill: parent
        face: Theme.blackFace
        radius: width / 2
        edge: Theme.buttonStroke
        shadowDepth: 2
        gloss: true
        glossOpacity: 0.5
        hairline: false
    }
    Picture {
        id: glyph
        anchors.centerIn: parent
        width: parent.width * 0.56
        height: width
    }
}
