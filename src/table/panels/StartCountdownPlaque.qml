import QtQuick
import Halvex.Engine
import Halvex.Ui

// The last seconds before a deal, on a red plaque in the middle of the felt.
Item {
    id: root
    objectName: "start_countdown"
    width: 640
    height: 96
    visible: false

    property alias text: label

    Plate {
        anchors.fill: parent
        face: Theme.redFace
        radius: 22
        edge: Theme.buttonStroke
        shadowDepth: 4
        gloss: true
        glossOpacity: 0.3
    }
    Label {
        id: label
        objectName: "start_countdown_text"
        anchors.fill: parent
        anchors.leftMargin: 28
        anchors.rightMargin: 28
        fontSize: 34
        minimumFontSize: 24
        fit: true
        bold: true
        color: Theme.goldLeaf[0]
        outlineColor: "#6E0D0E"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
