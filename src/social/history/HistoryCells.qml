pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui

// The six cells of a history line, each column its share of the width: as
// the header, gold type on a gold plate; as a row, over a lacquer bar, the id
// muted and what the play brought in gold. A jackpot win's line has five:
// its number, the winner, the time, the bet and the win.
Item {
    id: line
    property bool heading: false
    property bool jackpot: false
    // Where each column starts and how wide it is, as shares of the line.
    readonly property list<real> starts: jackpot ? [0, 0.1, 0.4, 0.64, 0.8, 1]
                                                 : [0, 0.1, 0.34, 0.505, 0.67, 0.835]
    readonly property list<real> shares: jackpot ? [0.1, 0.3, 0.24, 0.16, 0.2, 0]
                                                 : [0.1, 0.24, 0.165, 0.165, 0.165, 0.165]
    property alias cell0: c0
    property alias cell1: c1
    property alias cell2: c2
    property alias cell3: c3
    property alias cell4: c4
    property alias cell5: c5
    property alias bar: bar
    width: 960
    height: heading ? 52 : 56

    Picture {
        id: bar
        anchors.fill: parent
        visible: !line.heading
        preserveAspect: false
        source: visible ? "qrc:/qt/qml/Halvex/Ui/art/widgets/row.svg" : ""
    }
    Plate {
        anchors.fill: parent
        visible: line.heading
        face: Theme.goldFace
        radius: Theme.fieldRadius
        edge: Theme.buttonStroke
        shadowDepth: 2
        gloss: true
        hairlineColor: "#8A5410"
    }
    component Cell: Label {
        id: cell
        required property int column
        x: line.width * line.starts[cell.column]
        width: line.width * line.shares[cell.column]
        height: line.height
        fontSize: Theme.bodySize
        minimumFontSize: Theme.minimumBodySize
        fit: true
        bold: line.heading
        color: line.heading ? Theme.goldLabel : Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    Cell { id: c0; column: 0; color: line.heading ? Theme.goldLabel : Theme.muted }
    Cell { id: c1; column: 1 }
    Cell { id: c2; column: 2 }
    Cell { id: c3; column: 3 }
    Cell { id: c4; column: 4; bold: line.jackpot; color: line.heading ? Theme.goldLabel : line.jackpot ? Theme.brand : Theme.text }
    Cell { id: c5; column: 5; visible: !line.jackpot; bold: true; color: line.heading ? Theme.goldLabel : Theme.brand }
}
