import QtQuick
import Halvex.Games

// The top players of mini Tài Xỉu by their gains of the day, week and month.
TaiXiuPanel {
    id: board
    title: "Bảng xếp hạng"
    visible: rank.shown
    onClosed: rank.Close()
    function open() { rank.Open() }

    PopupTopUserRank { id: rank; objectName: "taixiu_rank" }

    TaiXiuTabs {
        objectName: "taixiu_rank_tab"
        anchors.horizontalCenter: parent.horizontalCenter
        names: ["Ngày", "Tuần", "Tháng"]
        chosen: rank.tab
        onPicked: (index) => rank.FillDataToUI(index)
    }
    TaiXiuTable {
        objectName: "taixiu_rank_list"
        x: 80; y: 64
        width: parent.width - 160; height: parent.height - 64
        headers: ["Hạng", "Tên", "Số xu"]
        widths: [120, 360, 212]
        rows: rank.rows
    }
}
