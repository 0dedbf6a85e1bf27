pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Table

// The pots of Xóc Đĩa: even and odd across the top, the four coin counts
// below. Made as a part of its own when the table is made ahead, a step apart
// from the rest of the table.
Item {
    id: pots
    /// The table whose pots these are.
    required property IGUIM_Casino casino
    /// The felt's place, which says where the pots stand.
    required property Item tableArea
    /// Where the pots begin across the felt, closer in where seats ring it.
    required property real potsX
    readonly property alias pot1: xoc1
    readonly property alias pot2: xoc2
    readonly property alias pot3: xoc3
    readonly property alias pot4: xoc4
    readonly property alias pot5: xoc5
    readonly property alias pot6: xoc6

    Column {
        x: pots.potsX; y: pots.tableArea.y + 20
        spacing: 12
        Row {
            spacing: 12
            // Where seats ring the felt, the words stand to the left, leaving the seats' results room.
            PotCard { id: xoc1; pot: 1; name: "Chẵn"; word: "CHẴN"; width: 336; wordAside: !pots.casino.oldVersion; casino: pots.casino }
            PotCard { id: xoc2; pot: 2; name: "Lẻ"; word: "LẺ"; width: 336; wordAside: !pots.casino.oldVersion; casino: pots.casino }
        }
        Row {
            spacing: 12
            PotCard { id: xoc3; pot: 3; name: "4Đ"; coins: [1, 1, 1, 1]; width: 162; casino: pots.casino }
            PotCard { id: xoc4; pot: 4; name: "4T"; coins: [0, 0, 0, 0]; width: 162; casino: pots.casino }
            PotCard { id: xoc5; pot: 5; name: "3T1Đ"; coins: [0, 0, 0, 1]; width: 162; casino: pots.casino }
            PotCard { id: xoc6; pot: 6; name: "3Đ1T"; coins: [1, 1, 1, 0]; width: 162; casino: pots.casino }
        }
    }
}
