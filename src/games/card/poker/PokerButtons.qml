import QtQuick
import Halvex.Ui
import Halvex.Table

// Poker's check: the gold main action over the fold when the player owes
// nothing, where no call stands; call, raise and fold are the chip games'
// own. At Poker the raise stands left of the action column, under the raise
// slider that it opens.
Item {
    id: root

    required property IGUIM table
    readonly property Item check: checkButton
    readonly property point raiseAt: Qt.point(root.width - 218 - 166, 616)

    ActionButton {
        id: checkButton
        objectName: "POKER_check_btn"
        x: root.width - 218; y: 428
        width: 196; height: 80
        implicitWidth: 196
        text: "Xem"
        visible: false
        onTapped: root.table.LIENG_call_btn_click()
    }
}
