import QtQuick
import Halvex.Ui
import Halvex.Table

// Liêng's turn: call, the gold main action, over fold, the black second
// one, in the table's action column; the raise stands beside the stake
// slider, whose one to ten stakes it sends.
Item {
    id: root

    required property IGUIM table
    /// Where the raise stands: the right end of the stake slider's panel.
    property point raiseAt: Qt.point(0, 0)
    readonly property Item call: callButton
    readonly property Item raise: raiseButton
    readonly property Item fold: foldButton

    Column {
        id: column
        x: root.width - 218; y: 522
        spacing: 14
        ActionButton {
            id: callButton
            objectName: "LIENG_call_btn"
            width: 196; height: 80
            implicitWidth: 196
            text: "Theo"
            visible: false
            onTapped: root.table.LIENG_call_btn_click()
        }
        ActionButton {
            id: foldButton
            objectName: "LIENG_fold_btn"
            kind: "black"
            width: 196; height: 80
            implicitWidth: 196
            text: "Úp bỏ"
            visible: false
            onTapped: root.table.LIENG_fold_btn_click()
        }
    }
    ActionButton {
        id: raiseButton
        objectName: "LIENG_raise_btn"
        kind: "jade"
        x: root.raiseAt.x; y: root.raiseAt.y
        width: 150; height: 80
        implicitWidth: 150
        text: "Tố"
        visible: false
        onTapped: root.table.LIENG_raise_btn_click()
    }
}
