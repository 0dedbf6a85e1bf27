import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Payments

// The cash-out: the player's name and balance, then the form (the telco, the
// card's value and its cost in Xu, the code sent to his phone). The form is
// dimmed and closed to taps while his account may not cash out.
Item {
    id: page
    objectName: "cashout_page"
    onVisibleChanged: {
        if (!visible)
            return
        manager.LoadInforUserData()
        manager.ListCardCashOutPayment()
    }

    Plate {
        id: who
        width: parent.width; height: 84
        face: Theme.well
        radius: Theme.fieldRadius
        edge: Theme.hairline
        shadowDepth: 0
        Label {
            id: name
            objectName: "cashout_name"
            x: 28; width: parent.width / 2 - 40; height: 40
            anchors.verticalCenter: parent.verticalCenter
            fontSize: Theme.labelSize
            bold: true
            color: Theme.text
            horizontalAlignment: Text.AlignLeft
        }
        Label {
            id: balance
            objectName: "cashout_balance"
            x: parent.width / 2; width: parent.width / 2 - 28; height: 40
            anchors.verticalCenter: parent.verticalCenter
            fontSize: Theme.moneySize
            bold: true
            color: Theme.brand
            horizontalAlignment: Text.AlignRight
        }
    }

    Item {
        id: form
        objectName: "cashout_form"
        y: who.height + 24
        width: parent.width; height: parent.height - y

        Label {
            id: telcoCaption
            width: 220; height: Theme.fieldHeight
            text: "Nhà mạng"
            fontSize: Theme.labelSize
            color: Theme.muted
            horizontalAlignment: Text.AlignLeft
        }
        DropdownListView {
            id: telco
            objectName: "cashout_telco"
            x: 220; width: 380
            listParent: page
            z: 12
        }
        DropdownListCard { id: telcoOwner; dropdown: telco }
        Label {
            y: Theme.fieldHeight + 16
            width: 220; height: Theme.fieldHeight
            text: "Mệnh giá"
            fontSize: Theme.labelSize
            color: Theme.muted
            horizontalAlignment: Text.AlignLeft
        }
        DropdownListView {
            id: value
            objectName: "cashout_amount"
            x: 220; y: Theme.fieldHeight + 16; width: 380
            listParent: page
            z: 11
        }
        DropdownListCard { id: valueOwner; dropdown: value }
        Plate {
            x: 624; y: Theme.fieldHeight + 16
            width: parent.width - x; height: Theme.fieldHeight
            face: Theme.well
            radius: Theme.fieldRadius
            edge: Theme.hairline
            shadowDepth: 0
            Label {
                x: 20; width: 120; height: 36
                anchors.verticalCenter: parent.verticalCenter
                text: "Giá"
                fontSize: Theme.bodySize
                color: Theme.muted
                horizontalAlignment: Text.AlignLeft
            }
            Label {
                id: cost
                objectName: "cashout_cost"
                x: 120; width: parent.width - 140; height: 40
                anchors.verticalCenter: parent.verticalCenter
                fontSize: Theme.moneySize
                bold: true
                color: Theme.brand
                horizontalAlignment: Text.AlignRight
            }
        }
        Label {
            y: 2 * (Theme.fieldHeight + 16)
            width: 220; height: Theme.fieldHeight
            text: "Mã xác thực"
            fontSize: Theme.labelSize
            color: Theme.muted
            horizontalAlignment: Text.AlignLeft
        }
        InputField {
            id: code
            objectName: "cashout_code"
            x: 220; y: 2 * (Theme.fieldHeight + 16)
            width: 380; height: Theme.fieldHeight
            padding: 24
            characterLimit: 6
            // The code is the player's secret: never shown as typed, as at the safe.
            contentType: InputField.Password
            placeholder: codeHint
            Label {
                id: codeHint
                x: 24; anchors.verticalCenter: parent.verticalCenter
                text: "Mã gửi tới điện thoại"; color: Theme.muted; fontSize: Theme.bodySize
            }
        }
        ActionButton {
            id: askCode
            objectName: "cashout_otp"
            x: 624; y: 2 * (Theme.fieldHeight + 16) - 2
            width: parent.width - x
            kind: "jade"
            text: "Lấy mã"
            onTapped: manager.GetOTPCashOut(askCode)
        }
        ActionButton {
            id: submit
            objectName: "cashout_submit"
            x: 220; y: 3 * (Theme.fieldHeight + 16) + 8
            width: parent.width - x
            kind: "gold"
            text: "Đổi thưởng"
            onTapped: manager.Submit(submit)
        }
    }

    ManagerWithDrawPayment {
        id: manager
        txt_usr: name
        txt_Amount: balance
        txt_AmountResult: cost
        inputOTP: code
        dropdownListNetwork: telcoOwner
        dropdownListValueAmount: valueOwner
        canvasGroupCashOut: form
    }
}
