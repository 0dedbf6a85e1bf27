import QtQuick
import Halvex.Ui
import Halvex.Table

// Liêng's turn, in the table's action column: the raise, with the stake
// slider beside it whose one to ten stakes it sends, then call, the gold
// main action, and fold, the black second one. At a Liêng table the slider
// stands by the raise, clear of the hand, which lies higher than at other
// tables.
Item {
    id: root

    required property IGUIM table
    /// The chip games' stake panel, which this table lays beside its raise.
    property Item stakePanel
    /// The table plays Liêng.
    property bool active: false
    readonly property Item call: callButton
    readonly property Item raise: raiseButton
    readonly property Item fold: foldButton

    // Each in its own place, so that none moves up when one above it is hidden: at Poker
    // the check stands in the call's place, above the fold.
    // Each comes and goes with every turn, so its plate keeps its art.
    Item {
        id: column
        x: root.width - 218; y: 428
        width: 196; height: 3 * 80 + 2 * 14
        ActionButton {
            id: raiseButton
            keepsArt: true
            objectName: "LIENG_raise_btn"
            kind: "jade"
            width: 196; height: 80
            implicitWidth: 196
            text: "Tố"
            visible: false
            onTapped: root.table.LIENG_raise_btn_click()
        }
        ActionButton {
            id: callButton
            keepsArt: true
            objectName: "LIENG_call_btn"
            y: 80 + 14
            width: 196; height: 80
            implicitWidth: 196
            text: "Theo"
            visible: false
            onTapped: root.table.LIENG_call_btn_click()
        }
        ActionButton {
            id: foldButton
            keepsArt: true
            objectName: "LIENG_fold_btn"
            y: 2 * (80 + 14)
            kind: "black"
            width: 196; height: 80
            implicitWidth: 196
            text: "Úp bỏ"
            visible: false
            onTapped: root.table.LIENG_fold_btn_click()
        }
    }

    Binding {
        target: root.stakePanel
        property: "width"
        value: 330
        when: root.active && root.stakePanel !== null
    }
    Binding {
        target: root.stakePanel
        property: "x"
        value: root.width - 218 - 14 - 330
        when: root.active && root.stakePanel !== null
    }
    Binding {
        target: root.stakePanel
        property: "y"
        value: 428
        when: root.active && root.stakePanel !== null
    }
}
