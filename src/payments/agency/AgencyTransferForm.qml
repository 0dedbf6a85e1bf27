import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Payments

// Xu sent to an agency of the dealer page: its id fixed, the amount and a
// message, what it receives after the fee, and the rules; the transfer is
// confirmed before it goes.
UIAnimation {
    id: form
    objectName: "agency_transfer"
    navigation: UIAnimation.None
    animationIn: UIAnimation.FadeIn
    animationOut: UIAnimation.FadeOut
    visible: false
    property alias transfer: transfer

    MouseArea { anchors.fill: parent }
    Plate {
        anchors.fill: parent
        face: Theme.panel
        radius: Theme.windowRadius
        edge: Theme.windowStroke
    }
    RoundButton {
        objectName: "agency_transfer_close"
        x: form.width - width - 14; y: 14
        source: "qrc:/qt/qml/Halvex/Ui/art/icon-close.svg"
        onTapped: form.Hide()
    }
    Column {
        x: 40; y: 24
        width: form.width - 80
        spacing: 12
        Label {
            id: title
            width: parent.width - 80; height: 48
            fontFamily: Theme.displayFont
            fontSize: Theme.labelSize
            bold: true
            color: Theme.goldText[1]
            horizontalAlignment: Text.AlignLeft
        }
        Label {
            id: note
            width: parent.width; height: 56
            wrap: true
            fontSize: Theme.minimumBodySize
            color: Theme.muted
            horizontalAlignment: Text.AlignLeft
        }
        AmountField {
            id: userId
            objectName: "agency_transfer_id"
            width: parent.width
            contentType: InputField.Standard
        }
        AmountField {
            id: amount
            objectName: "agency_transfer_amount"
            width: parent.width
            hint: "Số Xu cần chuyển"
        }
        InputField {
            id: content
            objectName: "agency_transfer_content"
            width: parent.width; height: Theme.fieldHeight
            padding: 24
            characterLimit: 60
            placeholder: contentHint
            Label {
                id: contentHint
                x: 24; anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 48
                text: "Nội dung chuyển khoản"
                color: Theme.muted; fontSize: Theme.bodySize
                horizontalAlignment: Text.AlignLeft
            }
        }
        Label {
            id: status
            objectName: "agency_transfer_status"
            width: parent.width; height: 40
            fontSize: Theme.minimumBodySize
            fit: true
            color: Theme.text
            horizontalAlignment: Text.AlignLeft
        }
        Row {
            spacing: 16
            Label {
                width: 200; height: Theme.touchTarget
                text: "Số dư"
                fontSize: Theme.labelSize
                color: Theme.muted
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
            }
            Label {
                id: money
                objectName: "agency_transfer_balance"
                width: 200; height: Theme.touchTarget
                fontSize: Theme.moneySize
                bold: true
                color: Theme.brand
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
            }
            ActionButton {
                id: submit
                objectName: "agency_transfer_send"
                width: parent.parent.width - 432; height: Theme.touchTarget
                text: "Chuyển Xu"
                opacity: interactable ? 1 : 0.45
            }
        }
    }
    TopUpTransfer {
        id: transfer
        anim: form
        title: title
        note: note
        status: status
        moneyView: money
        inputFieldUserId: userId
        inputFieldValue: amount
        inputFieldContent: content
        submitButton: submit
        autoFocus: false
    }
}
