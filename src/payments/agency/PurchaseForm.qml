import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Payments

// One form of the directory's trade window: the agency (name, address,
// phone), the balance, the fee and the rates, the amount typed and what it
// gives. The selling form adds its rules and the currency it pays in.
Item {
    id: form
    property alias holder: info
    property alias send: sendButton
    property bool selling: false
    property string sendText
    /// The send button was tapped; the selling form's is heard by its owner instead.
    signal sent()

    InforViewAllObjec {
        id: info
        labels: [nick, place, phone, result, balance, fee, rates, currency, rules, receivedCaption]
        inputs: [amount]
    }

    // The captions and their values, row by row.
    Column {
        width: 470
        spacing: 6
        Repeater {
            model: ["Đại lý", "Địa chỉ", "Điện thoại", "Số dư", "Phí"]
            Label {
                required property string modelData
                width: 150; height: 44
                text: modelData
                fontSize: Theme.labelSize
                color: Theme.muted
                horizontalAlignment: Text.AlignLeft
            }
        }
    }
    Column {
        x: 160
        width: 310
        spacing: 6
        Label { id: nick; objectName: "purchase_agency"; width: parent.width; height: 44; fontSize: Theme.labelSize; bold: true; fit: true; color: Theme.text; horizontalAlignment: Text.AlignLeft }
        Label { id: place; width: parent.width; height: 44; fontSize: Theme.bodySize; fit: true; color: Theme.text; horizontalAlignment: Text.AlignLeft }
        Label { id: phone; width: parent.width; height: 44; fontSize: Theme.labelSize; fit: true; color: Theme.text; horizontalAlignment: Text.AlignLeft }
        Label { id: balance; objectName: "purchase_balance"; width: parent.width; height: 44; fontSize: Theme.labelSize; bold: true; color: Theme.goldText[1]; horizontalAlignment: Text.AlignLeft }
        Label { id: fee; objectName: "purchase_fee"; width: parent.width; height: 44; fontSize: Theme.labelSize; fit: true; color: Theme.text; horizontalAlignment: Text.AlignLeft }
    }
    Label {
        id: rates
        objectName: "purchase_rates"
        y: 256; width: 470; height: 44
        fontSize: Theme.bodySize
        fit: true
        color: Theme.muted
        horizontalAlignment: Text.AlignLeft
    }
    Label {
        id: rules
        objectName: "purchase_rules"
        y: 290; width: 470; height: 150
        visible: form.selling
        wrap: true
        fontSize: Theme.minimumBodySize
        color: Theme.muted
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignTop
    }

    Column {
        x: 500
        width: form.width - 500
        spacing: 14
        Row {
            spacing: 12
            AmountField {
                id: amount
                objectName: "purchase_amount"
                width: parent.parent.width - 132
                hint: form.selling ? "Số Xu cần bán" : "Số tiền chuyển"
            }
            Label {
                id: currency
                width: 120; height: Theme.fieldHeight
                fontSize: Theme.labelSize
                bold: true
                fit: true
                color: Theme.muted
                horizontalAlignment: Text.AlignLeft
            }
        }
        Label {
            id: receivedCaption
            width: parent.width; height: 40
            text: "Số Xu nhận được: "
            fontSize: Theme.bodySize
            color: Theme.muted
            horizontalAlignment: Text.AlignLeft
        }
        Item {
            width: parent.width; height: 64
            Plate {
                anchors.fill: parent
                face: Theme.well
                radius: Theme.fieldRadius
                edge: Theme.hairline
                shadowDepth: 0
            }
            Label {
                id: result
                objectName: "purchase_result"
                x: 24; width: parent.width - 48; height: 44
                anchors.verticalCenter: parent.verticalCenter
                fontSize: Theme.labelSize
                bold: true
                fit: true
                color: Theme.goldText[1]
                horizontalAlignment: Text.AlignLeft
            }
        }
        ActionButton {
            id: sendButton
            objectName: "purchase_send"
            kind: "gold"
            width: parent.width
            text: form.sendText
            onTapped: form.sent()
        }
    }
}
