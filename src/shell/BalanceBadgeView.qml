import QtQuick
import Halvex.Engine
import Halvex.Core
import Halvex.Shell

// The coin and the balance figure, in the gold frame of the top bar.
Item {
    id: root
    required property Wallet wallet
    implicitWidth: 260
    implicitHeight: 72

    Picture {
        anchors.fill: parent
        source: "qrc:/qt/qml/Halvex/Shell/art/balance-frame.svg"
        preserveAspect: false
    }
    Picture {
        id: coin
        width: 52; height: 52
        anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
        source: "qrc:/qt/qml/Halvex/Shell/art/coin.svg"
    }
    Label {
        id: amount
        objectName: "balance_amount"
        anchors { left: coin.right; leftMargin: 12; right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
        height: 48
        fontSize: 30
        bold: true
        fit: true
        color: "#F3D27A"
        horizontalAlignment: Text.AlignRight
    }
    BalanceBadge {
        wallet: root.wallet
        amount: amount
    }
}
