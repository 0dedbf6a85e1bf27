import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell

// A prize card: its code, masked, and its serial, each to copy; "Đồng ý"
// closes it and "Nạp ngay" opens the card top-up filled with it.
Canvas {
    id: root
    objectName: "popup_card_win"
    width: 1280
    height: 720

    PopupShowCardWin {
        root: root
        content: frame.content
        title: heading
        cardCode: codeRow.value
        cardSerial: serialRow.value
        copyCodeCard: codeRow.copy
        copySerialCard: serialRow.copy
        topupButton: topup
    }

    RoomWindow {
        id: frame
        windowName: "card_win_window"
        closeName: "card_win_close"
        title: "Thẻ cào trúng thưởng"
        windowWidth: 760
        windowHeight: 500

        component CardRow: Item {
            id: row
            property alias caption: captionLabel.text
            property alias value: valueLabel
            property alias copy: copyButton
            property string name
            width: 640; height: 80
            Plate {
                anchors.fill: parent
                face: Theme.well
                radius: Theme.fieldRadius
                edge: Theme.hairline
                shadowDepth: 0
            }
            Label {
                id: captionLabel
                x: 22; width: 130; height: 36
                anchors.verticalCenter: parent.verticalCenter
                fontSize: Theme.bodySize
                color: Theme.muted
                horizontalAlignment: Text.AlignLeft
            }
            Label {
                id: valueLabel
                objectName: "card_win_" + row.name
                x: 150; width: parent.width - 240; height: 40
                anchors.verticalCenter: parent.verticalCenter
                fontSize: Theme.labelSize
                bold: true
                fit: true
                horizontalAlignment: Text.AlignLeft
            }
            RoundButton {
                id: copyButton
                objectName: "card_win_copy_" + row.name
                x: parent.width - width - 4; anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/qt/qml/Halvex/Ui/art/icon-copy.svg"
            }
        }

        Label {
            id: heading
            objectName: "card_win_title"
            x: 60; y: 100; width: frame.windowWidth - 120; height: 40
            fontSize: Theme.labelSize
            bold: true
            fit: true
            color: Theme.brand
        }
        Column {
            x: 60; y: 156
            spacing: 14
            CardRow {
                id: codeRow
                caption: "Mã thẻ"
                name: "code"
            }
            CardRow {
                id: serialRow
                caption: "Số seri"
                name: "serial"
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: frame.windowHeight - Theme.buttonHeight - 36
            spacing: 24
            ActionButton {
                id: agree
                objectName: "card_win_agree"
                kind: "black"
                text: "Đồng ý"
                width: 240
                onTapped: frame.content.Hide()
            }
            ActionButton {
                id: topup
                objectName: "card_win_topup"
                kind: "gold"
                text: "Nạp ngay"
                width: 240
            }
        }
    }
}
