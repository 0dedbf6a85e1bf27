import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Payments

// One pack of the store page: its price, its Xu, its vouchers and its buy button.
IAPView_Item {
    id: pack
    width: 300; height: 390
    description: xu
    buyButonContent: buyButton.caption
    image: coin
    signal buy(string productId)

    Plate {
        anchors.fill: parent
        face: Theme.well
        radius: 24
        edge: Theme.tileStroke
        shadowDepth: 3
    }
    Label {
        id: price
        objectName: "header_text"
        x: 16; y: 22; width: parent.width - 32; height: 44
        fontSize: 34
        minimumFontSize: 26
        fit: true
        bold: true
        color: Theme.goldText[1]
        outlineColor: "#5A2A06"
        horizontalAlignment: Text.AlignHCenter
    }
    Picture {
        id: coin
        anchors.horizontalCenter: parent.horizontalCenter
        y: 76
        width: 96; height: 96
        source: "qrc:/qt/qml/Halvex/Shell/art/coin.svg"
    }
    Label {
        id: xu
        objectName: "Text_XU"
        x: 16; y: 184; width: parent.width - 32; height: 40
        fontSize: 30
        bold: true
        fit: true
        color: Theme.brand
        horizontalAlignment: Text.AlignHCenter
    }
    Item {
        x: (parent.width - width) / 2; y: 236
        width: 264; height: 48
        Picture {
            id: ticket
            objectName: "Voucher_Button"
            width: 80; height: 40
            anchors.verticalCenter: parent.verticalCenter
            preserveAspect: false
        }
        Label {
            objectName: "Text_Voucher"
            x: ticket.width + 10; width: parent.width - x; height: 40
            anchors.verticalCenter: parent.verticalCenter
            fit: true
            fontSize: Theme.labelSize
            bold: true
            color: Theme.text
            horizontalAlignment: Text.AlignLeft
        }
    }
    ActionButton {
        id: buyButton
        objectName: "buy_xu_pack_" + pack.number
        kind: "jade"
        x: 24; y: parent.height - height - 24
        width: parent.width - 48
        text: "Mua"
        onTapped: pack.buy("xu_pack_" + pack.number)
    }
}
