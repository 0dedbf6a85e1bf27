pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Halvex.Engine
import Halvex.Ui
import Halvex.Games

// One payline over the machine: a gold stroke through the cells it takes,
// drawn from the first reel to the last, and a dot on each of its cells.
Select_Line {
    id: drawing
    required property var rows
    readonly property real pitchX: 148
    readonly property real pitchY: 126
    objectName: "slot_drawn_" + line
    visible: false
    lineDots: dots

    function pointX(reel: int): real { return reel * pitchX + 70 }
    function pointY(reel: int): real { return drawing.rows[reel] * pitchY + 59 }

    Item {
        width: parent.width * drawing.progress
        height: parent.height
        clip: true
        Shape {
            width: drawing.width; height: drawing.height
            ShapePath {
                strokeColor: "#FFC800"
                strokeWidth: 7
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                startX: drawing.pointX(0) - 70; startY: drawing.pointY(0)
                PathLine { x: drawing.pointX(0); y: drawing.pointY(0) }
                PathLine { x: drawing.pointX(1); y: drawing.pointY(1) }
                PathLine { x: drawing.pointX(2); y: drawing.pointY(2) }
                PathLine { x: drawing.pointX(3); y: drawing.pointY(3) }
                PathLine { x: drawing.pointX(4); y: drawing.pointY(4) }
                PathLine { x: drawing.pointX(4) + 70; y: drawing.pointY(4) }
            }
        }
    }
    Item {
        id: dots
        anchors.fill: parent
        visible: false
        Repeater {
            model: 5
            delegate: Rectangle {
                required property int index
                x: drawing.pointX(index) - 9; y: drawing.pointY(index) - 9
                width: 18; height: 18; radius: 9
                color: "#FFEA9C"
                border.color: "#A86E1A"; border.width: 3
            }
        }
    }
}
