import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Social

// One tab of the history window: a header bar over the game's columns and a
// striped list, the own plays (kind 0) or every player's jackpot wins (kind
// 1). Each time the page comes into view it loads again.
Item {
    id: page
    property int kind: 0
    // The shell's tabs follow the game in front; a popup keeps the game it was given.
    property alias followsFront: list.followsFront
    property alias list: list
    property string name

    onVisibleChanged: if (visible) list.Get_Data(true)
    Component.onCompleted: list.SetType(page.kind)

    HistoryCells {
        id: header
        objectName: page.name + "_header"
        width: parent.width
        heading: true
        jackpot: page.kind === 1
        // A jackpot list keeps these; the own plays take the game's columns.
        cell0.text: page.kind === 1 ? "STT" : ""
        cell1.text: page.kind === 1 ? "Tài khoản" : ""
        cell2.text: page.kind === 1 ? "Thời gian" : ""
        cell3.text: page.kind === 1 ? "Mức cược" : ""
        cell4.text: page.kind === 1 ? "Thắng" : ""
    }
    Plate {
        id: well
        y: header.height + 8
        width: parent.width; height: parent.height - y
        face: Theme.well
        radius: Theme.fieldRadius
        edge: Theme.hairline
        shadowDepth: 0
        hairline: false
    }
    ScrollView {
        id: scroll
        objectName: page.name + "_scroll"
        x: well.x + 6; width: well.width - 12
        y: well.y + 6; height: well.height - 12
        vertical: true
        clip: true
        content: VerticalGroup { id: column; width: scroll.width; spacing: 2 }
    }
    HistoryListView {
        id: list
        uiListView: rows
        labels: [header.cell0, header.cell1, header.cell2, header.cell3, header.cell4, header.cell5]
    }
    UIListView {
        id: rows
        scrollRect: scroll
        verticalContent: column
        autoFade: false
        detailView: page.kind === 1 ? jackpotRow : ownRow
    }
    Component { id: ownRow; HistoryRow {} }
    Component { id: jackpotRow; HistoryJackpotRow {} }
}
