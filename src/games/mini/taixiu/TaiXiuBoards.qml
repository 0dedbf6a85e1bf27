pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui

// A board over the window: the player's own matches, or today's top winners.
Item {
    id: board
    required property string title
    required property var rows
    required property bool history
    visible: false
    // Over the window with its scrim: what lies beneath is not seen.
    readonly property bool covers: true

    MouseArea { anchors.fill: parent }
    Rectangle {
        anchors.fill: parent
        radius: Theme.windowRadius
        color: Theme.scrim
        opacity: Theme.scrimOpacity
    }
    Plate {
        anchors.centerIn: parent
        width: 760; height: 480
        face: Theme.panel
        Label {
            x: 0; y: 18
            width: parent.width; height: 44
            text: board.title
            fontFamily: Theme.displayFont
            fontSize: Theme.headingSize
            bold: true
            color: "#FFD36A"
            horizontalAlignment: Text.AlignHCenter
        }
        RoundButton {
            objectName: board.objectName + "_close"
            x: parent.width - width - 16; y: 12
            source: "qrc:/qt/qml/Halvex/Ui/art/icon-close.svg"
            onTapped: board.visible = false
        }
        Column {
            x: 30; y: 80
            width: parent.width - 60
            spacing: 6
            Repeater {
                model: board.rows
                delegate: Plate {
                    id: row
                    required property var modelData
                    required property int index
                    objectName: (board.history ? "taixiu_history_row_" : "taixiu_top_row_") + index
                    width: parent ? parent.width : 0
                    height: 44
                    visible: index < 8
                    face: Theme.well
                    radius: 10
                    edge: Theme.hairline
                    shadowDepth: 0
                    hairline: false
                    Label {
                        anchors.fill: parent
                        anchors.leftMargin: 16; anchors.rightMargin: 16
                        fontSize: Theme.labelSize
                        color: Theme.text
                        text: board.history
                              ? "#" + row.modelData.id + "   " + row.modelData.time + "   " + (row.modelData.tai ? "Tài" : "Xỉu")
                                + " " + row.modelData.result + "   " + row.modelData.win
                              : row.modelData.index + ".  " + row.modelData.name + "   " + row.modelData.win
                    }
                }
            }
        }
    }
}
