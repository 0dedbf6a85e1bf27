import QtQuick
import Halvex.Engine
import Halvex.Ui

// A chip laid on the roulette's board, as wide as a number's cell, with its amount on it;
// the board gives it its value's picture and amount. On a line between numbers (a split, a
// corner) it is the small chip, no wider than the gap between the numbers either side, its
// amount as large as fits.
Item {
    id: chip
    property alias source: face.source
    property alias amount: label.text
    property bool onLine: false
    width: onLine ? 30 : 50
    height: width
    Picture {
        id: face
        anchors.fill: parent
    }
    Label {
        id: label
        objectName: "board_chip_amount"
        anchors.centerIn: parent
        width: chip.onLine ? 26 : 46
        height: chip.onLine ? 18 : 28
        fontSize: chip.onLine ? 16 : Theme.minimumBodySize
        minimumFontSize: chip.onLine ? 10 : 18
        fit: true
        bold: true
        color: Theme.text
        outlineColor: "#C0000000"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
