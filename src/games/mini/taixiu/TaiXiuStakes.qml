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

    // The stake entry: the toggles, or the amount field.
    readonly property bool fieldShown: game.betsIndex === 0
    Row {
        spacing: 8
        Repeater {
            model: stakes.fieldShown ? 0 : 5
            delegate: Button {
                id: toggle
                required property int index
                objectName: "bets_" + (index + 1)
                width: 80; height: 66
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
        InputField {
            id: amount
            objectName: "taixiu_amount"
            visible: stakes.fieldShown
            width: 432; height: 66
            contentType: InputField.Integer
            characterLimit: 10
            fontSize: Theme.bodySize
            placeholder: amountHint
            onTextChanged: if (visible) stakes.game.SetBetsInput(text)
            Label {
                id: amountHint
                x: 20; anchors.verticalCenter: parent.verticalCenter
                text: "Nhập số xu"; color: Theme.muted; fontSize: Theme.bodySize
            }
        }
        ActionButton {
            objectName: "btAllIn"
            kind: "black"
            width: 100; height: 66
            implicitWidth: 100
            text: "Tất tay"
            interactable: !stakes.game.betsLocked
            onTapped: {
                stakes.chosen = -1
                stakes.game.SetAllIn()
                if (stakes.fieldShown)
                    amount.text = stakes.game.stakeText
            }
        }
        // Switches between the toggles and the amount field.
        Button {
            objectName: "taixiu_bets_switch"
            width: 66; height: 66
            pressScale: 0.95
            Plate {
                anchors.fill: parent
                face: stakes.fieldShown ? Theme.redFace : Theme.blackFace
                radius: 12
                edge: Theme.buttonStroke
                shadowDepth: 2
                gloss: true
                glossOpacity: 0.4
            }
            Label {
                anchors.fill: parent
                text: stakes.fieldShown ? "Mức" : "Nhập"
                fontSize: Theme.labelSize
                bold: true
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
            }
            onTapped: {
                stakes.game.ChangeBets()
                if (stakes.fieldShown)
                    amount.text = stakes.game.stakeText
            }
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
