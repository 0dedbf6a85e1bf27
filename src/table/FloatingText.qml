import QtQuick
import Halvex.Engine
import Halvex.Ui

// A word that floats up over a seat: a gain in white on lacquer, a loss in
// black on eggshell. The table pools it and its TextEffext fades it in, holds
// it and fades it out.
Item {
    id: root
    width: 420
    height: 60

    Plate {
        anchors.centerIn: parent
        width: Math.min(root.width, word.contentWidth + 44)
        height: root.height
        face: word.color.hslLightness < 0.5 ? Theme.eggshell : Theme.panel
        radius: height / 2
        edge: 2
        shadowDepth: 2
        hairline: false
        opacity: word.opacity
    }
    Label {
        id: word
        objectName: "floating_text"
        anchors.fill: parent
        fontFamily: Theme.textFont
        fontSize: 38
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
