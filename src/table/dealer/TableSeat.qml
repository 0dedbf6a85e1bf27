import QtQuick
import Halvex.Table

// A seat of the felt, drawn smaller than the card table's.
PlayerSeat {
    required property int index
    /// The felt the seats ring.
    required property Item tableArea
    objectName: "dealer_seat_" + index
    // A bet reads on its tag towards the felt, the name staying on the plate. On the right the pots reach
    // the seats: the tag stands level with the ring's lower edge, between the rows of the pots' words.
    actionTag: true
    actionSide: index < 3 ? 1 : -1
    actionLow: index >= 3
    transformOrigin: Item.TopLeft
    scale: 0.7
    x: index < 3 ? tableArea.x + 26 : tableArea.x + tableArea.width - 26 - 156 * 0.7
    y: tableArea.y + 20 + (index % 3) * 116
}
