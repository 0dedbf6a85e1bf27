import QtQuick
import Halvex.Engine
import Halvex.Ui

// The Mậu Binh arrangement timer: a jade ring that empties over the
// arrangement and the seconds left in its middle.
Item {
    id: root
    objectName: "arrangement_timer"
    width: 112
    height: 112
    visible: false

    property alias ring: ring
    property alias text: seconds

    Rectangle {
        anchors.centerIn: parent
        width: 104; height: 104; radius: 52
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.goldLeaf[0] }
            GradientStop { position: 0.5; color: Theme.goldLeaf[2] }
            GradientStop { position: 1.0; color: Theme.goldLeaf[4] }
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: 94; height: 94; radius: 47
        color: Theme.blackFace[1]
    }
    Picture {
        id: ring
        objectName: "arrangement_ring"
        anchors.centerIn: parent
        width: 106; height: 106
        source: "qrc:/qt/qml/Halvex/Table/art/turn-ring.svg"
        fillMethod: Picture.Radial
        fillOrigin: Picture.Top
        fillAmount: 0
        visible: false
    }
    Label {
        id: seconds
        objectName: "arrangement_seconds"
        anchors.fill: parent
        fontSize: 40
        bold: true
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
