import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Payments

// An agency of the list: its nickname and name, phone and whether it is
// online, its address and messengers, its page, and the buy and sell buttons
// (greyed where it does not trade). The ground stays clear.
Item {
    id: row
    width: parent ? parent.width : 1036
    height: 104

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: "transparent"
        border.color: "#40FFE9A8"
        border.width: 1
    }
    component Cell: Label {
        fontSize: Theme.minimumBodySize
        minimumFontSize: 16
        fit: true
        color: Theme.text
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }
    Cell { id: nickNamePart; x: 16; y: 8; width: 230; height: 42; fontSize: Theme.bodySize; bold: true; color: Theme.goldText[1] }
    Cell { id: namePart; x: 16; y: 54; width: 230; height: 40; color: Theme.muted }
    Cell { id: phonePart; x: 256; y: 8; width: 170; height: 42 }
    Cell {
        id: statusPart
        x: 256; y: 54; width: 170; height: 40
        bold: true
        color: text === "Onl" ? "#7BE07B" : Theme.muted
    }
    Cell { id: addressPart; x: 436; y: 8; width: 300; height: 42 }
    Cell {
        x: 436; y: 54; width: 300; height: 40
        color: Theme.muted
        text: "Zalo: " + view.zalo + "   Skype: " + view.skype
    }
    ActionButton {
        id: pagePart
        objectName: "agency_page_" + view.agentId
        x: 744; anchors.verticalCenter: parent.verticalCenter
        width: 92; height: Theme.touchTarget
        text: "Trang"
        visible: view.hasPage
    }
    ActionButton {
        id: buyPart
        objectName: "agency_buy_" + view.agentId
        x: 844; anchors.verticalCenter: parent.verticalCenter
        width: 88; height: Theme.touchTarget
        kind: "gold"
        text: "Mua"
        opacity: interactable ? 1 : 0.45
    }
    ActionButton {
        id: sellPart
        objectName: "agency_sell_" + view.agentId
        x: 940; anchors.verticalCenter: parent.verticalCenter
        width: 88; height: Theme.touchTarget
        text: "Bán"
        opacity: interactable ? 1 : 0.45
    }
    ItemAgentList {
        id: view
        name: namePart
        nickName: nickNamePart
        numberPhone: phonePart
        addRess: addressPart
        status: statusPart
        facebook: pagePart
        btBuyWin: buyPart
        btSellWin: sellPart
    }
}
