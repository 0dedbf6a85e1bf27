import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Payments

// The buy's steps beside the agency's card: the Kwat typed, its money and
// the total with the fee, then the order the portal placed and what to pay.
Item {
    id: steps
    property alias amount: kwat
    property alias money: money
    property alias total: total
    property alias order: order
    property alias form: form
    property alias done: done
    property var trade

    Column {
        id: form
        width: parent.width
        spacing: 10
        AmountField {
            id: kwat
            objectName: "buy_kwat"
            width: parent.width
            hint: "Số Kwat muốn mua"
        }
        Row {
            spacing: 12
            Label { width: 190; height: 44; text: "Số tiền"; fontSize: Theme.labelSize; color: Theme.muted; horizontalAlignment: Text.AlignLeft }
            Label { id: money; objectName: "buy_money"; width: steps.width - 202; height: 44; fontSize: Theme.labelSize; bold: true; fit: true; color: Theme.text; horizontalAlignment: Text.AlignLeft }
        }
        Row {
            spacing: 12
            Label { width: 190; height: 44; text: "Tổng thanh toán"; fontSize: Theme.labelSize; color: Theme.muted; horizontalAlignment: Text.AlignLeft }
            Label { id: total; objectName: "buy_total"; width: steps.width - 202; height: 44; fontSize: Theme.labelSize; bold: true; fit: true; color: Theme.goldText[1]; horizontalAlignment: Text.AlignLeft }
        }
        ActionButton {
            objectName: "buy_send"
            width: parent.width
            text: "Mua"
            onTapped: steps.trade.BuyWinFromAgent()
        }
    }
    Column {
        id: done
        width: parent.width
        spacing: 14
        visible: false
        Label {
            id: order
            objectName: "buy_order"
            width: parent.width; height: 120
            wrap: true
            fontSize: Theme.labelSize
            color: Theme.text
            horizontalAlignment: Text.AlignLeft
        }
        ActionButton {
            objectName: "buy_again"
            kind: "jade"
            width: parent.width
            text: "Mua tiếp"
            onTapped: steps.trade.ApplayBuyWin()
        }
    }
}
