import QtQuick
import Halvex.Engine
import Halvex.Ui

// A chip laid on the roulette's board, as wide as a number's cell, with its amount on it;
// the board gives it its value's picture and amount.
Item {
    id: chip
    property alias source: face.source
    property alias amount: label.text
    width: 50
    height: 50
    Picture {
        id: face
        anchors.fill: parent
    }
    Label {
        id: label
        objectName: "board_chip_amount"
        anchors.centerIn: parent
        width: 46; height: 28
        fontSize: Theme.minimumBodySize
        minimumFontSize: 18
        fit: true
        bold: true
        color: Theme.text
        outlineColor: "#C0000000"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
