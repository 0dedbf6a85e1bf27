import QtQuick
import Halvex.Engine
import Halvex.Core
import Halvex.Shell

// The coin, the balance figure and the money's name, in the gold frame of the top bar.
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
        anchors { left: coin.right; leftMargin: 12; verticalCenter: parent.verticalCenter }
        // What the money's name leaves; a long balance shrinks to fit.
        width: root.width - coin.width - 10 - 12 - 8 - unit.contentWidth - 20
        height: 48
        fontSize: 30
        bold: true
        fit: true
        color: "#F3D27A"
        horizontalAlignment: Text.AlignLeft
    }
    Label {
        id: unit
        objectName: "balance_unit"
        // Right of the figure's end, pushed aside while the figure pulses about its middle.
        x: amount.x + amount.width / 2 + (Math.min(amount.contentWidth, amount.width) - amount.width / 2) * amount.scale + 8
        anchors.verticalCenter: parent.verticalCenter
        height: 40
        fontSize: 24
        color: "#D9BF9A"
    }
    BalanceBadge {
        wallet: root.wallet
        amount: amount
        unit: unit
    }
}
