import QtQuick
import Halvex.Engine
import Halvex.Ui

// A chip laid on the roulette's board, with its amount on it; the board gives it its value's
// picture and amount. On a number's cell it lies at the cell's foot, under the number, a size
// that leaves the number room, its amount at the body size across the cell's width; on a line
// between numbers (a split, a corner) it is the small chip, no wider than the gap between the
// numbers either side. Only the chip on top of a stack shows its amount: the ones under it
// would print theirs over it.
Item {
    id: chip
    property alias source: face.source
    property alias amount: label.text
    property bool onLine: false
    property bool onNumber: false
    property bool onTop: true
    width: onLine ? 30 : onNumber ? 34 : 50
    height: width
    Picture {
        id: face
        anchors.fill: parent
    }
    Label {
        id: label
        objectName: "board_chip_amount"
        anchors.centerIn: parent
        visible: chip.onTop
        // Wider than the chip: a 500K reads whole at the body size, within a number's cell.
        width: chip.onLine ? chip.width - 4 : chip.onNumber ? 52 : 58
        height: chip.onLine ? 18 : 26
        fontSize: chip.onLine ? 16 : Theme.minimumBodySize
        minimumFontSize: chip.onLine ? 10 : Theme.minimumBodySize
        fit: chip.onLine
        bold: true
        color: Theme.text
        outlineColor: "#C0000000"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
