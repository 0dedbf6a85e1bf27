import QtQuick
import Halvex.Engine
import Halvex.Table

// A chip of the chip games' pool, flying between a seat and a pot.
Item {
    id: root
    width: 44
    height: 44
    z: 30

    Picture {
        id: face
        anchors.fill: parent
        source: "qrc:/qt/qml/Halvex/Table/panels/art/chip.svg"
    }
    ChipSprite { imgChip: face }
}
