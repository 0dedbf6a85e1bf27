import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Table

// The table's card: its back until it turns, its face on the eggshell
// blank, a soft shadow, the gold frame while raised or highlighted, and the
// label plate over it. A press goes to the table, which picks the card.
// The shadow is made into each face's image, one for every card showing that
// face, and a card is drawn in bands of the screen's rows as it flies, turns
// and lands: one draw a card, none of it on the painter's helper threads.
Card {
    id: card
    width: 76
    height: 104
    contentImg: face
    coverImg: cover
    highlightImg: glow
    headerImg: plate
    headerWinTxt: winText
    headerLoseTxt: loseText

    component CardPicture: Picture {
        anchors.fill: parent
        shadowOffset: Qt.point(2, 4)
        shadowRadius: 7
        shadowColor: Qt.rgba(0, 0, 0, 0.3)
    }

    Item {
        id: body
        anchors.fill: parent
        transform: Scale { origin.x: body.width / 2; xScale: Math.max(0.02, card.turn) }

        CardPicture {
            id: face
            visible: card.isUp
        }
        CardPicture {
            id: cover
            // The built-in back until the table's own cover is bound: a card is never a blank.
            source: "qrc:/qt/qml/Halvex/Table/art/card-back.svg"
            visible: !card.isUp
        }
        Rectangle {
            id: glow
            anchors.fill: parent
            anchors.margins: -3
            radius: 9
            color: "transparent"
            border.color: Theme.goldLeaf[1]
            border.width: 4
            visible: false
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: 9
            color: "transparent"
            border.color: Theme.goldLeaf[1]
            border.width: 4
            visible: card.raised && !glow.visible
        }
    }

    // Drawn at its own size whatever the card's scale, so that its figures stay readable: over the
    // card, or beside it where the card asks.
    Plate {
        id: plate
        readonly property real unscale: 1 / Math.max(0.25, card.scale)
        x: card.headerSide > 0 ? card.width + (card.headerReach + 6) * unscale
         : card.headerSide < 0 ? -width - (card.headerReach + 6) * unscale
         : (card.width - width) / 2
        y: card.headerSide === 0 ? -height - 4 : (card.height - height) / 2
        width: 96; height: 36
        transformOrigin: card.headerSide > 0 ? Item.Left : card.headerSide < 0 ? Item.Right : Item.Bottom
        scale: unscale
        face: Theme.panel
        radius: 8
        edge: Theme.hairline
        shadowDepth: 1
        visible: false
        Label {
            id: winText
            anchors.fill: parent
            fontSize: Theme.minimumBodySize
            bold: true
            color: Theme.brand
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Label {
            id: loseText
            anchors.fill: parent
            fontSize: Theme.minimumBodySize
            bold: true
            color: Theme.muted
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    TapHandler {
        gesturePolicy: TapHandler.DragThreshold
        onPressedChanged: if (pressed) card.pressed(card.mapToItem(null, point.position))
    }
}
