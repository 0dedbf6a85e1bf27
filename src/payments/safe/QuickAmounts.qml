import QtQuick
import Halvex.Ui

// The amounts a tap puts into the box, and "Tất cả" for all there is.
Row {
    id: quick
    property string allName
    signal chosen(string amount)
    spacing: 12

    component Amount: ActionButton {
        property string amount
        kind: "black"
        width: 140; height: 60
    }
    Amount { amount: "10000"; text: "10.000"; onTapped: quick.chosen(amount) }
    Amount { amount: "20000"; text: "20.000"; onTapped: quick.chosen(amount) }
    Amount { amount: "200000"; text: "200.000"; onTapped: quick.chosen(amount) }
    Amount { objectName: quick.allName; amount: "All"; text: "Tất cả"; onTapped: quick.chosen(amount) }
}
