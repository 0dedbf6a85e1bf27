pragma ComponentBehavior: Bound
import QtQuick

// The 13 places of a Mậu Binh arrangement in three stepped rows over the
// felt: the third chi of three cards at the top, the second and the first
// of five below it. Each place is the centre of a card at hand size.
Item {
    id: root
    width: 1280
    height: 720

    /// Across a row, and between the rows.
    property real step: 84
    property real pitch: 116
    property real centreX: 640
    property real firstRowY: 482

    /// Slot k: 0-4 the first chi, 5-9 the second, 10-12 the third.
    readonly property list<Item> slots: [s0, s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12]

    component Place: Item {
        required property int row
        required property int column
        readonly property int count: row === 2 ? 3 : 5
        x: root.centreX + (column - (count - 1) / 2) * root.step
        y: root.firstRowY - row * root.pitch
    }

    Place { id: s0; row: 0; column: 0 }
    Place { id: s1; row: 0; column: 1 }
    Place { id: s2; row: 0; column: 2 }
    Place { id: s3; row: 0; column: 3 }
    Place { id: s4; row: 0; column: 4 }
    Place { id: s5; row: 1; column: 0 }
    Place { id: s6; row: 1; column: 1 }
    Place { id: s7; row: 1; column: 2 }
    Place { id: s8; row: 1; column: 3 }
    Place { id: s9; row: 1; column: 4 }
    Place { id: s10; row: 2; column: 0 }
    Place { id: s11; row: 2; column: 1 }
    Place { id: s12; row: 2; column: 2 }
}
