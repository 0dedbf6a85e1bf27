import QtQuick
import Halvex.Ui
import Halvex.Table

// A seat of the felt in its compact form: a smaller ring at the outer edge, the plate under it as wide as the band
// beside the bowl or the pots, and every text at its full size. Three seats stand down either side, each clear of
// the next by the room its result needs over its plate.
PlayerSeat {
    required property int index
    /// The felt the seats ring.
    required property Item tableArea
    readonly property bool onRight: index >= 3
    objectName: "dealer_seat_" + index
    ringSize: 56
    plateGap: 8
    plateWidth: 134
    plateHeight: 58
    width: plateWidth
    height: ringSize + plateGap + plateHeight
    avatarX: onRight ? width - 4 - ringSize : 4
    // The stake's badge stands beside the ring, level with it, on the felt's side.
    badgeBefore: onRight
    stakeOverlap: -4
    stakeY: (ringSize - 30) / 2
    stakeWidth: 72
    // A bet reads on its tag in the balance's place, the name staying on the plate; the result reads over the
    // plate in place of both until it goes.
    actionTag: true
    actionSide: 3
    x: onRight ? tableArea.x + tableArea.width - 4 - width : tableArea.x + 4
    y: tableArea.y - 4 + (index % 3) * 130
}
