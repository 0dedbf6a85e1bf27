import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Payments

// The telco-card page: the telcos, the amount, the serial and PIN, the button,
// the card list's picture beside them and the wait that covers the form.
Item {
    id: page
    property alias viettel: viettelButton.picture
    property alias mobi: mobiButton.picture
    property alias vina: vinaButton.picture
    property alias telcoName: chosen
    property alias amounts: amount
    property alias serial: serialField
    property alias code: codeField
    property alias submit: submitButton
    property alias waiting: wait
    property alias rates: ratesPicture
    signal telcoChosen(string telco)

    Row {
        id: telcos
        // Beside the switch between the card's two ways.
        spacing: 12
        TelcoButton {
            id: viettelButton
            objectName: "telco_viettel"
            width: 200
            name: "Viettel"
            picture.source: "qrc:/qt/qml/Halvex/Payments/Payment/viettel_selected.svg"
            onTapped: page.telcoChosen("Viettel")
        }
        TelcoButton {
            id: mobiButton
            objectName: "telco_mobi"
            width: 200
            name: "Mobifone"
            picture.source: "qrc:/qt/qml/Halvex/Payments/Payment/mobi.svg"
            onTapped: page.telcoChosen("Mobifone")
        }
        TelcoButton {
            id: vinaButton
            objectName: "telco_vina"
            width: 200
            name: "Vinaphone"
            picture.source: "qrc:/qt/qml/Halvex/Payments/Payment/vina.svg"
            onTapped: page.telcoChosen("Vinaphone")
        }
    }
    Label {
        id: chosen
        objectName: "card_telco"
        visible: false
        text: "Viettel"
    }

    Column {
        id: form
        y: telcos.height + 20
        spacing: 14
        width: 692
        DropdownListView {
            id: amount
            objectName: "card_amount"
            width: parent.width
            listParent: page
            // Its open list lies over the fields beneath it.
            z: 10
        }
        InputField {
            id: serialField
            objectName: "card_serial"
            width: parent.width; height: Theme.fieldHeight
            padding: 24
            characterLimit: 15
            contentType: InputField.Integer
            placeholder: serialHint
            Label {
                id: serialHint
                x: 24; anchors.verticalCenter: parent.verticalCenter
                text: "Số seri"; color: Theme.muted; fontSize: Theme.bodySize
            }
        }
        InputField {
            id: codeField
            objectName: "card_code"
            width: parent.width; height: Theme.fieldHeight
            padding: 24
            characterLimit: 15
            // The card's PIN is never shown as typed.
            contentType: InputField.Password
            placeholder: codeHint
            Label {
                id: codeHint
                x: 24; anchors.verticalCenter: parent.verticalCenter
                text: "Mã thẻ"; color: Theme.muted; fontSize: Theme.bodySize
            }
        }
        ActionButton {
            id: submitButton
            objectName: "card_submit"
            caption.objectName: "card_submit_text"
            kind: "gold"
            text: "Nạp thẻ"
            width: parent.width
        }
    }
    Plate {
        id: ratesFrame
        // Below the switch between the card's two ways.
        x: 716; y: 66
        width: parent.width - x; height: form.y + form.height - y
        face: Theme.well
        radius: Theme.fieldRadius
        edge: Theme.hairline
        shadowDepth: 0
        DecodedPicture {
            id: ratesPicture
            objectName: "card_rates"
            anchors.fill: parent
            anchors.margins: 16
            visible: false
        }
    }

    // Covers the form while the card is judged.
    Item {
        id: wait
        objectName: "topup_waiting"
        width: parent.width; height: form.y + form.height
        visible: false
        z: 200
        MouseArea { anchors.fill: parent }
        Rectangle {
            anchors.fill: parent
            radius: Theme.fieldRadius
            color: Theme.scrim
            opacity: 0.85
        }
        Picture {
            id: spinner
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height / 2 - 70
            width: 80; height: 80
            source: "qrc:/qt/qml/Halvex/Ui/art/spinner.svg"
            LoadingCircle { rotateSpeed: -400 }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: spinner.y + spinner.height + 20
            width: parent.width - 80; height: 40
            text: "Đang chờ kết quả nạp thẻ..."
            fontSize: Theme.labelSize
            bold: true
        }
    }
}
