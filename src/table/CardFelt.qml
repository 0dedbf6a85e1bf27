import QtQuick
import QtQuick.Shapes
import Halvex.Engine
import Halvex.Ui

// The card table: a shadow, the gold-edged red rim and the felt, with a
// hairline inside it and the drum's print in its middle.
Item {
    width: 1080; height: 520

    Rectangle {
        x: 6; y: 14
        width: parent.width - 12; height: parent.height - 8
        radius: height / 2
        color: "#000000"
        opacity: 0.35
    }
    Plate {
        id: rim
        anchors.fill: parent
        face: Theme.redFace
        radius: height / 2
        edge: 5
        shadowDepth: 0
        gloss: true
        glossOpacity: 0.35
        hairlineColor: Theme.goldLeaf[0]
        // The table's still parts are one texture already.
        layered: false
    }
    Rectangle {
        id: feltEdge
        anchors.fill: parent
        anchors.margins: 34
        radius: height / 2
        color: Theme.goldLeaf[2]
    }
    Shape {
        id: felt
        anchors.fill: parent
        anchors.margins: 37
        ShapePath {
            strokeWidth: 0
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: felt.width / 2; centerY: felt.height / 2
                centerRadius: felt.width * 0.55
                focalX: centerX; focalY: centerY
                GradientStop { position: 0.0; color: Theme.felt[0] }
                GradientStop { position: 0.55; color: Theme.felt[1] }
                GradientStop { position: 1.0; color: Theme.felt[2] }
            }
            PathSvg {
                readonly property real r: felt.height / 2
                path: "M" + r + " 0H" + (felt.width - r) + "A" + r + " " + r + " 0 0 1 " + (felt.width - r) + " "
                      + felt.height + "H" + r + "A" + r + " " + r + " 0 0 1 " + r + " 0Z"
            }
        }
    }
    // A hairline inside the felt, as on the rim.
    Rectangle {
        anchors.fill: felt
        anchors.margins: 22
        radius: height / 2
        color: "transparent"
        border.color: "#4DFFFFFF"
        border.width: 1.5
        opacity: 0.5
    }
    Picture {
        anchors.centerIn: felt
        width: 340; height: 340
        source: "qrc:/qt/qml/Halvex/Ui/art/drum.svg"
        color: Qt.rgba(0.02, 0.2, 0.15, 0.55)
    }
}
