import QtQuick
import Halvex.Engine
import Halvex.Ui

// Buttons and small panels as the lobby will use them: the three kinds of
// button and the round ones, a tabbed help popup that scales in and out with
// the back key closing it, and a bottom bar that shows a second after it is
// enabled.
Item {
    id: page
    width: 1280
    height: 720

    Backdrop { title: "Nút và bảng" }

    Row {
        x: Theme.screenMargin + 8; y: 100
        spacing: Theme.gap
        ActionButton { id: help; text: "Hướng dẫn"; kind: "gold"; onTapped: helpPopup.Show(0) }
        ActionButton { id: second; text: "Chơi thử"; kind: "jade" }
        ActionButton { text: "Để sau"; kind: "black" }
        RoundButton { source: "qrc:/qt/qml/Halvex/Ui/art/icon-log.svg" }
        RoundButton { source: "qrc:/qt/qml/Halvex/Ui/art/icon-clear.svg" }
    }
    UIButton { button: help; soundName: "click" }
    UIButton { button: second; soundName: "click" }

    // The help popup: its controller's states scale it in and out.
    Item {
        id: host
        anchors.fill: parent
        z: 10
        state: "Hide"
        states: [
            State { name: "Show"; PropertyChanges { target: sheet; scale: 1; opacity: 1 } },
            State { name: "Hide"; PropertyChanges { target: sheet; scale: 0.6; opacity: 0 } }
        ]
        transitions: Transition { NumberAnimation { properties: "scale,opacity"; duration: 250; easing.type: Easing.OutBack } }
        AnimationController { entryState: "Hide" }
        PopUpBehaviourScript {
            id: helpPopup
            popUp: sheet
            headers: ["Luật chơi", "Cách tính điểm", ""]
            tabs: [rules, scores, unused]
            contents: [rulesText, scoresText, unusedText]
        }
        Item {
            id: sheet
            objectName: "help_popup"
            x: 240; y: 190
            width: 800; height: 400
            Rectangle {
                x: -sheet.x; y: -sheet.y
                width: page.width; height: page.height
                color: Theme.scrim
                opacity: Theme.scrimOpacity
                MouseArea { anchors.fill: parent }
            }
            Plate {
                anchors.fill: parent
                radius: Theme.windowRadius
                edge: Theme.windowStroke
            }
            RoundButton {
                id: close
                objectName: "help_close"
                x: parent.width - width - 18; y: 18
                source: "qrc:/qt/qml/Halvex/Ui/art/icon-close.svg"
                onTapped: helpPopup.Hide()
            }
            UndoEventElement { btnUndo: close }
            ToggleGroup { id: helpTabs }
            Row {
                x: 36; y: 30
                spacing: Theme.gap
                TabToggle { id: rules; width: 230; height: 72; group: helpTabs; isOn: true; onIsOnChanged: if (isOn) helpPopup.CheckContentIsOff() }
                TabToggle { id: scores; width: 230; height: 72; group: helpTabs; onIsOnChanged: if (isOn) helpPopup.CheckContentIsOff() }
                TabToggle { id: unused; width: 230; height: 72; group: helpTabs }
            }
            Label {
                id: rulesText
                x: 36; y: 130; width: parent.width - 72
                wrap: true
                text: "Mỗi người chơi nhận 13 lá. Người có 3 bích đi trước; lượt sau phải chặn bằng bộ mạnh hơn cùng loại."
                fontSize: Theme.bodySize
                color: Theme.text
            }
            Label {
                id: scoresText
                x: 36; y: 130; width: parent.width - 72
                wrap: true
                text: "Hết bài trước thắng ván. Mỗi lá còn lại trên tay người thua tính một điểm; heo thối tính gấp đôi."
                fontSize: Theme.bodySize
                color: Theme.text
            }
            Item { id: unusedText }
        }
    }

    // A bottom bar that shows a second after its panel is enabled.
    Item {
        id: bar
        objectName: "bottom_bar"
        x: 0; y: page.height - 82
        width: page.width; height: 82
        visible: false
        Plate {
            anchors.fill: parent
            face: Theme.panel
            radius: 0
            edge: 2
            shadowDepth: 2
        }
        Label {
            anchors.centerIn: parent
            text: "Chúc bạn chơi vui vẻ"
            fontSize: Theme.labelSize
            bold: true
            color: Theme.muted
        }
    }
    BottomBarController { obj: bar; isShow: true }

    UIToastView {}
}
