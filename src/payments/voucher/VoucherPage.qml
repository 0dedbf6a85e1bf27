import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Payments

// The voucher exchange: the rate, then how many vouchers and what they cost
// in Xu (shown only: it is the count's price), and the exchange. The rate is
// asked for again each time the tab opens.
Item {
    id: page
    objectName: "voucher_page"
    onVisibleChanged: if (visible) exchange.AddListenerUI()

    Label {
        id: rule
        objectName: "voucher_rule"
        width: parent.width; height: 56
        fontFamily: Theme.displayFont
        fontSize: Theme.headingSize
        minimumFontSize: 26
        fit: true
        bold: true
        color: Theme.goldText[1]
        horizontalAlignment: Text.AlignHCenter
    }
    Label {
        id: minimum
        objectName: "voucher_minimum"
        y: rule.height + 4
        width: parent.width; height: 36
        text: "Số dư tối thiểu còn lại:"
        fontSize: Theme.bodySize
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }
    Column {
        x: (parent.width - 640) / 2; y: 132
        spacing: 20
        Row {
            spacing: 20
            Label {
                width: 220; height: Theme.fieldHeight
                text: "Số voucher"
                fontSize: Theme.labelSize
                color: Theme.muted
                horizontalAlignment: Text.AlignLeft
            }
            AmountField {
                id: count
                objectName: "voucher_count"
                width: 400
                characterLimit: 3
                hint: "Nhập số voucher"
            }
        }
        Row {
            spacing: 20
            Label {
                width: 220; height: Theme.fieldHeight
                text: "Số Xu cần đổi"
                fontSize: Theme.labelSize
                color: Theme.muted
                horizontalAlignment: Text.AlignLeft
            }
            AmountField {
                id: xu
                objectName: "voucher_xu"
                width: 400
                readOnly: true
                textColor: Theme.goldText[1]
            }
        }
        ActionButton {
            id: submit
            objectName: "voucher_exchange"
            x: 220; width: 400; height: Theme.touchTarget
            text: "Đổi voucher"
        }
    }
    ExchangeVoucher {
        id: exchange
        voucherInput: count
        xuInput: xu
        exchangeVoucherBtn: submit
        ruleExchange: rule
        ruleExchange1: minimum
    }
}
