import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Payments

// The safe's withdrawal: the amount, then the code that the phone gets, and
// the button that takes the amount back into the balance.
Item {
    id: panel
    property alias info: parts
    property alias amount: amountField
    property alias codeButton: otpButton
    property alias safeFigure: safeWell.value
    property alias balanceFigure: balanceWell.value
    signal askCode()
    signal withdraw()
    signal quick(string amount)

    InforViewAllObjec {
        id: parts
        labels: [safeWell.value]
        inputs: [amountField, codeField]
    }

    Column {
        id: form
        width: 620
        spacing: 16
        Label {
            width: parent.width; height: 36
            text: "Số Xu rút từ két sắt"
            fontSize: Theme.labelSize
            bold: true
            color: Theme.text
            horizontalAlignment: Text.AlignLeft
        }
        AmountField {
            id: amountField
            objectName: "safe_withdraw_amount"
            width: parent.width
            hint: "Số Xu cần rút"
        }
        QuickAmounts {
            allName: "safe_all"
            onChosen: (amount) => panel.quick(amount)
        }
        Row {
            spacing: 16
            AmountField {
                id: codeField
                objectName: "safe_code"
                width: 360
                characterLimit: 6
                // The code is the player's secret: never shown as typed.
                contentType: InputField.Password
                hint: "Mã OTP"
            }
            ActionButton {
                id: otpButton
                objectName: "safe_otp"
                kind: "jade"
                width: 244; height: Theme.fieldHeight
                text: "Lấy mã OTP"
                onTapped: panel.askCode()
            }
        }
        ActionButton {
            objectName: "safe_withdraw"
            kind: "gold"
            width: parent.width
            text: "Rút về tài khoản"
            onTapped: panel.withdraw()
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
            valueName: "safe_withdraw_balance"
        }
        MoneyWell {
            id: safeWell
            width: parent.width
            caption: "Trong két sắt"
            valueName: "safe_withdraw_safe"
        }
    }
}
