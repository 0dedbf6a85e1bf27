import QtQuick
import Halvex.Engine
import Halvex.Ui

// A word that floats over the dealer table for a moment: a pot bought, bets returned. The table shows a
// word off the centre at 0.6, so the word is drawn large enough to read at that scale, on a small
// gold-edged lacquer plate that keeps it clear of the felt and the pots under it.
Item {
    id: root
    width: 820
    height: 76
    z: 3

    Plate {
        anchors.centerIn: parent
        width: Math.min(root.width, words.contentWidth + 56)
        height: root.height
        face: words.color.hslLightness < 0.5 ? Theme.eggshell : Theme.panel
        radius: height / 2
        edge: 3
        shadowDepth: 3
        hairline: false
        opacity: words.opacity * 0.94
    }
    Label {
        id: words
        objectName: "dealer_text"
        anchors.fill: parent
        anchors.leftMargin: 28
        anchors.rightMargin: 28
        fontFamily: Theme.textFont
        fontSize: 44
        minimumFontSize: 30
        fit: true
        bold: true
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        opacity: 0
    }
    TextEffext {
        contentTxt: words
        // In, long enough to be read, and out.
        totalTimeAnimation: 3.4
    }
}
