import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Social

// An achievement or a mission: the game's icon, the goal over its progress,
// the gold it pays and, once reached, the claim; else the way to its game.
// Every second row lies on a clear bar.
Item {
    id: row
    objectName: "achie_row"
    width: parent ? parent.width : 900
    height: 104
    property bool clearBar: false
    property alias view: view

    Plate {
        anchors.fill: parent
        visible: !row.clearBar
        face: Theme.panel
        radius: Theme.plateRadius
        edge: Theme.hairline
        shadowDepth: 1
        hairline: false
    }
    Picture {
        id: icon
        x: 12; y: 8
        width: 96; height: 88
        preserveAspect: true
        radius: 12
    }
    Label {
        id: status
        objectName: "achie_desc"
        x: 124; y: 10
        width: row.width - x - 380; height: 40
        fontSize: Theme.labelSize
        minimumFontSize: Theme.minimumBodySize
        fit: true
        bold: true
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
    }
    // The progress: a gold bar in its well, no knob to drag.
    Plate {
        id: progressWell
        x: 124; y: 60
        width: status.width - 110; height: 26
        face: Theme.well
        radius: height / 2
        edge: Theme.hairline
        shadowDepth: 0
        hairline: false
        Slider {
            id: progress
            objectName: "achie_progress"
            x: 4; y: 4
            width: parent.width - 8; height: parent.height - 8
            interactable: false
            minimum: 0
            maximum: 1
            fill: progressFill
            Picture {
                id: progressFill
                anchors.fill: parent
                source: "qrc:/qt/qml/Halvex/Social/rewards/art/bar-fill.svg"
                preserveAspect: false
                fillMethod: Picture.Horizontal
                fillOrigin: Picture.Left
            }
            UISlider { id: progressView; sliderValue: progressCount }
        }
    }
    Label {
        id: progressCount
        objectName: "achie_count"
        x: progressWell.x + progressWell.width + 10; y: 56
        width: 100; height: 34
        fontSize: Theme.minimumBodySize
        bold: true
        color: Theme.muted
        verticalAlignment: Text.AlignVCenter
    }
    Picture {
        id: coin
        x: row.width - 372; anchors.verticalCenter: parent.verticalCenter
        width: 36; height: 36
        source: "qrc:/qt/qml/Halvex/Shell/art/coin.svg"
    }
    Label {
        id: reward
        objectName: "achie_reward"
        x: coin.x + coin.width + 8; anchors.verticalCenter: parent.verticalCenter
        width: 150; height: 40
        fontSize: Theme.labelSize
        minimumFontSize: Theme.minimumBodySize
        fit: true
        bold: true
        color: Theme.brand
        verticalAlignment: Text.AlignVCenter
    }
    ActionButton {
        id: claim
        objectName: "claim_btn"
        x: row.width - width - 16; anchors.verticalCenter: parent.verticalCenter
        width: 160; height: 72
        text: "Nhận"
    }
    ActionButton {
        id: go
        objectName: "go_btn"
        kind: "jade"
        x: claim.x; anchors.verticalCenter: parent.verticalCenter
        width: 160; height: 72
        text: "Chơi"
    }
    AchieItemView {
        id: view
        iconGame: icon
        statusLabel: status
        statusSlider: progressView
        rewardLabel: reward
        rewardImage: coin
        buttonGo: go
        buttonClaim: claim
    }
}
