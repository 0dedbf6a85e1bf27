pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Payments

// The sale's steps beside the agency's card: the Xu to sell and their money,
// then the bank account it is paid to, then the code sent to the phone.
Item {
    id: steps
    property alias amount: kwat
    property alias money: money
    property alias total: total
    property alias bank: bankInfo
    property alias code: codeField
    property alias notice: notice
    property alias form: form
    property alias bankStep: bankStep
    property alias codeStep: codeStep
    property var trade

    component BankField: InputField {
        property alias hint: hintLabel.text
        width: steps.width; height: 64
        padding: 24
        characterLimit: 64
        placeholder: hintLabel
        Label {
            id: hintLabel
            x: 24; anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 48
            color: Theme.muted; fontSize: Theme.bodySize
            horizontalAlignment: Text.AlignLeft
        }
    }

    Column {
        id: form
        width: parent.width
        spacing: 10
        AmountField {
            id: kwat
            objectName: "sell_kwat"
            width: parent.width
            hint: "Số Kwat muốn bán"
        }
        Row {
            spacing: 12
            Label { width: 190; height: 44; text: "Số tiền"; fontSize: Theme.labelSize; color: Theme.muted; horizontalAlignment: Text.AlignLeft }
            Label { id: money; objectName: "sell_money"; width: steps.width - 202; height: 44; fontSize: Theme.labelSize; bold: true; fit: true; color: Theme.text; horizontalAlignment: Text.AlignLeft }
        }
        Row {
            spacing: 12
            Label { width: 190; height: 44; text: "Tổng"; fontSize: Theme.labelSize; color: Theme.muted; horizontalAlignment: Text.AlignLeft }
            Label { id: total; objectName: "sell_total"; width: steps.width - 202; height: 44; fontSize: Theme.labelSize; bold: true; fit: true; color: Theme.goldText[1]; horizontalAlignment: Text.AlignLeft }
        }
        ActionButton {
            objectName: "sell_send"
            width: parent.width
            text: "Bán"
            onTapped: steps.trade.SellWinFromAgent()
        }
    }
    Column {
        id: bankStep
        width: parent.width
        spacing: 8
        visible: false
        InforViewAllObjec {
            id: bankInfo
            inputs: [bankNo, bankHolder, bankName, bankBranch]
        }
        BankField { id: bankNo; objectName: "bank_no"; hint: "Số tài khoản"; contentType: InputField.Integer }
        BankField { id: bankHolder; objectName: "bank_holder"; hint: "Chủ tài khoản" }
        BankField { id: bankName; objectName: "bank_name"; hint: "Ngân hàng" }
        BankField { id: bankBranch; objectName: "bank_branch"; hint: "Chi nhánh" }
        Row {
            spacing: 12
            ActionButton { objectName: "bank_send"; width: (steps.width - 12) / 2; text: "Tiếp tục"; onTapped: steps.trade.SubmitSellToBank() }
            ActionButton { objectName: "bank_cancel"; kind: "black"; width: (steps.width - 12) / 2; text: "Hủy"; onTapped: steps.trade.CancelSellWin() }
        }
    }
    Column {
        id: codeStep
        width: parent.width
        spacing: 6
        visible: false
        // Three lines of the portal's message, so that the buttons end inside the window's frame.
        Label {
            id: notice
            objectName: "sell_notice"
            width: parent.width; height: 96
            wrap: true
            fontSize: Theme.bodySize
            color: Theme.text
            horizontalAlignment: Text.AlignLeft
        }
        AmountField {
            id: codeField
            objectName: "sell_code"
            width: parent.width
            characterLimit: 6
            hint: "Mã OTP"
        }
        Row {
            spacing: 12
            ActionButton { objectName: "sell_code_send"; width: (steps.width - 12) / 2; text: "Xác nhận"; onTapped: steps.trade.SubmitOTPSellWin() }
            ActionButton { objectName: "sell_code_cancel"; kind: "black"; width: (steps.width - 12) / 2; text: "Hủy"; onTapped: steps.trade.CancelSellWin() }
        }
    }
}
