pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Games

// One reel of the machine: its three still cells, and above them the strip
// that turns during a spin, clipped to the window.
Item {
    id: reel
    required property int index
    readonly property real cellHeight: 118
    readonly property real spacing: 8
    readonly property LoopingList column: column
    readonly property Picture topCell: top
    readonly property Picture middleCell: middle
    readonly property Picture bottomCell: bottom
    width: 140
    height: 3 * cellHeight + 2 * spacing
    clip: true

    component Cell: Picture {
        width: 140; height: reel.cellHeight
        // The cell is named for the symbol it shows, as the registry names it.
        objectName: String(source).replace(/^.*\//, "").replace(/\.svg$/, "")
    }

    LoopingListResult {
        id: result
        anchors.fill: parent
        resultImages: [bottom, middle, top]
        Cell { id: bottom; y: 2 * (reel.cellHeight + reel.spacing) }
        Cell { id: middle; y: reel.cellHeight + reel.spacing }
        Cell { id: top; y: 0 }
    }

    LoopingList {
        id: column
        objectName: "slot_reel_" + reel.index
        anchors.fill: parent
        visible: false
        resultPanel: result
        rect: strip
        cellHeight: reel.cellHeight
        spacing: reel.spacing
        itemTemplate: Qt.createComponent("qrc:/qt/qml/Halvex/Games/mini/slot/SlotSymbol.qml", Component.PreferSynchronous, reel)
        Item { id: strip; width: 140; height: reel.height }
    }
}
