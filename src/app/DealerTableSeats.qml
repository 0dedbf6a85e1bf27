pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Table

// The house table's six seats, three on either side of the pots as they sit round
// the felt. Made as a part of its own when the table is made ahead, a step apart
// from the rest of the table.
Item {
    id: seats
    /// The felt the seats ring.
    required property Item tableArea
    readonly property alias seat0: seat0
    readonly property alias seat1: seat1
    readonly property alias seat2: seat2
    readonly property alias seat3: seat3
    readonly property alias seat4: seat4
    readonly property alias seat5: seat5

    TableSeat { id: seat0; index: 0; tableArea: seats.tableArea }
    TableSeat { id: seat1; index: 1; tableArea: seats.tableArea }
    TableSeat { id: seat2; index: 2; tableArea: seats.tableArea }
    TableSeat { id: seat3; index: 3; tableArea: seats.tableArea }
    TableSeat { id: seat4; index: 4; tableArea: seats.tableArea }
    TableSeat { id: seat5; index: 5; tableArea: seats.tableArea }
}
