import QtQuick
import Halvex.Engine
import Halvex.Ui

// A row of the look: a lacquer bar with a gold edge, the rank (or its crown
// for the first three), a name and an amount in gold. The list builder tints
// the bar, crowns the row and slides its body in.
Item {
    id: row
    width: 1000
    height: 88

    Picture {
        id: back
        anchors.fill: parent
        preserveAspect: false
        source: "qrc:/qt/qml/Halvex/Ui/art/widgets/row.svg"
    }
    Item {
        id: body
        width: row.width
        height: row.height

        Label {
            id: rank
            objectName: "row_rank"
            x: 20; width: 64
            anchors.verticalCenter: parent.verticalCenter
            visible: !crowns.visible
            fontSize: 30
            bold: true
            color: Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }
        // Hidden, a crown asks for no art: rows past the third never draw one.
        Item {
            id: crowns
            x: 28; width: 48; height: 44
            anchors.verticalCenter: parent.verticalCenter
            visible: false
            Picture { id: gold; width: 48; height: 44; visible: false; source: "qrc:/qt/qml/Halvex/Ui/art/widgets/crown-gold.svg" }
            Picture { id: silver; width: 48; height: 44; visible: false; source: "qrc:/qt/qml/Halvex/Ui/art/widgets/crown-silver.svg" }
            Picture { id: bronze; width: 48; height: 44; visible: false; source: "qrc:/qt/qml/Halvex/Ui/art/widgets/crown-bronze.svg" }
        }
        Label {
            id: name
            objectName: "row_name"
            x: 104
            width: row.width * 0.5
            anchors.verticalCenter: parent.verticalCenter
            fontSize: Theme.labelSize
            bold: true
            color: Theme.text
        }
        Label {
            id: amount
            objectName: "row_amount"
            anchors.right: parent.right
            anchors.rightMargin: 28
            anchors.verticalCenter: parent.verticalCenter
            fontSize: Theme.moneySize
            bold: true
            color: Theme.brand
            horizontalAlignment: Text.AlignRight
        }
    }
    InforViewAllObjec {
        labels: [rank, name, amount]
        images: [back]
        objs: [gold, silver, bronze, crowns]
        contents: body
    }
}
