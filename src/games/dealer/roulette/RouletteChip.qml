import QtQuick
import Halvex.Engine
import Halvex.Ui

// A chip laid on the roulette's board, with its amount on it; the board gives it its value's
// picture and amount. On a number's cell it lies at the cell's foot, under the number, a size
// that leaves the number room; on a line between numbers (a split, a corner) it is the small
// chip, no wider than the gap between the numbers either side, its amount as large as fits.
Item {
    id: chip
    property alias source: face.source
    property alias amount: label.text
    property bool onLine: false
    property bool onNumber: false
    width: onLine ? 30 : onNumber ? 36 : 50
    height: width
    Picture {
        id: face
        anchors.fill: parent
    }
    Label {
        id: label
        objectName: "board_chip_amount"
        anchors.centerIn: parent
        width: chip.width - 4
        height: chip.onLine ? 18 : chip.onNumber ? 22 : 28
        fontSize: chip.onLine ? 16 : chip.onNumber ? 20 : Theme.minimumBodySize
        minimumFontSize: chip.onLine ? 10 : chip.onNumber ? 14 : 18
        fit: true
        bold: true
        color: Theme.text
        outlineColor: "#C0000000"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
