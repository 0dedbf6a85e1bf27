pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Payments

// One order of the history: its number, the agency, the Xu, the fee (a sale's
// alone), when, its order number and how it stands.
Picture {
    id: row
    height: 56
    color: row.clear ? "transparent" : "#2A0606"
    property bool sale: false
    /// Every second row of a list lies on a clear background.
    property bool clear: false

    component Cell: Label {
        height: row.height
        fontSize: Theme.minimumBodySize
        minimumFontSize: 14
        fit: true
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
    }
    ItemListviewHistory {
        texts: row.sale ? [number, agency, amount, fee, when, order, state] : [number, agency, amount, when, order, state]
    }
    Row {
        x: 8
        Cell { id: number; width: 48; bold: true; color: Theme.goldText[1] }
        Cell { id: agency; width: 150 }
        Cell { id: amount; width: 120; bold: true; color: Theme.goldText[1] }
        Cell { id: fee; width: 90; visible: row.sale }
        Cell { id: when; width: 170 }
        Cell { id: order; width: 70 }
        Cell { id: state; width: row.width - 16 - (row.sale ? 648 : 558); horizontalAlignment: Text.AlignLeft }
    }
}
