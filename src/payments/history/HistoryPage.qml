import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Payments

// The top-up window's history: a head of column names over the player's
// payments, newest first. It loads afresh each time the tab opens.
Item {
    id: page
    objectName: "history_page"
    onVisibleChanged: if (visible) history.getHistory()

    component HeadCell: Label {
        height: 52
        fontSize: Theme.minimumBodySize
        bold: true
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    Plate {
        id: head
        width: parent.width; height: 52
        face: Theme.well
        radius: Theme.fieldRadius
        edge: Theme.hairline
        shadowDepth: 0
        Row {
            x: 8
            HeadCell { width: 52; text: "STT" }
            HeadCell { width: 186; text: "Thời gian" }
            HeadCell { width: 124; text: "Số tiền" }
            HeadCell { width: 182; text: "Mã thẻ" }
            HeadCell { width: 182; text: "Seri" }
            HeadCell { width: 142; text: "Loại" }
            HeadCell { width: 152; text: "Trạng thái" }
        }
    }
    ScrollView {
        id: scroll
        objectName: "history_scroll"
        y: head.height + 8
        width: parent.width; height: parent.height - y
        vertical: true
        clip: true
        content: VerticalGroup { id: column; width: scroll.width; spacing: 2 }
    }
    Label {
        anchors.centerIn: scroll
        width: parent.width; height: 40
        text: "Chưa có giao dịch nào"
        fontSize: Theme.bodySize
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
        visible: history.rows === 0
    }
    UIListView {
        id: rows
        scrollRect: scroll
        verticalContent: column
        autoFade: false
        detailView: Component { HistoryRow {} }
    }
    ManageHistoryData {
        id: history
        itemView: rows
    }
}
