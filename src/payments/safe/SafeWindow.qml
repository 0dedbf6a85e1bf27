import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell
import Halvex.Payments

// The safe: Xu put away from the balance ("Gửi"), taken back with a code sent
// to the phone ("Rút"), and sent to another player ("Chuyển"). Its tabs slide
// the three panels under the window.
Canvas {
    id: root
    objectName: "popup_safe"
    width: 1280
    height: 720
    sortingOrder: 119
    property alias window: frame.content

    RoomWindow {
        id: frame
        windowName: "safe_window"
        closeName: "safe_close"
        title: "Két sắt"
        windowWidth: 1040
        windowHeight: 640

        readonly property real inner: windowWidth - 2 * Theme.windowPadding

        UIViewSendDataToServer {
            id: safe
            popup: frame.content
            moneyLimit: 10000
            colorDisBT: "#808080"
            animaMoveListPoint: slide
            infoWallets: [deposit.info, withdrawal.info]
            moneyWallet: [deposit.safeFigure, withdrawal.safeFigure]
            idMoneyUser: [deposit.balanceFigure, withdrawal.balanceFigure]
            inputFieldSend: deposit.amount
            inputFieldWithdraw: withdrawal.amount
        }

        Row {
            id: header
            x: Theme.windowPadding; y: 96
            spacing: 12
            ToggleGroup { id: tabGroup }
            TabToggle {
                id: sendTab
                objectName: "safe_tab_send"
                width: 220; height: 64
                group: tabGroup
                isOn: true
                text: "Gửi"
                onIsOnChanged: if (isOn && safe.panel !== 0) safe.OpenWallet_Withdraw(0)
            }
            TabToggle {
                id: withdrawTab
                objectName: "safe_tab_withdraw"
                width: 220; height: 64
                group: tabGroup
                text: "Rút"
                onIsOnChanged: if (isOn && safe.panel !== 1) safe.OpenWallet_Withdraw(1)
            }
            TabToggle {
                id: transferTab
                objectName: "safe_tab_transfer"
                width: 220; height: 64
                group: tabGroup
                text: "Chuyển"
                onIsOnChanged: if (isOn && safe.panel !== 2) safe.OpenWallet_Withdraw(2)
            }
        }
        Connections {
            target: safe
            function onPanelChanged() {
                [sendTab, withdrawTab, transferTab][safe.panel].isOn = true
            }
        }

        // The panels side by side; the list animation slides the chosen one in.
        Item {
            id: pages
            x: Theme.windowPadding; y: header.y + header.height + 24
            width: frame.inner; height: frame.windowHeight - y - Theme.windowPadding
            clip: true

            Item {
                id: strip
                width: pages.width * 3; height: pages.height
                AnimaMoveListPoint {
                    id: slide
                    isSmooth: true
                    duradian: 0.25
                    listPointMove: [Qt.point(0, 0), Qt.point(-pages.width, 0), Qt.point(-2 * pages.width, 0)]
                }
                // A panel off to the side is not shown, so that only the chosen one takes taps.
                SafeDepositPanel {
                    id: deposit
                    x: 0
                    width: pages.width; height: pages.height
                    visible: Math.abs(strip.x + x) < pages.width
                    onSend: safe.SendMoneyToWallet()
                    onQuick: (amount) => safe.inputValueSendMoneyToWallet(amount)
                }
                SafeWithdrawPanel {
                    id: withdrawal
                    x: pages.width
                    width: pages.width; height: pages.height
                    visible: Math.abs(strip.x + x) < pages.width
                    onAskCode: safe.GetOTPWallet(withdrawal.codeButton)
                    onWithdraw: safe.WithdrawWalletToGame()
                    onQuick: (amount) => safe.inputvalueWithdrawalMoneyFromWallet(amount)
                }
                TransferPanel {
                    x: 2 * pages.width
                    width: pages.width; height: pages.height
                    visible: Math.abs(strip.x + x) < pages.width
                }
            }
        }
    }
}
