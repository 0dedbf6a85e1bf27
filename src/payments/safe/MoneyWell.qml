import QtQuick
import Halvex.Engine
import Halvex.Ui

// A balance in its well: the caption above, the figure in gold beneath.
Item {
    id: well
    property alias caption: captionLabel.text
    property alias value: figure
    property string valueName
    width: 300; height: 92

    Plate {
        anchors.fill: parent
        face: Theme.well
        radius: Theme.fieldRadius
        edge: Theme.hairline
        shadowDepth: 0
    }
    Label {
        id: captionLabel
        x: 20; y: 10
        width: parent.width - 40; height: 30
        fontSize: Theme.bodySize
        color: Theme.muted
        horizontalAlignment: Text.AlignLeft
    }
    Label {
        id: figure
        objectName: well.valueName
        x: 20; y: 42
        width: parent.width - 40; height: 40
        fontFamily: Theme.textFont
        fontSize: Theme.moneySize
        bold: true
        fit: true
        color: Theme.goldText[1]
        horizontalAlignment: Text.AlignLeft
    }
}
