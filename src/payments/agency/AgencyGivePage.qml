import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Payments

// Xu given to another player by his id: the amount and a note, the fee and
// what arrives, then the portal's answer.
Item {
    id: page
    property alias info: info
    property var trade

    InforViewAllObjec {
        id: info
        inputs: [recipient, amount, note]
        labels: [result, fee, arrives]
        objs: [form, done]
    }
    Column {
        id: form
        width: 620
        spacing: 12
        AmountField {
            id: recipient
            objectName: "give_id"
            width: parent.width
            characterLimit: 10
            hint: "ID người nhận"
        }
        AmountField {
            id: amount
            objectName: "give_amount"
            width: parent.width
            hint: "Số Kwat muốn tặng"
        }
        InputField {
            id: note
            objectName: "give_note"
            width: parent.width; height: Theme.fieldHeight
            padding: 24
            characterLimit: 120
            placeholder: noteHint
            Label {
                id: noteHint
                x: 24; anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 48
                text: "Lời nhắn"
                color: Theme.muted; fontSize: Theme.bodySize
                horizontalAlignment: Text.AlignLeft
            }
        }
        ActionButton {
            id: send
            objectName: "give_send"
            width: parent.width
            text: "Tặng"
            onTapped: page.trade.SubmitGivingWinToUser(send)
        }
    }
    Column {
        x: 660
        width: parent.width - x
        spacing: 12
        visible: form.visible
        Label { width: parent.width; height: 40; text: "Phí"; fontSize: Theme.labelSize; color: Theme.muted; horizontalAlignment: Text.AlignLeft }
        Label { id: fee; objectName: "give_fee"; width: parent.width; height: 48; fontSize: Theme.labelSize; bold: true; color: Theme.goldText[1]; horizontalAlignment: Text.AlignLeft }
        Label { width: parent.width; height: 40; text: "Người nhận được"; fontSize: Theme.labelSize; color: Theme.muted; horizontalAlignment: Text.AlignLeft }
        Label { id: arrives; objectName: "give_arrives"; width: parent.width; height: 48; fontSize: Theme.labelSize; bold: true; color: Theme.goldText[1]; horizontalAlignment: Text.AlignLeft }
    }
    Column {
        id: done
        width: 620
        spacing: 14
        visible: false
        Label {
            id: result
            objectName: "give_result"
            width: parent.width; height: 120
            wrap: true
            fontSize: Theme.labelSize
            color: Theme.text
            horizontalAlignment: Text.AlignLeft
        }
        ActionButton {
            objectName: "give_again"
            kind: "jade"
            width: parent.width
            text: "Tặng tiếp"
            onTapped: page.trade.ApplyNoti_GivingToUser()
        }
    }
}
