pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Games

// The stake a tap on a side adds: five toggles and all-in, then the cancel
// of the pending bet and its confirmation.
Item {
    id: stakes
    required property MiniTaiXiu game
    property int chosen: 0
    readonly property var values: [1000, 10000, 50000, 100000, 500000]
    readonly property var names: ["1K", "10K", "50K", "100K", "500K"]
    height: 70
    Component.onCompleted: game.SetCurrentBet(values[0])

    Row {
        spacing: 10
        Repeater {
            model: 5
            delegate: Button {
                id: toggle
                required property int index
                objectName: "bets_" + (index + 1)
                width: 86; height: 66
                pressScale: 0.95
                interactable: !stakes.game.betsLocked
                Plate {
                    anchors.fill: parent
                    face: stakes.chosen === toggle.index ? Theme.redFace : Theme.blackFace
                    radius: 12
                    edge: Theme.buttonStroke
                    shadowDepth: 2
                    gloss: true
                    glossOpacity: 0.4
                }
                Label {
                    anchors.fill: parent
                    text: stakes.names[toggle.index]
                    fontFamily: Theme.textFont
                    fontSize: Theme.bodySize
                    bold: true
                    color: Theme.text
                    horizontalAlignment: Text.AlignHCenter
                }
                onTapped: { stakes.chosen = toggle.index; stakes.game.SetCurrentBet(stakes.values[toggle.index]) }
            }
        }
        ActionButton {
            objectName: "btAllIn"
            kind: "black"
            width: 110; height: 66
            implicitWidth: 110
            text: "Tất tay"
            interactable: !stakes.game.betsLocked
            onTapped: { stakes.chosen = -1; stakes.game.SetAllIn() }
        }
    }
    Row {
        anchors.right: parent.right
        spacing: 10
        ActionButton {
            objectName: "btCancel"
            kind: "black"
            width: 104; height: 66
            implicitWidth: 104
            text: "Huỷ"
            interactable: !stakes.game.betsLocked
            onTapped: stakes.game.ClearBet()
        }
        ActionButton {
            objectName: "btSubmitBets"
            kind: "gold"
            width: 160; height: 66
            implicitWidth: 160
            text: "Đồng ý"
            interactable: !stakes.game.betsLocked && !stakes.game.submitLocked
            onTapped: stakes.game.SubmitBets()
        }
    }
}
