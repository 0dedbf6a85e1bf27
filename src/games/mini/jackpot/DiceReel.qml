pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Games

// One die's window: its strip of faces travels inside and stops on one.
Plate {
    id: view
    readonly property RunXiNgauToResultSuperJack reel: reel
    readonly property int copies: 3
    width: 120; height: 120
    face: Theme.eggshell
    radius: 18
    edge: Theme.buttonStroke
    shadowDepth: 3

    RunXiNgauToResultSuperJack {
        id: reel
        colum: view.copies
        faceHeight: 96
        spacing: 0
        speedMove: 48
        timeRun: 0.016
    }
    Item {
        x: 12; y: 12
        width: 96; height: 96
        clip: true
        Column {
            y: reel.position
            Repeater {
                model: 6 * view.copies
                Picture {
                    required property int index
                    width: 96; height: 96
                    source: "qrc:/qt/qml/Halvex/Table/dealer/art/die-" + (index % 6 + 1) + ".svg"
                }
            }
        }
    }
}
