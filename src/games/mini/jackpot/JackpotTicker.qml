pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Games

// The lobby's jackpot ticker in the band over the tiles: one game zone at a
// time, its name and its funds at the levels 100, 1.000 and 10.000, counting
// as the server's figures move; the zones take turns.
Plate {
    id: root
    objectName: "jackpot_ticker"
    width: 688; height: 40
    face: Theme.well
    radius: height / 2
    edge: 1.5
    shadowDepth: 0
    /// Whether the server named a zone: until then there is nothing to show, though the ticker asks.
    readonly property bool hasFunds: zones.length > 0
    /// A panel covers the screens; the ticker stands faded beneath it.
    readonly property bool covered: ticker.covered

    ManagerNotifiJackPotAllMain {
        id: ticker
        timeSendMess: 10
    }

    // The zones by row, in the fund board's order; those the server names take their turns.
    readonly property var zoneRows: [0, 2, 1, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14]
    readonly property var zones: zoneRows.filter(row => ticker.present[row])
    property int turn: 0
    readonly property int row: zones.length > 0 ? zones[turn % zones.length] : -1

    Timer {
        interval: 4000
        repeat: true
        running: root.visible && !root.covered && root.zones.length > 1
        onTriggered: swap.restart()
    }
    SequentialAnimation {
        id: swap
        NumberAnimation { target: line; property: "opacity"; to: 0; duration: 180 }
        ScriptAction { script: root.turn = (root.turn + 1) % Math.max(1, root.zones.length) }
        NumberAnimation { target: line; property: "opacity"; to: 1; duration: 180 }
    }

    Picture {
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 28; height: 28
        source: "qrc:/qt/qml/Halvex/Ui/effects/art/coin.svg"
    }
    Row {
        id: line
        x: 46
        height: parent.height
        spacing: 6
        Label {
            objectName: "jackpot_ticker_zone"
            width: 170; height: parent.height
            text: root.row >= 0 ? ticker.nameOf(root.row) : ""
            fontSize: Theme.bodySize
            fit: true
            minimumFontSize: Theme.minimumBodySize
            bold: true
            color: Theme.brand
        }
        Repeater {
            model: 3
            Label {
                required property int index
                objectName: "jackpot_ticker_" + index
                // Each level's funds run a digit longer than the one before.
                width: [124, 146, 172][index]; height: line.height
                text: root.row >= 0 ? ticker.rows[root.row][index] : ""
                fontSize: Theme.bodySize
                fit: true
                minimumFontSize: Theme.minimumBodySize
                bold: true
                color: Theme.text
                horizontalAlignment: Text.AlignRight
            }
        }
    }
}
