import QtQuick
import Halvex.Engine
import Halvex.Ui

// A word that floats over the dealer table for a moment: a pot bought, bets returned.
Item {
    width: 420
    height: 64
    Label {
        id: words
        anchors.fill: parent
        fontFamily: Theme.displayFont
        fontSize: 34
        minimumFontSize: 22
        fit: true
        bold: true
        color: Theme.text
        outlineColor: "#A0000000"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    TextEffext {
        contentTxt: words
        // In, a while to be read, and out.
        totalTimeAnimation: 2.5
    }
}
