pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Games

// The draw's results of the day in view: the special, the first and the
// seconds, the endings of every prize; the day before and after beside it.
Item {
    id: page
    required property GameNumberController game

    Row {
        id: days
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16
        ActionButton {
            objectName: "lottery_prev"
            kind: "black"
            width: 220; height: 56
            implicitWidth: 220
            text: "‹ " + page.game.txtPreDay
            visible: page.game.btnPreResult
            onTapped: page.game.ShowPrevDayResult()
        }
        Label {
            objectName: "lottery_day"
            width: 260; height: 56
            text: page.game.txtCurResult
            fontSize: Theme.headingSize
            bold: true
            color: "#FFD36A"
            outlineColor: "#5A2A00"
            horizontalAlignment: Text.AlignHCenter
        }
        ActionButton {
            objectName: "lottery_next"
            kind: "black"
            width: 220; height: 56
            implicitWidth: 220
            text: page.game.txtNextDay + " ›"
            visible: page.game.btnNextResult
            onTapped: page.game.ShowNextDayResult()
        }
    }

    Plate {
        id: sheet
        y: 72
        width: parent.width; height: 380
        face: Theme.well
        radius: Theme.fieldRadius
        edge: Theme.hairline
        shadowDepth: 0
        hairline: false

        Column {
            x: 24; y: 18
            width: parent.width - 48
            spacing: 10
            visible: page.game.objResult
            Repeater {
                model: [{ title: "Giải đặc biệt", size: 44 }, { title: "Giải nhất, giải nhì", size: 30 },
                        { title: "Hai số cuối các giải", size: 24 }]
                delegate: Item {
                    id: line
                    required property var modelData
                    required property int index
                    width: parent.width
                    height: index === 2 ? 150 : 70
                    Label {
                        width: 220; height: 40
                        verticalAlignment: Text.AlignTop
                        text: line.modelData.title
                        fontSize: Theme.minimumBodySize
                        bold: true
                        color: Theme.goldText[1]
                    }
                    Label {
                        objectName: "lottery_result_" + (line.index + 1)
                        x: 230
                        width: parent.width - x; height: parent.height
                        text: page.game.lstTxtResult[line.index] ?? ""
                        verticalAlignment: Text.AlignTop
                        wrap: true
                        fontSize: line.modelData.size
                        bold: line.index === 0
                        color: line.index === 0 ? "#FF5A4A" : Theme.text
                    }
                }
            }
        }
        Label {
            objectName: "lottery_none"
            anchors.fill: parent
            visible: !page.game.objResult
            text: "Chưa có kết quả xổ số của ngày này"
            fontSize: Theme.bodySize
            color: Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }
    }

    ActionButton {
        objectName: "lottery_to_bets"
        anchors.horizontalCenter: parent.horizontalCenter
        y: sheet.y + sheet.height + 20
        width: 296; height: 60
        implicitWidth: 296
        text: "Đặt cược"
        onTapped: page.game.ShowBetNumberKind()
    }
}
