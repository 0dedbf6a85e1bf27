import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Payments

// The e-wallet page: the amount, then where to send it (holder, number and
// the transfer's content, each to copy) beside the payment's scan code.
Item {
    id: page
    property alias handler: momo

    HandleMomo {
        id: momo
        dropdownMoneySelector: amount
        accName: page.holder
        accNumber: page.number
        contentTransfer: page.content
        copyAccNumber: copyNumber
        copyContentTransfer: copyContent
        refreshButton: refresh
        loading: spinner
        tryAgainLater: closed
        imageTradeExchange: qr
    }

    component DetailRow: Item {
        id: row
        property alias caption: captionLabel.text
        property alias value: valueLabel
        property string valueName
        width: 640; height: 72
        Plate {
            anchors.fill: parent
            face: Theme.well
            radius: Theme.fieldRadius
            edge: Theme.hairline
            shadowDepth: 0
        }
        Label {
            id: captionLabel
            x: 20; width: 180; height: 36
            anchors.verticalCenter: parent.verticalCenter
            fontSize: Theme.bodySize
            color: Theme.muted
            horizontalAlignment: Text.AlignLeft
        }
        Label {
            id: valueLabel
            objectName: row.valueName
            x: 200; width: parent.width - 300; height: 40
            anchors.verticalCenter: parent.verticalCenter
            fontSize: Theme.labelSize
            bold: true
            fit: true
            color: Theme.text
            horizontalAlignment: Text.AlignLeft
        }
    }

    Column {
        id: details
        spacing: 14
        z: 10
        DropdownListView {
            id: amount
            objectName: "ewallet_amount"
            width: 640
            listParent: page
            z: 10
            options: ["Mệnh giá", "10.000", "20.000", "50.000", "100.000", "200.000", "500.000", "1.000.000"]
        }
        DetailRow { caption: "Chủ tài khoản"; valueName: "ewallet_name"; id: holderRow }
        DetailRow {
            id: numberRow
            caption: "Số tài khoản"
            valueName: "ewallet_number"
            RoundButton {
                id: copyNumber
                objectName: "copy_number"
                x: parent.width - width - 4; anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/qt/qml/Halvex/Ui/art/icon-copy.svg"
            }
        }
        DetailRow {
            id: contentRow
            caption: "Nội dung"
            valueName: "ewallet_content"
            RoundButton {
                id: copyContent
                objectName: "copy_content"
                x: parent.width - width - 4; anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/qt/qml/Halvex/Ui/art/icon-copy.svg"
            }
        }
        Label {
            width: 640; height: 64
            text: "Chuyển đúng số tiền và ghi đúng nội dung để Xu được cộng tự động."
            fontSize: Theme.bodySize
            color: Theme.muted
            wrap: true
            horizontalAlignment: Text.AlignLeft
        }
    }
    readonly property Label holder: holderRow.value
    readonly property Label number: numberRow.value
    readonly property Label content: contentRow.value

    Plate {
        id: qrFrame
        x: 668; y: 0
        width: parent.width - x; height: parent.width - x
        face: Theme.eggshell
        radius: Theme.fieldRadius
        edge: Theme.hairline + 1
        shadowDepth: 2
        DecodedPicture {
            id: qr
            objectName: "ewallet_qr"
            anchors.fill: parent
            anchors.margins: 14
            visible: false
        }
        Picture {
            id: spinner
            anchors.centerIn: parent
            width: 72; height: 72
            source: "qrc:/qt/qml/Halvex/Ui/art/spinner.svg"
            visible: false
            LoadingCircle { rotateSpeed: -400 }
        }
    }
    RoundButton {
        id: refresh
        objectName: "ewallet_refresh"
        x: qrFrame.x + (qrFrame.width - width) / 2; y: qrFrame.height + 12
        source: "qrc:/qt/qml/Halvex/Shell/art/icon-refresh.svg"
    }

    // While the e-wallet is off.
    Item {
        id: closed
        objectName: "ewallet_closed"
        anchors.fill: parent
        visible: false
        z: 50
        MouseArea { anchors.fill: parent }
        Plate {
            anchors.fill: parent
            face: Theme.panel
            radius: Theme.fieldRadius
            edge: Theme.hairline
        }
        Label {
            anchors.centerIn: parent
            width: parent.width - 80; height: 80
            text: "Ví điện tử đang tạm dừng, vui lòng quay lại sau."
            fontSize: Theme.labelSize
            bold: true
            wrap: true
        }
    }
}
