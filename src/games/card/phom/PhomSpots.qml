import QtQuick

// Where a Phỏm table lays each seat's cards, on the design canvas: the first
// card of its discard row (the row grows to the right), the middles of its
// three meld spots, and the box the hand it shows at the end fills (across,
// the room its row shares with the melds). Two players use the own seat's and
// the one across.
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
    // own, above the side seats' melds, centred in what its laid melds leave.
    Spot { id: acrossShownAt; x: 425; y: 214; width: 431; height: 86 }

    Spot { id: leftRowAt; x: 250; y: 250 }
    // A side's melds lie between its name plate and the pile, as far apart as that leaves.
    Spot { id: left0; x: 250; y: 362 }
    Spot { id: left1; x: 388; y: 362 }
    Spot { id: left2; x: 526; y: 362 }
    // Under the seat's name plate, left of the own row and above the own avatar.
    Spot { id: leftShownAt; x: 20; y: 406; width: 190; height: 106 }

    Spot { id: rightRowAt; x: 905; y: 470 }
    Spot { id: right0; x: 1030; y: 362 }
    Spot { id: right1; x: 892; y: 362 }
    Spot { id: right2; x: 754; y: 362 }
    // Under the seat's name plate, right of its row of four discards, to the screen's edge (it ends
    // before the invite where that shows) and down to the own end words.
    Spot { id: rightShownAt; x: 1054; y: 406; width: 210; height: 148 }
}
