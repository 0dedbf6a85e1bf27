import QtQuick
import Halvex.Social

// A row of a history list, as wide as the list; the list leaves the bar of
// every second row clear, so the rows read as stripes.
HistoryCells {
    id: row
    objectName: "history_row"
    width: parent ? parent.width : 960

    HistoryItemView {
        labels: [row.cell0, row.cell1, row.cell2, row.cell3, row.cell4, row.cell5]
        background: row.bar
    }
}
