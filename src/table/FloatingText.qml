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
        visible: !root.centre
        width: Math.min(root.width, word.contentWidth + 44)
        height: root.height
        face: word.color.hslLightness < 0.5 ? Theme.eggshell : Theme.panel
        radius: height / 2
        edge: 2
        shadowDepth: 2
        hairline: false
        opacity: word.opacity
        // A pooled word's plate takes each new word's width.
        keepsArt: true
    }
    // The red plaque with its ribbon tails, under a word of the match.
    Picture {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 4
        visible: root.centre
        width: 536; height: 126
        source: "qrc:/qt/qml/Halvex/Table/art/callout.svg"
        opacity: word.opacity
    }
    Label {
        id: word
        objectName: "floating_text"
        anchors.fill: parent
        anchors.topMargin: root.centre ? -18 : 0
        anchors.bottomMargin: root.centre ? -18 : 0
        anchors.leftMargin: root.centre ? 124 : 0
        anchors.rightMargin: root.centre ? 124 : 0
        // A number is set in the text face: the display face's figures are old-style.
        fontFamily: root.centre && !/[0-9]/.test(text) ? Theme.displayFont : Theme.textFont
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
