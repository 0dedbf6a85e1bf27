pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui

// A striped table of texts: a header row in gold, then the rows, each a list
// of texts in the columns' widths; an empty table says so.
Item {
    id: table
    required property var headers
    required property var widths
    required property var rows
    /// Names the rows for the drive: the prefix, then the row's index.
    property string rowName: objectName + "_row_"
    property int rowHeight: 38
    property int shownRows: Math.floor((height - rowHeight) / rowHeight)

    Row {
        id: head
        Repeater {
            model: table.headers
            delegate: Label {
                required property string modelData
                required property int index
                width: table.widths[index]; height: table.rowHeight
                text: modelData
                fontSize: Theme.minimumBodySize
                bold: true
                color: "#FFD36A"
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    Column {
        y: table.rowHeight
        Repeater {
            model: table.rows
            delegate: Rectangle {
                id: line
                required property var modelData
                required property int index
                objectName: table.rowName + index
                visible: index < table.shownRows
                width: table.width; height: table.rowHeight
                radius: 6
                color: index % 2 === 0 ? "#2A120C" : "transparent"
                Row {
                    Repeater {
                        model: line.modelData
                        delegate: Label {
                            required property string modelData
                            required property int index
                            width: table.widths[index]; height: table.rowHeight
                            text: modelData
                            fontSize: Theme.minimumBodySize
                            minimumFontSize: 14
                            fit: true
                            color: Theme.text
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                }
            }
        }
    }
    Label {
        objectName: table.objectName + "_empty"
        y: table.rowHeight * 2
        width: table.width; height: 40
        visible: table.rows.length === 0
        text: "Danh sách trống..!!!"
        fontSize: Theme.bodySize
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }
}
