pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell
import Halvex.Payments

// The agencies by country: a toggle for each country, the chosen country's
// agencies with their sell and buy, and every currency's rates; a row's
// button opens the trade window over it on its form.
Canvas {
    id: root
    objectName: "popup_agency_country"
    width: 1280
    height: 720
    sortingOrder: 119
    property alias window: frame.content

    RoomWindow {
        id: frame
        windowName: "agency_country_window"
        closeName: "agency_country_close"
        title: "Đại lý theo quốc gia"
        windowWidth: 1100
        windowHeight: 668

        readonly property real inner: windowWidth - 2 * Theme.windowPadding

        PopupPaymentsNew {
            itemAgentCountry: countryToggle
            folderAgentCountry: countries
            toggleGroup: countryGroup
            loadingCountry: countryLoading
            listViewItemAgentCountry: agencyList
            groupTogglHeaderPurChase: [buyHeader, sellHeader]
            popupPurchasePayment: purchase
        }
        ToggleGroup { id: countryGroup; allowSwitchOff: false }
        Component {
            id: countryToggle
            InforViewAllObjec {
                width: 220; height: 64
                labels: [countryName]
                toggles: [tab]
                TabToggle {
                    id: tab
                    anchors.fill: parent
                    text: countryName.text
                }
                Label { id: countryName; visible: false }
            }
        }

        Item {
            id: browse
            anchors.fill: parent
            Row {
                id: countries
                objectName: "agency_countries"
                x: Theme.windowPadding; y: 96
                height: 64
                spacing: 12
            }
            Label {
                id: countryLoading
                x: Theme.windowPadding; y: 96
                width: 300; height: 64
                visible: false
                text: "Đang tải…"
                fontSize: Theme.bodySize
                color: Theme.muted
                horizontalAlignment: Text.AlignLeft
            }

            Plate {
                id: listFrame
                x: Theme.windowPadding; y: 176
                width: frame.inner; height: frame.windowHeight - y - Theme.windowPadding
                face: Theme.well
                radius: Theme.fieldRadius
                edge: Theme.hairline
                shadowDepth: 0
                ScrollView {
                    id: listView
                    x: 8; y: 8
                    width: parent.width - 16; height: parent.height - 16
                    content: VerticalGroup {
                        id: rows
                        objectName: "agency_country_rows"
                        width: listView.width
                        spacing: 4
                    }
                }
            }
        }
        ListViewItem {
            id: agencyList
            folderParent: rows
            isMove: false
            isEffectUI: false
            itemView: Component { AgencyCountryRow { width: listView.width } }
        }

        // The trade: the buy and sell forms of the agency a row chose, in place of the list.
        Item {
            id: tradePanel
            objectName: "agency_purchase_window"
            x: Theme.windowPadding; y: 96
            width: frame.inner; height: frame.windowHeight - y - Theme.windowPadding
            visible: false
            onVisibleChanged: browse.visible = !visible

            PopupPurchasePayment {
                id: purchase
                window: tradePanel
                windowPopupPurchase1: [sellForm, buyForm]
                inforViewAllBuyPayment: buyForm.holder
                inforViewAllSellPayment: sellForm.holder
                sellButton: sellForm.send
            }
            Row {
                spacing: 12
                ToggleGroup { id: headerGroup }
                TabToggle {
                    id: buyHeader
                    objectName: "purchase_tab_buy"
                    width: 200; height: 64
                    group: headerGroup
                    isOn: true
                    text: "Mua"
                    onIsOnChanged: if (isOn) purchase.OpenPopupPurchase(1)
                }
                TabToggle {
                    id: sellHeader
                    objectName: "purchase_tab_sell"
                    width: 200; height: 64
                    group: headerGroup
                    text: "Bán"
                    onIsOnChanged: if (isOn) purchase.OpenPopupPurchase(0)
                }
            }
            ActionButton {
                objectName: "purchase_back"
                kind: "black"
                anchors.right: parent.right
                width: 220; height: 64
                text: "Quay lại"
                onTapped: tradePanel.visible = false
            }
            PurchaseForm {
                id: buyForm
                y: 84
                width: parent.width; height: parent.height - y
                sendText: "Mua Xu"
                onSent: purchase.BuyWinFromAgent(buyForm.send)
            }
            PurchaseForm {
                id: sellForm
                y: 84
                width: parent.width; height: parent.height - y
                visible: false
                selling: true
                sendText: "Bán Xu"
            }
        }
    }
}
