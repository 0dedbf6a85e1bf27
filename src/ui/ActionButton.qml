import QtQuick
import Halvex.Engine
import Halvex.Ui

// A button of the look: gold for the main action, jade for the second, black
// for a plain one; its label in the display face.
Button {
    id: button
    property string kind: "gold"
    property alias text: caption.text
    property alias caption: caption
    /// Keeps its plate's art between images: for a button that comes and goes in play, as a table's turn buttons do.
    property alias keepsArt: plate.keepsArt
    implicitWidth: Math.max(220, caption.implicitWidth + 64)
    implicitHeight: Theme.buttonHeight
    pressScale: 0.95
    label: caption

    Plate {
        id: plate
        anchors.fill: parent
        face: button.kind === "gold" ? Theme.goldFace : button.kind === "jade" ? Theme.jadeFace : Theme.blackFace
        radius: Theme.buttonRadius
        edge: Theme.buttonStroke
        shadowDepth: 2
        gloss: true
        glossOpacity: button.kind === "gold" ? 1 : 0.5
        hairlineColor: button.kind === "gold" ? "#8A5410" : Theme.ornament
    }
    Label {
        id: caption
        anchors.fill: parent
        anchors.leftMargin: 24; anchors.rightMargin: 24
        // A number is set in the text face: the display face's figures are old-style.
        fontFamily: /[0-9]/.test(text) ? Theme.textFont : Theme.displayFont
        fontSize: Theme.buttonTextSize
        minimumFontSize: 24
        bold: true
        fit: true
        color: button.kind === "gold" ? Theme.goldLabel : Theme.text
        horizontalAlignment: Text.AlignHCenter
    }
}
