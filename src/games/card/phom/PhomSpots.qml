import QtQuick

// Where a Phỏm table lays each seat's cards, on the design canvas: the first
// card of its discard row (the row grows to the right), the middles of its
// three meld spots, and the first card of the hand it shows at the end, whose
// row fits the spot's width (across, the room its row shares with the melds).
// Two players use the own seat's and the one across.
Item {
    id: root
    width: 1280; height: 720

    readonly property Item ownRow: ownRowAt
    readonly property Item ownMeld0: own0
    readonly property Item ownMeld1: own1
    readonly property Item ownMeld2: own2
    readonly property Item acrossRow: acrossRowAt
    readonly property Item acrossMeld0: across0
    readonly property Item acrossMeld1: across1
    readonly property Item acrossMeld2: across2
    readonly property Item acrossShown: acrossShownAt
    readonly property Item leftRow: leftRowAt
    readonly property Item leftMeld0: left0
    readonly property Item leftMeld1: left1
    readonly property Item leftMeld2: left2
    readonly property Item leftShown: leftShownAt
    readonly property Item rightRow: rightRowAt
    readonly property Item rightMeld0: right0
    readonly property Item rightMeld1: right1
    readonly property Item rightMeld2: right2
    readonly property Item rightShown: rightShownAt

    component Spot: Item { width: 0; height: 0 }

    Spot { id: ownRowAt; x: 250; y: 470 }
    Spot { id: own0; x: 470; y: 475 }
    Spot { id: own1; x: 640; y: 475 }
    Spot { id: own2; x: 810; y: 475 }

    Spot { id: acrossRowAt; x: 905; y: 250 }
    Spot { id: across0; x: 470; y: 250 }
    Spot { id: across1; x: 640; y: 250 }
    Spot { id: across2; x: 810; y: 250 }
    // On the felt under the avatar across, in its meld row: between the left seat's discards and its
    // own, centred in what its laid melds leave.
    Spot { id: acrossShownAt; x: 455; y: 256; width: 370 }

    Spot { id: leftRowAt; x: 250; y: 250 }
    Spot { id: left0; x: 280; y: 362 }
    Spot { id: left1; x: 410; y: 362 }
    Spot { id: left2; x: 540; y: 362 }
    // Under the seat's name plate, left of the own row.
    Spot { id: leftShownAt; x: 50; y: 460; width: 125 }

    Spot { id: rightRowAt; x: 905; y: 470 }
    Spot { id: right0; x: 1000; y: 362 }
    Spot { id: right1; x: 870; y: 362 }
    Spot { id: right2; x: 740; y: 362 }
    // Under the seat's name plate, right of its row of four discards, to the screen's edge (it ends
    // before the invite where that shows).
    Spot { id: rightShownAt; x: 1084; y: 460; width: 150 }
}
