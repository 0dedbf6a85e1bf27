import QtQuick
import Halvex.Engine
import Halvex.Ui

// A chip laid on the roulette's board, with its amount on it; the board gives it its value's
// picture and amount. On a number's cell it lies at the cell's foot, under the number, a size
// that leaves the number room, its amount at the body size across the cell's width; on a line
// between numbers (a split, a corner) it is the small chip, no wider than the gap between the
// numbers either side, and carries no amount: at a size that reads it would cover them, so the
// board names the last line bet's amount at its edge. Only the chip on top of a stack shows its
// amount: the ones under it would print theirs over it.
Item {
    id: chip
    property alias source: face.source
    property alias amount: label.text
    /// What the chip is worth, in coins.
    property real value: 0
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
        visible: chip.onTop && !chip.onLine
        // Wider than the chip: a 500K reads whole at the body size, within a number's cell.
        width: chip.onNumber ? 52 : 58
        height: 26
        fontSize: Theme.minimumBodySize
        minimumFontSize: Theme.minimumBodySize
        bold: true
        color: Theme.text
        outlineColor: "#C0000000"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
