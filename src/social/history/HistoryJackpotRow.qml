import QtQuick
import Halvex.Social

// A row of a jackpot list: who won a game's jackpot, when, at which bet and
// how much, on the same stripes as the plays.
HistoryCells {
    id: row
    objectName: "history_jackpot_row"
    width: parent ? parent.width : 960
    jackpot: true

    HistoryItemView {
        labels: [row.cell0, row.cell1, row.cell2, row.cell3, row.cell4]
        background: row.bar
    }
}
