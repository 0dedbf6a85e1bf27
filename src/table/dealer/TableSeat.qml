import QtQuick
import Halvex.Table

// A seat of the felt, drawn smaller than the card table's.
PlayerSeat {
    required property int index
    /// The felt the seats ring.
    required property Item tableArea
    objectName: "dealer_seat_" + index
    // A bet reads on its tag, the name staying on the plate: on the left towards the felt, over the bowl's
    // plate; on the right, where the pots' words and chips reach the seats, on the plate's lower line.
    actionTag: true
    actionSide: index < 3 ? 1 : 3
    transformOrigin: Item.TopLeft
    scale: 0.7
    x: index < 3 ? tableArea.x + 26 : tableArea.x + tableArea.width - 26 - 156 * 0.7
    y: tableArea.y + 20 + (index % 3) * 116

    // The right-hand seats' results, each in a place of its own clear of the pots' words and of the plates, with
    // room for the longest amount: the top seat's in one row over its ring, on the felt's rim; the others' word
    // over amount across the right-hand pots' pictures, each between a pot's own-bet badge and its band, short of
    // the plates. The left-hand seats' results find their place over the bowl's plate.
    readonly property real besidePlates: x - 6
    resultInRow: index === 3
    resultSpot: index === 3 ? Qt.rect(0, tableArea.y - 19, tableArea.x + tableArea.width + 12, 40)
              : index === 4 ? Qt.rect(0, tableArea.y + 63, besidePlates, 80)
              : index === 5 ? Qt.rect(0, tableArea.y + 240.8, besidePlates, 80)
              : Qt.rect(0, 0, 0, 0)
}
