import QtQuick
import Halvex.Ui
import Halvex.Table

// Xì Dách's turn in the table's action column: draw, the gold main action,
// over stand, the black second one; the banker's check, and the cancel that
// leaves the check cover.
Column {
    id: root

    required property IGUIM table
    readonly property Item draw: drawButton
    readonly property Item stand: standButton
    readonly property Item check: checkButton
    readonly property Item cancel: cancelButton

    spacing: 14
    ActionButton {
        id: drawButton
        objectName: "XIDACH_boc_btn"
        width: 196; height: 80
        implicitWidth: 196
        text: "Rút"
        visible: false
        onTapped: root.table.PHOM_bocBtn_Click()
    }
    ActionButton {
        id: checkButton
        objectName: "XIDACH_check_btn"
        kind: "jade"
        width: 196; height: 80
        implicitWidth: 196
        text: "Xét bài"
        visible: false
        onTapped: root.table.ShowStateCheckUserCard()
    }
    ActionButton {
        id: standButton
        objectName: "XIDACH_dan_btn"
        kind: "black"
        width: 196; height: 80
        implicitWidth: 196
        text: "Dằn"
        visible: false
        onTapped: root.table.XiDach_SubmitTurn()
    }
    ActionButton {
        id: cancelButton
        objectName: "XIDACH_cancel_btn"
        kind: "black"
        width: 196; height: 80
        implicitWidth: 196
        text: "Hủy"
        visible: false
        onTapped: root.table.OnXiDach_CancelCheck()
    }
}
