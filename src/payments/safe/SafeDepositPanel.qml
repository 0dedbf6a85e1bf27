import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Payments

// The safe's deposit: the amount, quick amounts and the button, beside the
// two balances.
Item {
    id: panel
    property alias info: parts
    property alias amount: amountField
    property alias safeFigure: safeWell.value
    property alias balanceFigure: balanceWell.value
    signal send()
    signal quick(string amount)

    InforViewAllObjec {
        id: parts
        labels: [safeWell.value]
        inputs: [amountField]
    }

    Column {
        id: form
        width: 620
        spacing: 16
        Label {
            width: parent.width; height: 36
            text: "Số Xu gửi vào két sắt"
            fontSize: Theme.labelSize
            bold: true
            color: Theme.text
            horizontalAlignment: Text.AlignLeft
        }
        AmountField {
            id: amountField
            objectName: "safe_send_amount"
            width: parent.width
            hint: "Tối thiểu 10.000 Xu mỗi lần"
        }
        QuickAmounts {
            allName: "safe_send_all"
            onChosen: (amount) => panel.quick(amount)
        }
        ActionButton {
            objectName: "safe_send"
            kind: "gold"
            width: parent.width
            text: "Gửi vào két"
            onTapped: panel.send()
        }
    }
    Column {
        x: form.width + 40
        width: parent.width - x
        spacing: 16
        MoneyWell {
            id: balanceWell
            width: parent.width
            caption: "Số dư"
            valueName: "safe_balance"
        }
        MoneyWell {
            id: safeWell
            width: parent.width
            caption: "Trong két sắt"
            valueName: "safe_amount"
        }
    }
}
