pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Games

// The machine's bar: the room, the bet a line (a tap goes up a level), the
// lines, the total and the last win, trial and auto-spin, and the spin with
// its status under it.
Item {
    id: bar
    required property UISlot slot
    readonly property Label betLabel: betField.value
    readonly property Label totalLabel: totalField.value
    readonly property Label winLabel: winField.value
    height: 132

    component Field: Button {
        id: field
        property string title
        property alias value: valueLabel
        property alias valueText: valueLabel.text
        property alias valueColor: valueLabel.color
        width: 150; height: 96
        pressScale: 0.95
        Plate {
            anchors.fill: parent
            face: Theme.well
            radius: 16
            edge: Theme.hairline
            shadowDepth: 1
        }
        Label {
            x: 8; y: 8
            width: parent.width - 16; height: 28
            text: field.title
            fontSize: Theme.minimumBodySize
            color: Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            id: valueLabel
            x: 8; y: 42
            width: parent.width - 16; height: 44
            fontFamily: Theme.textFont
            fontSize: 30
            minimumFontSize: 22
            fit: true
            bold: true
            color: Theme.brand
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Row {
        y: 18
        spacing: 12
        Field {
            objectName: "slot_bet_next"
            id: betField
            title: "Mức cược"
            onTapped: bar.slot.ChangeBetRoom(-1)
        }
        Field {
            objectName: "slot_lines"
            title: "Số dòng"
            valueText: bar.slot.totalLine
            onTapped: bar.slot.OpenLines()
        }
        Field {
            id: totalField
            title: "Tổng cược"
            interactable: false
        }
        Field {
            id: winField
            title: "Thắng"
            interactable: false
        }
        Field {
            objectName: "slot_trial"
            width: 120
            title: "Chế độ"
            valueText: bar.slot.trialText
            valueColor: bar.slot.trial ? "#8FE3FF" : Theme.brand
            onTapped: bar.slot.trial = !bar.slot.trial
        }
        Field {
            objectName: "slot_auto"
            width: 120
            title: "Tự quay"
            valueText: bar.slot.autoText
            onTapped: bar.slot.AutoSpinToggle(!bar.slot.autoSpin)
        }
    }

    Button {
        objectName: "slot_spin"
        x: 944 - bar.x; y: 0
        width: 190; height: 112
        pressScale: 0.95
        // It takes no tap until the spin has been played back.
        interactable: !bar.slot.isSpining
        opacity: bar.slot.isSpining ? 0.7 : 1
        Plate {
            anchors.fill: parent
            face: Theme.goldFace
            radius: 56
            edge: Theme.buttonStroke
            shadowDepth: 3
            gloss: true
            hairlineColor: "#8A5410"
        }
        Label {
            x: 0; y: 16
            width: parent.width; height: 50
            text: "QUAY"
            fontFamily: Theme.displayFont
            fontSize: 40
            bold: true
            color: Theme.goldLabel
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            objectName: "slot_spin_status"
            x: 10; y: 66
            width: parent.width - 20; height: 30
            text: bar.slot.buttonSpinStatusLabel
            fontFamily: Theme.textFont
            fontSize: Theme.minimumBodySize
            bold: true
            fit: true
            color: "#7A2A04"
            horizontalAlignment: Text.AlignHCenter
        }
        onTapped: bar.slot.Spin()
    }
}
