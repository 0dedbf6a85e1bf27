pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui

// A short fall of gold coins from the machine's top edge, for a win.
Item {
    id: rain
    width: 700; height: 360
    Repeater {
        model: 8
        delegate: Picture {
            id: coin
            required property int index
            width: 40; height: 40
            x: (index * 89) % (rain.width - width)
            source: "qrc:/qt/qml/Halvex/Shell/art/coin.svg"
            NumberAnimation on y {
                running: rain.visible
                from: -40 - (coin.index % 3) * 30; to: rain.height
                duration: 1200
                easing.type: Easing.InQuad
            }
        }
    }
}
