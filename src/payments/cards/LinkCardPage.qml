pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Payments

// The telco card over the game connection: the telcos the portal takes, the
// value, the serial and PIN on the left; on the right the Xu each value
// brings for a telco, or the player's cards so far.
Item {
    id: page
    objectName: "link_page"
    onVisibleChanged: if (visible) manager.GetListCardPayment()

    ToggleGroup { id: cardTelcos }
    ToggleGroup { id: rateTelcos }

    HorizontalGroup {
        id: telcos
        objectName: "link_telcos"
        spacing: 12
        height: 72
        visible: !history.isOn
    }
    ListViewItem {
        id: cardTelcoList
        folderParent: telcos
        isMove: false
        isMutilColor: false
        isEffectUI: false
        itemView: Component { TelcoChip { width: 200; group: cardTelcos } }
    }

    Column {
        id: form
        y: telcos.height + 20
        spacing: 14
        width: 692
        visible: !history.isOn
        DropdownListView {
            id: amount
            objectName: "link_amount"
            width: parent.width
            listParent: page
            z: 10
        }
        DropdownListCard { id: amountOwner; dropdown: amount }
        InputField {
            id: serialField
            objectName: "link_serial"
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
            id: pinField
            objectName: "link_pin"
            width: parent.width; height: Theme.fieldHeight
            padding: 24
            characterLimit: 15
            // The card's PIN is never shown as typed.
            contentType: InputField.Password
            placeholder: pinHint
            Label {
                id: pinHint
                x: 24; anchors.verticalCenter: parent.verticalCenter
                text: "Mã thẻ"; color: Theme.muted; fontSize: Theme.bodySize
            }
        }
        ActionButton {
            id: submit
            objectName: "link_submit"
            kind: "gold"
            text: "Nạp thẻ"
            width: parent.width
            onTapped: manager.SendCardToSever(submit)
        }
    }

    // The right column: the rates of a telco, or the history over the whole page.
    Item {
        id: side
        x: 716; y: 130
        width: parent.width - x; height: parent.height - y
        visible: !history.isOn

        HorizontalGroup {
            id: rateTelcoRow
            objectName: "rate_telcos"
            spacing: 8
            height: 52
        }
        ListViewItem {
            id: rateTelcoList
            folderParent: rateTelcoRow
            isMove: false
            isMutilColor: false
            isEffectUI: false
            itemView: Component { TelcoChip { width: 101; height: 52; group: rateTelcos } }
        }
        Plate {
            id: rateFrame
            y: rateTelcoRow.height + 12
            width: parent.width; height: parent.height - y
            face: Theme.well
            radius: Theme.fieldRadius
            edge: Theme.hairline
            shadowDepth: 0
            ScrollView {
                id: rateView
                x: 8; y: 8
                width: parent.width - 16; height: parent.height - 16
                content: VerticalGroup {
                    id: rates
                    objectName: "link_rates"
                    width: rateView.width
                    spacing: 4
                }
            }
        }
        ListViewItem {
            id: rateList
            folderParent: rates
            itemView: Component { CardRateRow { width: rateView.width } }
        }
    }

    Toggle {
        id: history
        objectName: "link_history"
        x: 716; y: 66
        width: parent.width - x; height: 52
        onIsOnChanged: if (isOn) manager.ListHistoryPayment()
        Plate {
            anchors.fill: parent
            face: history.isOn ? Theme.goldFace : Theme.blackFace
            radius: Theme.buttonRadius
            edge: Theme.hairline + 1
            shadowDepth: 2
            gloss: true
        }
        Label {
            anchors.centerIn: parent
            width: parent.width - 24; height: 36
            text: history.isOn ? "Bảng tỷ giá" : "Lịch sử nạp thẻ"
            horizontalAlignment: Text.AlignHCenter
            fontSize: Theme.bodySize
            bold: true
            color: history.isOn ? Theme.ink : Theme.text
        }
    }

    Plate {
        id: historyFrame
        objectName: "link_history_list"
        // Beside the switch between the card's two ways.
        width: 624; height: parent.height
        visible: history.isOn
        z: 20
        face: Theme.well
        radius: Theme.fieldRadius
        edge: Theme.hairline
        shadowDepth: 0
        MouseArea { anchors.fill: parent }
        ScrollView {
            id: historyView
            x: 8; y: 8
            width: parent.width - 16; height: parent.height - 16
            content: VerticalGroup {
                id: historyRows
                width: historyView.width
                spacing: 6
            }
        }
    }
    ListViewItem {
        id: historyList
        folderParent: historyRows
        itemView: Component { CardHistoryRow { width: historyView.width } }
    }

    ManagerPayment {
        id: manager
        listViewItemMenuCard: cardTelcoList
        listViewItemMenuTyGia: rateTelcoList
        listViewListCashIn: rateList
        listViewHistory: historyList
        dropdownListCard: amountOwner
        inputSeri: serialField
        inputSpin: pinField
    }
}
