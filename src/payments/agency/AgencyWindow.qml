import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell
import Halvex.Payments

// The agencies: the list of the game connection ("Đại lý"), the portal's
// dealer page ("Danh bạ"), and the two sides of a trade with the agency a
// row chose ("Mua", "Bán"). A marker slides under the chosen tab.
Canvas {
    id: root
    objectName: "popup_agency"
    width: 1280
    height: 720
    sortingOrder: 119
    property alias window: frame.content
    /// The lobby's button holder, given as the window is made: the gift tab's marker and the histories go through it.
    property var buttons
    /// The list's "by country" was tapped.
    signal byCountry()

    RoomWindow {
        id: frame
        windowName: "agency_window"
        closeName: "agency_close"
        title: "Đại lý"
        windowWidth: 1100
        windowHeight: 668

        readonly property real inner: windowWidth - 2 * Theme.windowPadding
        readonly property int tabWidth: 160
        /// A tab turned on shows its page and takes the marker.
        function choose(index, on) {
            if (!on)
                return
            if (tabs.last !== index)
                tabs.TabIndex(index)
            marker.Run(index)
        }

        Item {
            id: header
            x: Theme.windowPadding; y: 96
            width: frame.inner; height: 72
            ToggleGroup { id: tabGroup }
            Row {
                spacing: 12
                TabToggle {
                    id: tab0
                    objectName: "agency_tab_list"
                    width: frame.tabWidth; height: 64
                    group: tabGroup
                    isOn: true
                    text: "Đại lý"
                    onIsOnChanged: frame.choose(0, isOn)
                }
                TabToggle {
                    id: tab1
                    objectName: "agency_tab_web"
                    width: frame.tabWidth; height: 64
                    group: tabGroup
                    isOn: false
                    text: "Danh bạ"
                    onIsOnChanged: frame.choose(1, isOn)
                }
                TabToggle {
                    id: tab2
                    objectName: "agency_tab_buy"
                    width: frame.tabWidth; height: 64
                    group: tabGroup
                    isOn: false
                    text: "Mua"
                    onIsOnChanged: frame.choose(2, isOn)
                }
                TabToggle {
                    id: tab3
                    objectName: "agency_tab_sell"
                    width: frame.tabWidth; height: 64
                    group: tabGroup
                    isOn: false
                    text: "Bán"
                    onIsOnChanged: frame.choose(3, isOn)
                }
                TabToggle {
                    id: tab4
                    objectName: "agency_tab_give"
                    width: frame.tabWidth; height: 64
                    group: tabGroup
                    isOn: false
                    text: "Tặng"
                    onIsOnChanged: {
                        if (!isOn)
                            return
                        if (tabs.last !== 4)
                            tabs.TabIndex(4)
                        root.buttons.OpenTabGiving(marker)
                        trade.ShowGivingDonat()
                    }
                }
                TabToggle {
                    id: tab5
                    objectName: "agency_tab_history"
                    width: frame.tabWidth; height: 64
                    group: tabGroup
                    isOn: false
                    text: "Lịch sử"
                    onIsOnChanged: if (isOn) { frame.choose(5, isOn); history.showBuys() }
                }
            }
            // A row's buy or sell turns the bar too.
            Connections {
                target: tabs
                function onTabsChanged() {
                    const chosen = [tab0, tab1, tab2, tab3, tab4, tab5][tabs.last]
                    if (chosen && !chosen.isOn)
                        chosen.isOn = true
                }
            }
            Item {
                y: 66; width: parent.width; height: 5
                Rectangle {
                    id: markerBar
                    width: frame.tabWidth; height: 5
                    radius: 2.5
                    color: Theme.goldText[1]
                    AnimaMoveListPoint {
                        id: marker
                        isSmooth: true
                        duradian: 0.25
                        listPointMove: [Qt.point(0, 0), Qt.point(frame.tabWidth + 12, 0),
                                        Qt.point(2 * (frame.tabWidth + 12), 0), Qt.point(3 * (frame.tabWidth + 12), 0),
                                        Qt.point(4 * (frame.tabWidth + 12), 0), Qt.point(5 * (frame.tabWidth + 12), 0)]
                    }
                }
            }
        }

        Item {
            id: body
            x: Theme.windowPadding; y: header.y + header.height + 16
            width: frame.inner; height: frame.windowHeight - y - Theme.windowPadding

            // The card of the agency chosen, beside both sides of the trade.
            AgencyCard {
                id: card
                width: 490; height: 336
                visible: tabs.last === 2 || tabs.last === 3
                z: 1
            }
            Item {
                id: pages
                anchors.fill: parent

                AgencyListPage {
                    id: list
                    anchors.fill: parent
                    onByCountry: root.byCountry()
                }
                AgencyWebPage {
                    id: web
                    anchors.fill: parent
                    visible: false
                    transferForm: transferForm.transfer
                }
                AgencyTradePage {
                    id: buyPage
                    objectName: "agency_buy"
                    anchors.fill: parent
                    visible: false
                    title: "Mua Xu từ đại lý"
                    chosen: trade.agentId !== 0
                    numberWin: buySteps.amount
                    numberVND: buySteps.money
                    totalPayment: buySteps.total
                    showInforAgent: buySteps.order
                    steps: [buySteps.form, buySteps.done]
                    AgencyBuySteps {
                        id: buySteps
                        x: 520; y: 192
                        width: parent.width - 520; height: parent.height - 192
                        // The amount is taken once the rates have come.
                        visible: buyPage.chosen && trade.ratesKnown
                        trade: trade
                    }
                }
                AgencyTradePage {
                    id: sellPage
                    objectName: "agency_sell"
                    anchors.fill: parent
                    visible: false
                    title: "Bán Xu cho đại lý"
                    chosen: trade.agentId !== 0
                    numberWin: sellSteps.amount
                    numberVND: sellSteps.money
                    totalPayment: sellSteps.total
                    steps: [sellSteps.form, sellSteps.codeStep, sellSteps.bankStep]
                    AgencySellSteps {
                        id: sellSteps
                        x: 520; y: 192
                        width: parent.width - 520; height: parent.height - 192
                        visible: sellPage.chosen && trade.ratesKnown
                        trade: trade
                    }
                }
                AgencyGivePage {
                    id: give
                    objectName: "agency_give"
                    anchors.fill: parent
                    visible: false
                    trade: trade
                }
                AgencyHistoryPage {
                    id: history
                    objectName: "agency_history"
                    anchors.fill: parent
                    visible: false
                    buttons: root.buttons
                }
            }
            ManagerTab {
                id: tabs
                folderTabs: pages
                autoGetChildTabList: true
            }
            InfoPopupAngcy {
                id: trade
                inforAgentBuyWin: card.lines
                Component.onCompleted: takeTabs([buyPage.side, sellPage.side])
                popup: frame.content
                infoBankSellWin: sellSteps.bank
                inputOTPAgent: sellSteps.code
                notifiSellWin: sellSteps.notice
                infoDonatWin: give.info
                itemViewCashIn: history.buyRow
                folderListViewCashIn: history.buyRows
                itemViewCashOut: history.sellRow
                folderListViewCashOut: history.sellRows
                loading: [history.loading]
            }
            ManagerListView {
                itemView: list.rows
                maxItem: 50
                colorDisable: "#808080"
                loading: list.loading
                popupAgency: trade
                managerTab: tabs
                animaMoveListPoint: marker
            }
        }
        AgencyTransferForm {
            id: transferForm
            x: (frame.windowWidth - width) / 2; y: 40
            width: 760; height: frame.windowHeight - 80
            z: 20
        }
    }
}
