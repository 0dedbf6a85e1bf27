import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Payments

// The transfer to another player: his id, checked by name, the amount and
// what it leaves, the rules, and the button, beside the balance.
Item {
    id: panel

    DonateXu {
        checkToggle: check
        idRecepient: idField
        recipientName: name
        totalXuInput: balanceWell.value
        sendDonateValueInput: amountField
        totalXuLeftInput: leftWell.value
        notes: rules
        sendXU: send
    }

    Column {
        id: form
        width: 620
        spacing: 14
        Row {
            spacing: 16
            AmountField {
                id: idField
                objectName: "transfer_id"
                width: 360
                characterLimit: 10
                hint: "ID người nhận"
            }
            Toggle {
                id: check
                objectName: "transfer_check"
                width: 244; height: Theme.fieldHeight
                graphic: tick
                Plate {
                    id: tickBox
                    width: 44; height: 44
                    anchors.verticalCenter: parent.verticalCenter
                    face: Theme.well
                    radius: 10
                    edge: 2
                    shadowDepth: 1
                    hairline: false
                    Picture {
                        id: tick
                        anchors.centerIn: parent
                        width: 36; height: 36
                        source: "qrc:/qt/qml/Halvex/Ui/art/check.svg"
                    }
                }
                Label {
                    anchors.left: tickBox.right; anchors.leftMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Kiểm tra"
                    fontSize: Theme.labelSize
                    color: Theme.text
                }
            }
        }
        Item {
            width: parent.width; height: 56
            Plate {
                anchors.fill: parent
                face: Theme.well
                radius: Theme.fieldRadius
                edge: Theme.hairline
                shadowDepth: 0
            }
            Label {
                id: name
                objectName: "transfer_name"
                x: 24; width: parent.width - 48; height: 40
                anchors.verticalCenter: parent.verticalCenter
                fontSize: Theme.labelSize
                bold: true
                fit: true
                color: Theme.goldText[1]
                horizontalAlignment: Text.AlignLeft
            }
        }
        AmountField {
            id: amountField
            objectName: "transfer_amount"
            width: parent.width
            hint: "Số Xu cần chuyển"
        }
        Label {
            id: rules
            objectName: "transfer_rules"
            width: parent.width; height: 56
            wrap: true
            fontSize: Theme.minimumBodySize
            color: Theme.muted
            horizontalAlignment: Text.AlignLeft
        }
        ActionButton {
            id: send
            objectName: "transfer_send"
            kind: "gold"
            width: parent.width
            text: "Chuyển Xu"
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
            valueName: "transfer_balance"
        }
        MoneyWell {
            id: leftWell
            width: parent.width
            caption: "Còn lại sau khi chuyển"
            valueName: "transfer_left"
        }
    }
}
