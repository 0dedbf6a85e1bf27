pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Halvex.Engine
import Halvex.Ui
import Halvex.Games

// The wheel: 37 pockets from one piece, each at its number's angle, and the ball's carrier over it.
Item {
    id: wheelFrame
    // The numbers' colours, the board's too: red, black and the zero's jade.
    readonly property var reds: [1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36]
    readonly property color red: "#B3201C"
    readonly property color black: "#17120F"
    readonly property color jade: "#0F7A55"
    property alias view: wheelView
    width: 360; height: 360

    function colourOf(n: int): color { return n === 0 ? jade : reds.indexOf(n) >= 0 ? red : black }

    // The gold rim and the bowl under the pockets, which never move: one image.
    Item {
        id: rim
        anchors.fill: parent
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.goldFace[0] }
                GradientStop { position: 1.0; color: Theme.goldLeaf[2] }
            }
            border.color: Theme.goldLeaf[0]
            border.width: 4
        }
        Rectangle {
            anchors.centerIn: parent
            width: 336; height: 336; radius: 168
            color: "#3A1A0C"
        }
    }
    StillLayer {
        anchors.fill: rim
        source: rim
    }
    Item {
        id: wheel
        objectName: "roulette_wheel"
        anchors.centerIn: parent
        width: 320; height: 320
        // Its pockets are drawn once, upright, into an image that the spin turns:
        // no frame of the spin paints a pocket or a number again, and at rest it
        // is painted again only where something over it moves.
        StillLayer {
            anchors.fill: pockets
            source: pockets
            smooth: true
        }
        Item {
            id: pockets
            anchors.fill: parent
            // The pockets' numbers are printed on the wheel, at the size a wheel prints them: art, not text.
            readonly property bool art: true

            Repeater {
                model: 37
                delegate: Item {
                    id: pocket
                    required property int index
                    width: wheel.width; height: wheel.height
                    rotation: wheelView.angleOf(index)
                    Shape {
                        anchors.fill: parent
                        ShapePath {
                            readonly property real r: 160
                            readonly property real inner: 96
                            readonly property real half: 360 / 37 / 2 * Math.PI / 180
                            strokeWidth: 1
                            strokeColor: Theme.goldLeaf[1]
                            fillColor: wheelFrame.colourOf(pocket.index)
                            startX: 160 + r * Math.sin(-half); startY: 160 - r * Math.cos(-half)
                            PathArc {
                                x: 160 + 160 * Math.sin(360 / 37 / 2 * Math.PI / 180)
                                y: 160 - 160 * Math.cos(360 / 37 / 2 * Math.PI / 180)
                                radiusX: 160; radiusY: 160
                            }
                            PathLine {
                                x: 160 + 96 * Math.sin(360 / 37 / 2 * Math.PI / 180)
                                y: 160 - 96 * Math.cos(360 / 37 / 2 * Math.PI / 180)
                            }
                            PathArc {
                                x: 160 - 96 * Math.sin(360 / 37 / 2 * Math.PI / 180)
                                y: 160 - 96 * Math.cos(360 / 37 / 2 * Math.PI / 180)
                                radiusX: 96; radiusY: 96
                                direction: PathArc.Counterclockwise
                            }
                            PathLine {
                                x: 160 - 160 * Math.sin(360 / 37 / 2 * Math.PI / 180)
                                y: 160 - 160 * Math.cos(360 / 37 / 2 * Math.PI / 180)
                            }
                        }
                    }
                    Label {
                        x: (parent.width - width) / 2; y: 4
                        width: 28; height: 24
                        text: pocket.index
                        fontSize: 15
                        bold: true
                        color: Theme.text
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
            // The hub: gold over the pockets' ring.
            Rectangle {
                anchors.centerIn: parent
                width: 190; height: 190; radius: 95
                color: "#5A2E12"
                border.color: Theme.goldLeaf[1]
                border.width: 3
            }
            Rectangle {
                anchors.centerIn: parent
                width: 70; height: 70; radius: 35
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Theme.goldFace[0] }
                    GradientStop { position: 1.0; color: Theme.goldFace[1] }
                }
                border.color: Theme.goldLeaf[0]
                border.width: 2
            }
            Repeater {
                model: 4
                delegate: Rectangle {
                    required property int index
                    x: (wheel.width - width) / 2; y: (wheel.height - height) / 2
                    width: 12; height: 176; radius: 6
                    rotation: index * 45
                    color: Theme.goldFace[1]
                    opacity: 0.85
                }
            }
        }
    }
    Item {
        id: carrier
        objectName: "roulette_carrier"
        anchors.centerIn: parent
        width: 320; height: 320
        Item { id: outerMark; x: 150; y: -6; width: 20; height: 20 }
        Item { id: pocketMark; x: 150; y: 36; width: 20; height: 20 }
        Rectangle {
            id: ball
            objectName: "roulette_ball"
            width: 20; height: 20; radius: 10
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#FFFFFF" }
                GradientStop { position: 1.0; color: "#BFBFBF" }
            }
            border.color: "#80000000"
            border.width: 1
            x: outerMark.x; y: outerMark.y
        }
    }
    RoulletWheelView {
        id: wheelView
        objWheel: wheel
        objBgBall: carrier
        objBall: ball
        posBeginSpin: outerMark
        posResult: pocketMark
    }
}
