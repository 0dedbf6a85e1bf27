import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Social
import Halvex.Games

// The player's lottery bets over the panel, newest first: the kind, the
// numbers, the stake and what the draw paid.
Item {
    id: holder
    objectName: "lottery_history_window"
    visible: false
    property alias list: ownList

    TaiXiuPanel {
        objectName: "lottery_history_panel"
        anchors.fill: parent
        title: "Lịch sử cược"
        onClosed: holder.visible = false

        HistoryCells {
            id: header
            objectName: "lottery_history_header"
            width: parent.width
            heading: true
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
            objectName: "lottery_history_scroll"
            x: well.x + 6; width: well.width - 12
            y: well.y + 6; height: well.height - 12
            vertical: true
            clip: true
            content: VerticalGroup { id: column; width: scroll.width; spacing: 2 }
        }
        HistoryListView {
            id: ownList
            lobbyId: 23
            uiListView: rows
            labels: [header.cell0, header.cell1, header.cell2, header.cell3, header.cell4, header.cell5]
        }
        UIListView {
            id: rows
            scrollRect: scroll
            verticalContent: column
            autoFade: false
            detailView: Component { HistoryRow {} }
        }
    }
}
