import QtQuick
import Halvex.Engine
import Halvex.Ui

// A row of the rate table: a card's value and the Xu it brings.
Item {
    id: row
    width: 320
    height: 52

    Picture {
        id: back
        anchors.fill: parent
        preserveAspect: false
        source: "qrc:/qt/qml/Halvex/Ui/art/widgets/row.svg"
    }
    Label {
        id: value
        x: 20; width: row.width / 2 - 24; height: 36
        anchors.verticalCenter: parent.verticalCenter
        fontSize: Theme.bodySize
        color: Theme.text
        horizontalAlignment: Text.AlignLeft
    }
    Label {
        id: win
        x: row.width / 2; width: row.width / 2 - 20; height: 36
        anchors.verticalCenter: parent.verticalCenter
        fontSize: Theme.bodySize
        bold: true
        color: Theme.brand
        horizontalAlignment: Text.AlignRight
    }
    InforViewAllObjec {
        labels: [value, win]
        images: [back]
    }
}
