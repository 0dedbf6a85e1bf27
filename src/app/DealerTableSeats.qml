pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Table

// The house table's six seats, three on either side of the pots as they sit round
// the felt. Made as a part of its own when the table is made ahead, a step apart
// from the rest of the table, and each seat a step of its own within it.
Item {
    id: seats
    /// The felt the seats ring.
    required property Item tableArea
    /// Each set once its step has made it.
    property TableSeat seat0: null
    property TableSeat seat1: null
    property TableSeat seat2: null
    property TableSeat seat3: null
    property TableSeat seat4: null
    property TableSeat seat5: null
    /// Every seat is made.
    signal allMade()

    Repeater {
        model: 6
        TableSeat {
            id: seat
            tableArea: seats.tableArea
            Component.onCompleted: {
                seats["seat" + seat.index] = seat
                if (seats.seat0 && seats.seat1 && seats.seat2 && seats.seat3 && seats.seat4 && seats.seat5)
                    seats.allMade()
            }
        }
    }
}
