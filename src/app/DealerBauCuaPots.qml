pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Table

// The pots of Bầu Cua: three across, two down, in the pots' own order. Made as
// a part of its own when the table is made ahead, a step apart from the rest
// of the table.
Item {
    id: pots
    /// The table whose pots these are.
    required property IGUIM_Casino casino
    /// The felt's place, which says where the pots stand.
    required property Item tableArea
    /// Where the pots begin across the felt, closer in where seats ring it.
    required property real potsX
    readonly property alias pot1: pot1
    readonly property alias pot2: pot2
    readonly property alias pot3: pot3
    readonly property alias pot4: pot4
    readonly property alias pot5: pot5
    readonly property alias pot6: pot6

    Grid {
        x: pots.potsX; y: pots.tableArea.y + 20
        columns: 3
        spacing: 12
        PotCard { id: pot1; pot: 1; animal: "deer"; name: "Hươu"; casino: pots.casino }
        PotCard { id: pot2; pot: 2; animal: "gourd"; name: "Bầu"; casino: pots.casino }
        PotCard { id: pot3; pot: 3; animal: "rooster"; name: "Gà"; casino: pots.casino }
        PotCard { id: pot4; pot: 4; animal: "fish"; name: "Cá"; casino: pots.casino }
        PotCard { id: pot5; pot: 5; animal: "crab"; name: "Cua"; casino: pots.casino }
        PotCard { id: pot6; pot: 6; animal: "shrimp"; name: "Tôm"; casino: pots.casino }
    }
}
