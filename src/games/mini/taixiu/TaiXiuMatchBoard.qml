pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Games

// One past match: its number, date, dice and sum with the winning side lit,
// and every bet on Tài and on Xỉu with each side's totals; steps to the
// match before and after.
TaiXiuPanel {
    id: board
    readonly property ManagerHistoryMatchTaiXiu manager: matchManager
    title: "Lịch sử phiên"
    visible: matchManager.shown
    onClosed: matchManager.Close()
    readonly property var widths: [84, 124, 72, 80, 60]
    readonly property var headers: ["Giờ", "Tên", "Thắng", "Đặt", "Hoàn"]
    function open() { matchManager.OpenPopup() }

    ManagerHistoryMatchTaiXiu { id: matchManager; objectName: "taixiu_match" }

    // The header: steps, the match and its dice.
    RoundButton {
        objectName: "taixiu_match_prev"
        x: 0; y: 0
        width: 56; height: 56
        source: "qrc:/qt/qml/Halvex/Games/mini/art/taixiu-step.svg"
        rotation: 180
        interactable: board.manager.preEnabled
        opacity: interactable ? 1 : 0.4
        onTapped: board.manager.Pre_MathId()
    }
    RoundButton {
        objectName: "taixiu_match_next"
        x: parent.width - width; y: 0
        width: 56; height: 56
        source: "qrc:/qt/qml/Halvex/Games/mini/art/taixiu-step.svg"
        interactable: board.manager.nextEnabled
        opacity: interactable ? 1 : 0.4
        onTapped: board.manager.Next_MathId()
    }
    Label {
        objectName: "taixiu_match_id"
        x: 70; y: 0
        width: 240; height: 30
        text: "Phiên " + board.manager.matchText
        fontSize: Theme.bodySize
        bold: true
        color: Theme.text
    }
    Label {
        x: 70; y: 30
        width: 240; height: 26
        text: board.manager.date
        fontSize: Theme.minimumBodySize
        color: Theme.muted
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        spacing: 8
        Repeater {
            model: board.manager.faces
            delegate: Picture {
                required property int modelData
                width: 54; height: 54
                source: "qrc:/qt/qml/Halvex/Table/dealer/art/die-" + modelData + ".svg"
            }
        }
        Label {
            objectName: "taixiu_match_sum"
            width: 56; height: 54
            text: board.manager.sumText
            fontFamily: Theme.displayFont
            fontSize: Theme.headingSize
            bold: true
            color: "#FFD36A"
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Repeater {
        model: 2
        delegate: Item {
            id: side
            required property int index
            readonly property bool tai: index === 0
            readonly property bool lit: board.manager.taiLit === tai
            x: tai ? 0 : parent.width / 2 + 6
            y: 66
            width: parent.width / 2 - 6; height: parent.height - 66
            Plate {
                objectName: side.tai ? "taixiu_match_tai" : "taixiu_match_xiu"
                x: 0; y: 0
                width: parent.width; height: 48
                face: side.tai ? Theme.redFace : Theme.jadeFace
                radius: 12
                edge: side.lit ? 3 : Theme.hairline
                shadowDepth: 1
                opacity: side.lit ? 1 : 0.45
                Label {
                    anchors.fill: parent
                    text: side.tai ? "TÀI" : "XỈU"
                    fontFamily: Theme.displayFont
                    fontSize: Theme.bodySize
                    bold: true
                    color: side.lit ? "#FFD36A" : Theme.muted
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            TaiXiuTable {
                objectName: side.tai ? "taixiu_match_tai_list" : "taixiu_match_xiu_list"
                y: 54
                width: parent.width; height: parent.height - 54 - 44
                headers: board.headers
                widths: board.widths
                rows: side.tai ? board.manager.rowsTai : board.manager.rowsXiu
            }
            // The side's totals: won, staked, paid back.
            Rectangle {
                objectName: side.tai ? "taixiu_match_tai_total" : "taixiu_match_xiu_total"
                y: parent.height - 40
                width: parent.width; height: 40
                radius: 8
                color: "#1C0A08"
                border.color: "#E2AC3C"
                border.width: 1
                Row {
                    x: 0
                    Label {
                        width: board.widths[0] + board.widths[1]; height: 40
                        text: "Tổng"
                        fontSize: Theme.minimumBodySize
                        bold: true
                        color: "#FFD36A"
                        horizontalAlignment: Text.AlignHCenter
                    }
                    Repeater {
                        model: side.tai ? board.manager.totalTai : board.manager.totalXiu
                        delegate: Label {
                            required property string modelData
                            required property int index
                            width: board.widths[index + 2]; height: 40
                            text: modelData
                            fontSize: Theme.minimumBodySize
                            bold: true
                            color: Theme.text
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                }
            }
        }
    }
}
