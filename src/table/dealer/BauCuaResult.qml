import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Table

// A past Bầu Cua throw on the strip: its three dice on a card, the newest edged in gold.
Item {
    id: throwCard
    readonly property string dealerArt: "qrc:/qt/qml/Halvex/Table/dealer/art/"
    width: 104; height: 44
    Rectangle {
        anchors.fill: parent
        radius: 10
        color: "#FFF8E2"
        border.color: die1.opacity < 1 ? "#C9A772" : Theme.brand
        border.width: die1.opacity < 1 ? 1.5 : 3
        opacity: die1.opacity < 1 ? 0.5 : 1
    }
    Row {
        anchors.centerIn: parent
        spacing: 2
        Picture { id: die1; width: 32; height: 32 }
        Picture { id: die2; width: 32; height: 32 }
        Picture { id: die3; width: 32; height: 32 }
    }
    BAUCUA_HistoryItemView {
        image: [die1, die2, die3]
        spriteVis: [throwCard.dealerArt + "pot-deer.svg", throwCard.dealerArt + "pot-gourd.svg", throwCard.dealerArt + "pot-rooster.svg",
                    throwCard.dealerArt + "pot-fish.svg", throwCard.dealerArt + "pot-crab.svg", throwCard.dealerArt + "pot-shrimp.svg"]
    }
}
