pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui

// The names of a Mậu Binh arrangement's three chi, each on a plate beside
// its row: the third, of three cards, at the top, the first at the bottom.
Item {
    id: root
    width: 260
    height: 2 * pitch + 64

    /// From one plate's top to the next, as the rows stand.
    property real pitch: 64 + 24

    readonly property Label chi1: first.label
    readonly property Label chi2: second.label
    readonly property Label chi3: third.label

    // The plate is drawn once into a texture: the name sits over it, not in it, so it redraws.
    component ChiPlate: Item {
        property alias label: name
        width: root.width; height: 64
        visible: false
        Plate {
            anchors.fill: parent
            face: Theme.panel
            radius: Theme.plateRadius
            edge: 2.5
            shadowDepth: 3
        }
        Label {
            id: name
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            fontSize: Theme.labelSize
            minimumFontSize: Theme.minimumBodySize
            fit: true
            bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    ChiPlate { id: third; objectName: "chi_3"; y: 0 }
    ChiPlate { id: second; objectName: "chi_2"; y: root.pitch }
    ChiPlate { id: first; objectName: "chi_1"; y: 2 * root.pitch }
}
