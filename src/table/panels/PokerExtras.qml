import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Table

// Poker's parts of the felt, over the whole canvas as the cards' world is:
// the five community cards in the middle, the dealer's mark and the raise
// slider above the player's buttons.
Item {
    id: root
    width: 1280
    height: 720

    property alias card0: c0
    property alias card1: c1
    property alias card2: c2
    property alias card3: c3
    property alias card4: c4
    property alias dealer: mark
    property alias raise: raiseValue
    property alias pot: potMark

    // Placed by hand, not by a row: the deal flies each from a seat to its place.
    readonly property real cardsLeft: (width - 5 * 76 - 4 * 14) / 2
    TableCard { id: c0; objectName: "community_0"; x: root.cardsLeft; y: 252; visible: false }
    TableCard { id: c1; objectName: "community_1"; x: root.cardsLeft + 90; y: 252; visible: false }
    TableCard { id: c2; objectName: "community_2"; x: root.cardsLeft + 180; y: 252; visible: false }
    TableCard { id: c3; objectName: "community_3"; x: root.cardsLeft + 270; y: 252; visible: false }
    TableCard { id: c4; objectName: "community_4"; x: root.cardsLeft + 360; y: 252; visible: false }

    // The pot's place, under the board and above the room's words: the rounds' bets and the split pots gather here.
    Item { id: potMark; objectName: "pot_mark"; x: root.width / 2; y: 398 }

    // The dealer's mark lies on the seats, over the rim of its avatar.
    Picture {
        id: mark
        objectName: "dealer_mark"
        parent: root.parent
        x: 600; y: 420
        width: 44; height: 44
        z: 20
        source: "qrc:/qt/qml/Halvex/Table/panels/art/dealer.svg"
        visible: false
    }

    Item {
        id: raisePanel
        objectName: "raise_panel"
        x: root.width - 218 - 460; y: 480
        width: 420; height: 110
        visible: false
        Plate {
            anchors.fill: parent
            face: Theme.panel
            radius: Theme.fieldRadius
            edge: 2.5
            shadowDepth: 3
        }
        Label {
            x: 24; y: 10
            width: 150; height: 34
            text: "Tố thêm"
            fontSize: Theme.labelSize
            bold: true
            color: Theme.muted
            verticalAlignment: Text.AlignVCenter
        }
        Label {
            id: raiseAmount
            objectName: "raise_amount"
            x: 170; y: 10
            width: parent.width - 194; height: 34
            fontSize: Theme.moneySize
            minimumFontSize: Theme.minimumBodySize
            fit: true
            bold: true
            color: Theme.brand
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
        }
        Slider {
            id: raiseSlider
            objectName: "raise_slider"
            x: 24; y: 50
            width: parent.width - 48; height: 52
            minimum: 0
            maximum: 10
            wholeNumbers: true
            UISlider { id: raiseValue; sliderValue: raiseAmount }
        }
    }
}
