import QtQuick
import Halvex.Engine
import Halvex.Table

// A past Xóc Đĩa result on the strip: its four coins, the reds first.
Item {
    id: result
    readonly property string dealerArt: "qrc:/qt/qml/Halvex/Table/dealer/art/"
    width: 52; height: 54
    Picture { id: coins; anchors.fill: parent }
    XOCDIA_HistoryItemView {
        image: coins
        spriteVis: [result.dealerArt + "coins-0.svg", result.dealerArt + "coins-1.svg", result.dealerArt + "coins-2.svg",
                    result.dealerArt + "coins-3.svg", result.dealerArt + "coins-4.svg"]
    }
}
