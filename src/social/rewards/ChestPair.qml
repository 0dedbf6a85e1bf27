import QtQuick
import Halvex.Engine
import Halvex.Ui

// A streak's two chests, the one to open and the one opened, over its
// threshold, with the hint that says what it holds.
Item {
    id: pair
    width: 140
    height: 150
    property string threshold
    property int index
    property alias openChest: open
    property alias closeChest: closed
    signal hint(int index)

    Button {
        id: open
        objectName: "chest_" + pair.threshold
        x: (pair.width - width) / 2; y: 0
        width: 96; height: 84
        pressScale: 0.92
        picture: openArt
        Picture {
            id: openArt
            anchors.fill: parent
            source: "qrc:/qt/qml/Halvex/Social/rewards/art/chest.svg"
            color: "#FFFFFF"
        }
    }
    Button {
        id: closed
        objectName: "chest_open_" + pair.threshold
        x: open.x; y: 0
        width: 96; height: 84
        interactable: false
        picture: closedArt
        Picture {
            id: closedArt
            anchors.fill: parent
            source: "qrc:/qt/qml/Halvex/Social/rewards/art/chest-open.svg"
            color: "#FFFFFF"
        }
    }
    Label {
        x: 0; y: 90
        width: pair.width - 36; height: 32
        text: pair.threshold === "All" ? "Cả tháng" : pair.threshold + " ngày"
        fontSize: Theme.minimumBodySize
        bold: true
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
    }
    Button {
        objectName: "chest_hint_" + pair.threshold
        x: pair.width - 40; y: 88
        width: 36; height: 36
        minimumTouchSize: 72
        pressScale: 0.9
        onTapped: pair.hint(pair.index)
        Plate {
            anchors.fill: parent
            face: Theme.jadeFace
            radius: width / 2
            edge: 2
            shadowDepth: 1
        }
        Label {
            anchors.fill: parent
            text: "?"
            fontSize: 22
            bold: true
            color: Theme.icon
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
