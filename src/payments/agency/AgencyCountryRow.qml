import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Payments

// One agency of a country: its number from 0, nickname, phone, address and
// whether it is online, with its sell and buy.
Item {
    id: row
    height: 76

    InforViewAllObjec {
        id: info
        labels: [number, nick, phone, place, status]
        buttons: [sell, buy]
        images: [background]
    }
    Picture { id: background; anchors.fill: parent }
    Row {
        x: 16; height: parent.height
        spacing: 12
        Label { id: number; width: 40; height: 44; anchors.verticalCenter: parent.verticalCenter; fontSize: Theme.labelSize; color: Theme.muted }
        Label { id: nick; width: 210; height: 44; anchors.verticalCenter: parent.verticalCenter; fontSize: Theme.labelSize; bold: true; fit: true; color: Theme.text; horizontalAlignment: Text.AlignLeft }
        Label { id: phone; width: 160; height: 44; anchors.verticalCenter: parent.verticalCenter; fontSize: Theme.bodySize; fit: true; color: Theme.text; horizontalAlignment: Text.AlignLeft }
        Label { id: place; width: 250; height: 44; anchors.verticalCenter: parent.verticalCenter; fontSize: Theme.minimumBodySize; fit: true; color: Theme.muted; horizontalAlignment: Text.AlignLeft }
        Label { id: status; width: 90; height: 44; anchors.verticalCenter: parent.verticalCenter; fontSize: Theme.bodySize; color: text === "Online" ? Theme.goldText[1] : Theme.muted }
        ActionButton { id: sell; objectName: "country_sell_" + number.text; width: 96; height: 60; anchors.verticalCenter: parent.verticalCenter; text: "Bán" }
        ActionButton { id: buy; objectName: "country_buy_" + number.text; kind: "gold"; width: 96; height: 60; anchors.verticalCenter: parent.verticalCenter; text: "Mua" }
    }
}
