pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Games
import Halvex.Social

// The trend bar: it slides in over the window with a column of points for
// each run of matches on one side, the dots of the last matches in rows of
// 25 below, and both sides' counts.
Item {
    id: bar
    required property EffectManagerTaiXiu effects
    readonly property bool open: effects.barOpen
    visible: open || slide.running
    clip: true
    // Open, it covers the window with its scrim.
    readonly property bool covers: open

    MouseArea { anchors.fill: parent; enabled: bar.open }
    Rectangle {
        anchors.fill: parent
        radius: Theme.windowRadius
        color: Theme.scrim
        opacity: bar.open ? Theme.scrimOpacity : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
    }
    Plate {
        id: panel
        width: 900; height: 540
        y: (bar.height - height) / 2
        x: bar.open ? (bar.width - width) / 2 : -width
        scale: bar.open ? 1 : 0.9
        Behavior on x { NumberAnimation { id: slide; duration: 320; easing.type: Easing.OutCubic } }
        Behavior on scale { NumberAnimation { duration: 320; easing.type: Easing.OutBack } }
        face: Theme.darkLacquer
        radius: Theme.windowRadius
        edge: Theme.windowStroke
        shadowDepth: 6

        // The lobby's list that asks for the trend and hands it to the board.
        HistoryListView {
            id: trendList
            lobbyId: 96
        }
        ManagerHistorySoiCau {
            id: board
            objectName: "taixiu_trend"
            rowCount: 4
        }
        Connections {
            target: bar
            function onOpenChanged() { if (bar.open) trendList.GetHistoryEnema() }
        }

        Label {
            x: 80; y: 14
            width: parent.width - 160; height: 48
            text: "Soi cầu"
            fontFamily: Theme.displayFont
            fontSize: Theme.headingSize
            bold: true
            color: "#FFD36A"
            outlineColor: "#5A2A00"
            horizontalAlignment: Text.AlignHCenter
        }
        RoundButton {
            objectName: "taixiu_trend_close"
            x: parent.width - width - 14; y: 8
            source: "qrc:/qt/qml/Halvex/Ui/art/icon-close.svg"
            onTapped: bar.effects.CloseBarSoiCau()
        }

        // The runs, a column each.
        Rectangle {
            x: 24; y: 72
            width: parent.width - 48; height: 236
            radius: 12
            color: "#1C0A08"
            Row {
                x: 8; y: 6
                spacing: 2
                Repeater {
                    model: board.columns
                    delegate: InforNutXiNgau {
                        id: column
                        required property var modelData
                        required property int index
                        objectName: "taixiu_trend_column_" + index
                        points: modelData
                        Repeater {
                            model: column.points
                            delegate: Rectangle {
                                required property int modelData
                                width: 24; height: 24
                                radius: 12
                                visible: y + height <= 224
                                color: modelData > 10 ? Theme.suitRed : "#F3E4C2"
                                border.color: "#E2AC3C"
                                border.width: 1
                                Text {
                                    anchors.centerIn: parent
                                    text: parent.modelData
                                    font.pixelSize: 13
                                    font.bold: true
                                    color: parent.modelData > 10 ? "#FFFFFF" : "#2A1A10"
                                }
                            }
                        }
                    }
                }
            }
        }

        // The strip: rows of 25, filled from the bottom.
        Column {
            x: 24; y: 320
            spacing: 4
            Repeater {
                model: board.dotRows
                delegate: Row {
                    id: dotRow
                    required property var modelData
                    required property int index
                    objectName: "taixiu_trend_row_" + index
                    spacing: 6
                    height: 34
                    Repeater {
                        model: dotRow.modelData
                        delegate: Rectangle {
                            required property int modelData
                            width: 28; height: 28
                            radius: 14
                            color: modelData > 10 ? Theme.suitRed : "#F3E4C2"
                            border.color: "#E2AC3C"
                            border.width: 1
                        }
                    }
                }
            }
        }
        // The counts, beside the title.
        Row {
            x: 30; y: 22
            spacing: 18
            Repeater {
                model: 2
                delegate: Row {
                    id: count
                    required property int index
                    spacing: 10
                    Rectangle {
                        width: 32; height: 32
                        radius: 16
                        color: count.index === 0 ? Theme.suitRed : "#F3E4C2"
                        border.color: "#E2AC3C"
                    }
                    Label {
                        objectName: count.index === 0 ? "taixiu_trend_tai" : "taixiu_trend_xiu"
                        width: 110; height: 32
                        text: (count.index === 0 ? "Tài" : "Xỉu") + board.textLength[count.index * 2]
                        fontSize: Theme.minimumBodySize
                        bold: true
                        color: Theme.text
                    }
                }
            }
        }
    }
}
