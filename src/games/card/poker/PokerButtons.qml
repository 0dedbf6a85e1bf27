import QtQuick
import Halvex.Ui
import Halvex.Table

// Poker's check: the gold main action between the raise and the fold when
// the player owes nothing, in the place of the call, which then does not
// stand; call, raise and fold are the chip games' own.
Item {
    id: root

    required property IGUIM table
    readonly property Item check: checkButton

    ActionButton {
        id: checkButton
        // It comes and goes with every turn: its plate keeps its art.
        keepsArt: true
        objectName: "POKER_check_btn"
        x: root.width - 218; y: 428 + 80 + 14
        width: 196; height: 80
        implicitWidth: 196
        text: "Xem"
        visible: false
        onTapped: root.table.LIENG_call_btn_click()
    }
}
