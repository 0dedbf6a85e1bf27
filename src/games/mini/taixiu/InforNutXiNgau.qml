import QtQuick

// One column of the trend board: its cells, a point each, stacked in `parent`.
Item {
    id: node
    /// The points of the column's run.
    required property var points
    default property alias cells: cellParent.data
    readonly property alias cellParent: cellParent
    width: 24
    height: cellParent.height
    Column {
        id: cellParent
        spacing: 2
    }
}
