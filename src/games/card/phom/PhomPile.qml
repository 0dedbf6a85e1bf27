pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine

// Phỏm's pile: a few red backs squared up on the felt, with no count, as
// the server sends none. Cards dealt and drawn start from it at its scale
// less 0.2.
Item {
    id: root
    objectName: "phom_pile"
    width: 127; height: 173
    scale: 0.6
    visible: false

    Repeater {
        model: 4
        Picture {
            required property int index
            x: index * 3; y: -index * 3
            width: root.width; height: root.height
            source: "qrc:/qt/qml/Halvex/Table/art/card-back.svg"
        }
    }
}
