pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui

// What each hand pays, in times the level; the royal flush takes the jackpot.
Item {
    id: board
    objectName: "minipoker_paytable"
    readonly property var rows: [
        ["Thùng Phá Sảnh Lớn", "Nổ hũ"], ["Thùng Phá Sảnh", "x1.000"], ["Tứ Quý", "x150"], ["Cù Lũ", "x50"],
        ["Thùng", "x20"], ["Sảnh", "x15"], ["Sám Cô", "x8"], ["Hai Đôi", "x4"], ["Đôi J trở lên", "x2"]]

    MouseArea { anchors.fill: parent; onClicked: board.visible = false }
    Rectangle { anchors.fill: parent; radius: Theme.windowRadius; color: Theme.scrim; opacity: 0.8 }
    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 60
        width: 520; height: 450
        face: Theme.panel
        radius: 24
        edge: Theme.windowStroke
        shadowDepth: 4
        Label {
            x: 0; y: 16
            width: parent.width; height: 44
            text: "Bảng thưởng"
            fontFamily: Theme.displayFont
            fontSize: Theme.titleSize
            bold: true
            color: "#FFD36A"
            horizontalAlignment: Text.AlignHCenter
        }
        Column {
            x: 40; y: 68
            Repeater {
                model: board.rows
                delegate: Item {
                    id: line
                    required property var modelData
                    required property int index
                    width: 440; height: 40
                    Rectangle { anchors.fill: parent; radius: 8; color: "#000000"; opacity: line.index % 2 ? 0 : 0.25 }
                    Label {
                        x: 16; width: 300; height: parent.height
                        text: line.modelData[0]
                        fontSize: Theme.bodySize
                        color: Theme.text
                    }
                    Label {
                        x: 300; width: 124; height: parent.height
                        text: line.modelData[1]
                        fontSize: Theme.bodySize
                        bold: true
                        color: Theme.brand
                        horizontalAlignment: Text.AlignRight
                    }
                }
            }
        }
    }
}
