pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Games
import Halvex.Social

// The streak event: the longest winning and losing streaks of a day and of
// its month for the date chosen a day at a time, and the rules of each kind.
TaiXiuPanel {
    id: board
    title: "Sự kiện chuỗi thắng thua"
    visible: kpdt.shown
    onClosed: kpdt.Close()
    function open() { kpdt.Open() }

    ManagerEventKPDT { id: kpdt; objectName: "taixiu_event" }

    // The date and its steps.
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12
        RoundButton {
            objectName: "event_prev_day"
            width: 48; height: 48
            source: "qrc:/qt/qml/Halvex/Games/mini/art/taixiu-step.svg"
            rotation: 180
            onTapped: kpdt.DateSelect(1)
        }
        Label {
            objectName: "reportTime"
            width: 180; height: 48
            text: kpdt.reportTime
            fontSize: Theme.bodySize
            bold: true
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
        }
        RoundButton {
            objectName: "event_next_day"
            width: 48; height: 48
            source: "qrc:/qt/qml/Halvex/Games/mini/art/taixiu-step.svg"
            onTapped: kpdt.DateSelect(-1)
        }
    }
    // Tabs: the four boards, then the two rules pages.
    TaiXiuTabs {
        objectName: "event_tab"
        y: 58
        anchors.horizontalCenter: parent.horizontalCenter
        tabWidth: 132
        names: ["Thắng ngày", "Thắng tháng", "Thua ngày", "Thua tháng", "Luật thắng", "Luật thua"]
        chosen: kpdt.board > 0 ? kpdt.board - 1 : 4 + kpdt.rules
        onPicked: (index) => {
            switch (index) {
            case 0: kpdt.GetListTopSeriWinDaily(); break
            case 1: kpdt.GetListTopSeriWinMount(); break
            case 2: kpdt.GetListTopSeriLoseDaily(); break
            case 3: kpdt.GetListTopSeriLoseMount(); break
            case 4: kpdt.GetListTopSeriWinRules(); break
            default: kpdt.GetListTopSeriLoswRules()
            }
        }
    }
    TaiXiuTable {
        objectName: "event_list"
        y: 118
        width: parent.width; height: parent.height - 118
        visible: kpdt.board > 0
        headers: ["Hạng", "Tên", "Chuỗi", "Số xu", "Thưởng", "Trạng thái"]
        widths: [80, 220, 100, 160, 112, 180]
        rows: kpdt.rows
    }
    Label {
        objectName: "event_rules"
        x: 30; y: 130
        width: parent.width - 60; height: parent.height - 140
        visible: kpdt.board === 0
        wrap: true
        fontSize: Theme.bodySize
        color: Theme.text
        text: kpdt.rules === 0
              ? "Chuỗi thắng là số ván Tài Xỉu liền nhau bạn đặt cược và thắng. Một ván hoà hoặc thua khép chuỗi lại.\nBảng ngày xếp chuỗi dài nhất trong ngày, bảng tháng trong cả tháng; chuỗi dài hơn đứng trên, bằng nhau thì số xu thắng nhiều hơn đứng trên."
              : "Chuỗi thua là số ván Tài Xỉu liền nhau bạn đặt cược và thua. Một ván hoà hoặc thắng khép chuỗi lại.\nBảng ngày xếp chuỗi dài nhất trong ngày, bảng tháng trong cả tháng; chuỗi dài hơn đứng trên, bằng nhau thì số xu thua nhiều hơn đứng trên."
    }
}
