import QtQuick
import Halvex.Engine
import Halvex.Table

// A chip that flies between the dealer table's seats and pots: the pool
// makes it, the table moves it and takes it back when it lands.
Item {
    width: 44
    height: 44
    Picture {
        id: face
        anchors.fill: parent
        source: "qrc:/qt/qml/Halvex/Table/dealer/art/chip-50K.svg"
    }
    ChipSprite {
        imgChip: face
        lstSpriteChip: ["qrc:/qt/qml/Halvex/Table/dealer/art/chip-500.svg",
                        "qrc:/qt/qml/Halvex/Table/dealer/art/chip-10K.svg",
                        "qrc:/qt/qml/Halvex/Table/dealer/art/chip-50K.svg",
                        "qrc:/qt/qml/Halvex/Table/dealer/art/chip-500K.svg"]
    }
}
