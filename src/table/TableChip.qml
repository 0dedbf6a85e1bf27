import QtQuick
import Halvex.Engine
import Halvex.Table

// A chip of a table played for chips, pooled by the table; its face is the
// current money's coin.
Item {
    width: 88
    height: 88
    Picture {
        id: face
        anchors.fill: parent
        source: "qrc:/qt/qml/Halvex/Ui/effects/art/coin.svg"
    }
    ChipSprite {
        imgChip: face
    }
}
