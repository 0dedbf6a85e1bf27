import QtQuick
import Halvex.Ui
import Halvex.Table

// The arrangement's buttons, in the table's action column: done, swap the
// rows of five, and the take-back, which the table keeps hidden.
Column {
    id: root
    spacing: 14

    required property IGUIM table
    readonly property Item done: doneButton
    readonly property Item takeBack: takeBackButton
    readonly property Item swapChi: swapButton

    ActionButton {
        id: doneButton
        objectName: "MAUBINH_xepxong_btn"
        width: 196; height: 80
        implicitWidth: 196
        text: "Xếp xong"
        visible: false
        onTapped: root.table.MAUBINH_XepXongBtn_Click()
    }
    ActionButton {
        id: swapButton
        objectName: "MAUBINH_swapchi_btn"
        kind: "jade"
        width: 196; height: 80
        implicitWidth: 196
        text: "Đổi chi"
        visible: false
        onTapped: root.table.MAUBINH_DoiChiBtn_Click()
    }
    ActionButton {
        id: takeBackButton
        objectName: "MAUBINH_huyxep_btn"
        kind: "black"
        width: 196; height: 80
        implicitWidth: 196
        text: "Xếp lại"
        visible: false
        onTapped: root.table.MAUBINH_HuyXepBtn_Click()
    }
}
