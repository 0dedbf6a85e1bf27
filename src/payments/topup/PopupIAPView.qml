import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell
import Halvex.Payments

// The top-up window: its tabs (the telco card, the store, the e-wallet, the
// cash-out, the history and the voucher exchange) over their pages, and the
// way to the agencies. The tab control hides the store's tab outside review mode; the
// controller shows the store alone when the portal offers no other way.
Canvas {
    id: root
    objectName: "popup_topup"
    width: 1280
    height: 720

    PopupIAP {
        root: root
        content: frame.content
        cardSerial: card.serial
        cardCode: card.code
        controller: controller
    }

    RoomWindow {
        id: frame
        windowName: "topup_window"
        closeName: "topup_close"
        title: "Nạp Xu"
        windowWidth: 1100
        windowHeight: 668

        readonly property real inner: windowWidth - 2 * Theme.windowPadding

        Item {
            id: header
            objectName: "topup_tabs"
            x: Theme.windowPadding; y: 96
            width: frame.inner; height: 64
            ToggleGroup { id: tabGroup }
            Row {
                id: strip
                spacing: 10
                TabToggle {
                    id: cardTab
                    objectName: "tab_card"
                    width: 164; height: 64
                    group: tabGroup
                    isOn: true
                    text: "Thẻ cào"
                }
                TabToggle {
                    id: storeTab
                    objectName: "tab_store"
                    width: 164; height: 64
                    group: tabGroup
                    text: "Cửa hàng"
                }
                TabToggle {
                    id: walletTab
                    objectName: "tab_ewallet"
                    width: 164; height: 64
                    group: tabGroup
                    text: "Ví điện tử"
                }
                TabToggle {
                    id: cashOutTab
                    objectName: "tab_cashout"
                    width: 164; height: 64
                    group: tabGroup
                    text: "Đổi thưởng"
                }
                TabToggle {
                    id: historyTab
                    objectName: "tab_history"
                    width: 164; height: 64
                    group: tabGroup
                    text: "Lịch sử"
                }
                TabToggle {
                    id: voucherTab
                    objectName: "tab_voucher"
                    width: 164; height: 64
                    group: tabGroup
                    text: "Đổi voucher"
                }
                UIToggleGroup { id: tabs; toggleGroup: tabGroup }
            }
            // Xu bought from an agency: the agency window opens through the lobby's agency button.
            ActionButton {
                id: agencyEntry
                objectName: "topup_agency"
                anchors.right: parent.right
                width: 168; height: 64
                kind: "jade"
                text: "Đại lý"
                visible: false
                onTapped: frame.content.Hide()
            }
        }

        UIPopupTabs {
            id: popupTabs
            anim: frame.content
            uiToggleGroup: tabs
        }

        // The pages, in the order of their tabs.
        Item {
            id: pages
            x: Theme.windowPadding; y: header.y + header.height + 20
            width: frame.inner; height: frame.windowHeight - y - Theme.windowPadding

            // The telco card, by the web or over the game connection.
            Item {
                anchors.fill: parent
                CardPage {
                    id: card
                    anchors.fill: parent
                    visible: webWay.isOn
                    onTelcoChosen: (telco) => controller.updateSelectedBranding(telco)
                }
                LinkCardPage {
                    anchors.fill: parent
                    visible: linkWay.isOn
                }
                ToggleGroup { id: cardWays }
                Row {
                    x: 640
                    spacing: 8
                    z: 30
                    TabToggle {
                        id: webWay
                        objectName: "telco_web"
                        width: 190; height: 52
                        group: cardWays
                        isOn: true
                        text: "Nạp thẻ"
                    }
                    TabToggle {
                        id: linkWay
                        objectName: "telco_link"
                        width: 190; height: 52
                        group: cardWays
                        text: "Nạp qua game"
                    }
                }
            }
            StorePage {
                id: store
                anchors.fill: parent
            }
            WalletPage {
                id: wallet
                anchors.fill: parent
            }
            CashOutPage {
                anchors.fill: parent
            }
            HistoryPage {
                anchors.fill: parent
            }
            VoucherPage {
                anchors.fill: parent
            }
        }

        // First, so that the controller's own choice of tab comes after it.
        PopupTopupControl {
            uiTabs: popupTabs
            managerTabs: pages
        }
        ManageUIInteract {
            id: controller
            iapToggle: storeTab
            telcoToggle: cardTab
            momoToggle: walletTab
            sellChipToggle: cashOutTab
            historyToggle: historyTab
            exchangeChipGetVoucher: voucherTab
            agencyButton: agencyEntry
            headerView: header
            selectedTelcoBrand: card.telcoName
            viettel: card.viettel
            mobi: card.mobi
            vina: card.vina
            dropdownValueCard: card.amounts
            inputSeri: card.serial
            inputCode: card.code
            napButton: card.submit
            loading: card.waiting
            imgVoucherExchange: card.rates
            handleMomo: wallet.handler
        }
    }
}
