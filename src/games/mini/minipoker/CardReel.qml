pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Table
import Halvex.Games

// One card reel of mini poker and Trên Dưới: three still cards, and above
// them the strip of cards that turns during a spin, clipped to the window.
Item {
    id: reel
    property string name
    /// Whether the cards above and below the middle one show at rest.
    property bool sideCards: true
    readonly property real cellHeight: 104
    readonly property real spacing: 8
    readonly property MiniPokerLoopingList column: column
    width: 76
    height: 3 * cellHeight + 2 * spacing
    clip: true

    MiniPokerLoopingListResult {
        id: result
        anchors.fill: parent
        cards: [bottom, middle, top]
        TableCard { id: bottom; y: 2 * (reel.cellHeight + reel.spacing); visible: reel.sideCards }
        TableCard { id: middle; objectName: reel.name + "_card"; y: reel.cellHeight + reel.spacing }
        TableCard { id: top; y: 0; visible: reel.sideCards }
    }

    MiniPokerLoopingList {
        id: column
        objectName: reel.name
        anchors.fill: parent
        visible: false
        resultPanel: result
        rect: strip
        cellHeight: reel.cellHeight
        spacing: reel.spacing
        startCard: 1
        itemTemplate: Qt.createComponent("qrc:/qt/qml/Halvex/Table/cards/TableCard.qml", Component.PreferSynchronous, reel)
        Item { id: strip; width: reel.width; height: reel.height }
    }
}
