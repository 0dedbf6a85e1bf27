import QtQuick
import Halvex.Engine
import Halvex.Ui

// A word that floats up over a seat: a gain in white on lacquer, a loss in
// black on eggshell. The table pools it and its TextEffext fades it in, holds
// it and fades it out.
Item {
    id: root
    width: centre ? 600 : 420
    height: 60
    // Shown whole at the table's centre, a word of the match itself (a win, a
    // special play) sits on the red plaque over everything on the felt.
    readonly property bool centre: scale === 1
    z: centre ? 2 : 1

    Plate {
        anchors.centerIn: parent
        width: Math.min(root.width, word.contentWidth + (root.centre ? 96 : 44))
        height: root.centre ? 96 : root.height
        face: root.centre ? Theme.redFace : word.color.hslLightness < 0.5 ? Theme.eggshell : Theme.panel
        radius: root.centre ? 18 : height / 2
        edge: root.centre ? 4 : 2
        shadowDepth: root.centre ? 4 : 2
        gloss: root.centre
        glossOpacity: 0.35
        hairline: root.centre
        hairlineColor: Theme.goldLeaf[0]
        opacity: word.opacity
    }
    Label {
        id: word
        objectName: "floating_text"
        anchors.fill: parent
        anchors.topMargin: root.centre ? -18 : 0
        anchors.bottomMargin: root.centre ? -18 : 0
        fontFamily: root.centre ? Theme.displayFont : Theme.textFont
        fontSize: root.centre ? 56 : 38
        minimumFontSize: 24
        fit: true
        bold: true
        horizontalAlignment: Text.AlignHCenter
        opacity: 0
    }
    TextEffext {
        contentTxt: word
        totalTimeAnimation: 2.2
    }
}
