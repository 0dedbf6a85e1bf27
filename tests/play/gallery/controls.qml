import QtQuick
import Halvex.Engine
import Halvex.Ui

// The controls of a settings window and a betting bar: a tab strip, switches
// for sound and music that show their state, and a stake slider that writes
// its amount in Xu, capped at the table's limit.
Item {
    id: page
    width: 1280
    height: 720

    Backdrop { title: "Điều khiển" }

    Item {
        x: 140; y: 90
        width: 1000; height: 500
        Plate {
            anchors.fill: parent
            radius: Theme.windowRadius
            edge: Theme.windowStroke
        }

        Item {
            id: strip
            x: 36; y: 36
            width: 3 * 176 + 2 * Theme.gap; height: 80
            ToggleGroup { id: tabs }
            UIToggleGroup { objectName: "tabs"; toggleGroup: tabs }
            TabToggle { objectName: "tab_day"; x: 0; width: 176; height: 80; group: tabs; isOn: true; text: "Hôm nay" }
            TabToggle { id: week; objectName: "tab_week"; x: 176 + Theme.gap; width: 176; height: 80; group: tabs; text: "Tuần này" }
            TabToggle { id: month; objectName: "tab_month"; x: 2 * (176 + Theme.gap); width: 176; height: 80; group: tabs; text: "Tháng này" }
        }
        Label {
            x: strip.x + strip.width + 32
            anchors.verticalCenter: strip.verticalCenter
            text: week.isOn ? "Xếp hạng tuần này" : month.isOn ? "Xếp hạng tháng này" : "Xếp hạng hôm nay"
            fontSize: Theme.bodySize
            color: Theme.muted
        }

        Column {
            x: 36; y: 160
            spacing: Theme.gap
            Repeater {
                model: [["Âm thanh", true, "sound"], ["Nhạc nền", false, "music"], ["Rung", true, "vibrate"]]
                Item {
                    required property var modelData
                    width: 440; height: 72
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: parent.modelData[0]
                        fontSize: Theme.labelSize
                        bold: true
                        color: Theme.text
                    }
                    Toggle {
                        id: sw
                        objectName: "switch_" + parent.modelData[2]
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 128; height: 60
                        isOn: parent.modelData[1]
                        graphic: lit
                        Plate {
                            anchors.fill: parent
                            face: Theme.well
                            radius: height / 2
                            edge: Theme.hairline + 1
                            shadowDepth: 0
                            hairline: false
                        }
                        Plate {
                            id: lit
                            anchors.fill: parent
                            face: Theme.jadeFace
                            radius: height / 2
                            edge: Theme.hairline + 1
                            shadowDepth: 0
                            gloss: true
                            glossOpacity: 0.5
                            hairline: false
                        }
                        Plate {
                            x: sw.isOn ? sw.width - width - 6 : 6
                            anchors.verticalCenter: parent.verticalCenter
                            width: 48; height: 48
                            face: Theme.goldFace
                            radius: 24
                            edge: Theme.buttonStroke - 1
                            shadowDepth: 2
                            gloss: true
                            hairline: false
                        }
                        Label {
                            x: sw.isOn ? 16 : sw.width - width - 14
                            anchors.verticalCenter: parent.verticalCenter
                            text: sw.isOn ? "Bật" : "Tắt"
                            fontSize: Theme.minimumBodySize
                            bold: true
                            color: sw.isOn ? Theme.text : Theme.muted
                        }
                    }
                }
            }
        }

        Item {
            x: 540; y: 160
            width: 424; height: 240
            Label {
                text: "Mức cược"
                fontSize: Theme.labelSize
                bold: true
                color: Theme.text
            }
            Label {
                id: stake
                objectName: "stake"
                anchors.right: parent.right
                fontSize: Theme.moneySize
                bold: true
                color: Theme.brand
            }
            Slider {
                id: bet
                objectName: "bet"
                y: 60
                width: parent.width; height: 56
                maximum: 10
                value: 2
                UISlider { nameValue: "Xu"; scaleValue: 1000; maxMoneyBet: 8000; sliderValue: stake }
            }
            Label {
                y: 136
                width: parent.width
                text: "Tối đa 8.000 Xu ở bàn này"
                fontSize: Theme.bodySize
                color: Theme.muted
            }
        }
    }

    UIToastView {}
}
