pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Ui
import Halvex.Table
import Halvex.Games

// The card table's four seats, the player's own at the bottom left; they show
// once the room's information has placed the players. Made as a part of its own
// (a delegate) when the table is made ahead, a step apart from the rest of the table.
UIAnimation {
    id: seats
    objectName: "table_seats"
    animationIn: UIAnimation.FadeIn
    animationOut: UIAnimation.FadeOut
    visible: false

    /// Phỏm's discard rows and meld spots by each seat.
    required property PhomSpots spots
    readonly property PlayerSeat acrossSeat: across
    readonly property PlayerSeat leftSeat: left
    readonly property PlayerSeat rightSeat: right
    readonly property PlayerSeat ownSeat: own

    PlayerSeat {
        id: across
        objectName: "seat_across"
        actionTag: true
        plateBeside: true
        width: 270; height: 106
        x: (seats.width - 106) / 2 - 60; y: 96
        phomRow: seats.spots.acrossRow
        phomMeld0: seats.spots.acrossMeld0; phomMeld1: seats.spots.acrossMeld1; phomMeld2: seats.spots.acrossMeld2
        phomShown: seats.spots.acrossShown
    }
    PlayerSeat {
        id: left
        objectName: "seat_left"
        actionTag: true
        x: 24; y: 236
        phomRow: seats.spots.leftRow
        phomMeld0: seats.spots.leftMeld0; phomMeld1: seats.spots.leftMeld1; phomMeld2: seats.spots.leftMeld2
        phomShown: seats.spots.leftShown
    }
    PlayerSeat {
        id: right
        objectName: "seat_right"
        actionTag: true
        badgeBefore: true
        x: seats.width - width - 24; y: 236
        phomRow: seats.spots.rightRow
        phomMeld0: seats.spots.rightMeld0; phomMeld1: seats.spots.rightMeld1; phomMeld2: seats.spots.rightMeld2
        phomShown: seats.spots.rightShown
    }
    PlayerSeat {
        id: own
        objectName: "seat_me"
        actionTag: true
        isMe: true
        x: 28; y: 520
        height: 174
        phomRow: seats.spots.ownRow
        phomMeld0: seats.spots.ownMeld0; phomMeld1: seats.spots.ownMeld1; phomMeld2: seats.spots.ownMeld2
    }
}
