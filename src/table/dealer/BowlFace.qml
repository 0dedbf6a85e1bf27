import QtQuick
import Halvex.Engine

// One face under the bowl: a die of the animals, or a Xóc Đĩa coin.
Item {
    id: face
    readonly property string dealerArt: "qrc:/qt/qml/Halvex/Table/dealer/art/"
    property alias picture: facePicture
    property bool coin: false
    width: coin ? 44 : 72
    height: width
    Picture {
        anchors.fill: parent
        anchors.margins: -4
        visible: !face.coin
        source: face.dealerArt + "die-blank.svg"
    }
    Picture {
        id: facePicture
        anchors.centerIn: parent
        width: face.coin ? 44 : 52; height: width
    }
}
