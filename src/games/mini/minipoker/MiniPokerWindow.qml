pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Games

// Mini poker's floating window: a gold-edged lacquer frame with the level's
// jackpot on its plaque, five card reels behind a frame on their middle row,
// the three levels, and the spin and auto-spin buttons.
Item {
    id: root
    objectName: "minipoker_window"
    readonly property bool opaque: true
    readonly property MiniPoker game: game
    width: 860
    height: 530
    visible: opacity > 0
    opacity: game.shown ? 1 : 0
    scale: game.shown ? 1 : 0.92
    Behavior on opacity { NumberAnimation { duration: 200 } }
    Behavior on scale { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }

    MiniPoker {
        id: game
        slotMachine: machine
        jackpotValue: jackpotCount
        effectWin: bigWin
    }
    SlotMachine {
        id: machine
        Component.onCompleted: takeColumns([r0.column, r1.column, r2.column, r3.column, r4.column])
    }
    NumberAddEffect { id: jackpotCount; number: jackpotLabel; type: NumberAddEffect.ToFull }

    // Taps on the window stay in it.
    MouseArea { anchors.fill: parent }

    Plate {
        anchors.fill: parent
        face: Theme.darkLacquer
        radius: Theme.windowRadius
        edge: Theme.windowStroke
        shadowDepth: 6
    }
    Picture {
        anchors.centerIn: parent
        width: 420; height: 420
        source: "qrc:/qt/qml/Halvex/Ui/art/drum.svg"
        opacity: Theme.drumOpacity
    }

    // The title ribbon.
    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -22
        width: 300; height: 60
        face: Theme.redFace
        radius: 14
        edge: Theme.buttonStroke
        gloss: true
        Label {
            anchors.fill: parent
            text: "Mini Poker"
            fontFamily: Theme.displayFont
            fontSize: Theme.titleSize
            bold: true
            color: "#FFD36A"
            outlineColor: "#5A2A00"
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Row {
        x: 24; y: 18
        spacing: 8
        RoundButton {
            objectName: "minipoker_history"
            source: "qrc:/qt/qml/Halvex/Ui/art/icon-log.svg"
            onTapped: game.OpenHistory()
        }
        InfoButton {
            objectName: "minipoker_info"
            onTapped: payTable.visible = true
        }
    }
    RoundButton {
        objectName: "minipoker_close"
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: 18
        source: "qrc:/qt/qml/Halvex/Ui/art/icon-close.svg"
        onTapped: game.Close_Click()
    }

    // The jackpot plaque, and the badge of a multiplied fund.
    Plate {
        id: plaque
        visible: !payTable.visible
        anchors.horizontalCenter: parent.horizontalCenter
        y: 52
        width: 380; height: 64
        face: Theme.blackFace
        radius: 32
        edge: Theme.buttonStroke
        shadowDepth: 2
        Label {
            x: 0; y: 2
            width: parent.width; height: 22
            text: "HŨ"
            fontSize: Theme.minimumBodySize
            bold: true
            color: Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            spacing: 8
            Picture {
                width: 32; height: 32
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/qt/qml/Halvex/Shell/art/coin.svg"
            }
            Label {
                id: jackpotLabel
                objectName: "minipoker_jackpot"
                width: 240; height: 38
                fontFamily: Theme.textFont
                fontSize: Theme.titleSize
                bold: true
                fit: true
                color: Theme.brand
                outlineColor: "#3A1004"
            }
        }
    }
    Plate {
        objectName: "minipoker_xjackpot"
        visible: game.xJackpot > 1 && !payTable.visible
        x: plaque.x + plaque.width - 36; y: plaque.y - 14
        width: 64; height: 36
        face: Theme.redFace
        radius: 18
        edge: 2
        Label {
            anchors.fill: parent
            text: "x" + game.xJackpot
            fontSize: Theme.labelSize
            bold: true
            color: "#FFD36A"
            horizontalAlignment: Text.AlignHCenter
        }
    }

    // The five reels on their bed, the middle row framed in gold.
    Plate {
        id: bed
        visible: !payTable.visible
        anchors.horizontalCenter: parent.horizontalCenter
        y: 124
        width: 5 * 104 + 40; height: 300
        face: Theme.well
        radius: 18
        edge: 3
        shadowDepth: 0
        clip: true
        // The rows above and below the drawn cards show in part.
        Row {
            x: 20; y: -10
            spacing: 28
            CardReel { id: r0; name: "minipoker_reel_0" }
            CardReel { id: r1; name: "minipoker_reel_1" }
            CardReel { id: r2; name: "minipoker_reel_2" }
            CardReel { id: r3; name: "minipoker_reel_3" }
            CardReel { id: r4; name: "minipoker_reel_4" }
        }
        // The rows above and below the drawn cards lie in shade.
        Rectangle { x: 6; y: 6; width: parent.width - 12; height: 84; radius: 12; color: "#000000"; opacity: 0.45 }
        Rectangle { x: 6; y: parent.height - 90; width: parent.width - 12; height: 84; radius: 12; color: "#000000"; opacity: 0.45 }
        Rectangle {
            objectName: "minipoker_middle_row"
            x: 6; y: 96
            width: parent.width - 12; height: 108
            radius: 12
            color: "transparent"
            border.width: 3
            border.color: Theme.goldLeaf[0]
        }
    }

    // The levels, then auto-spin and the spin.
    Row {
        visible: !payTable.visible
        x: 40; y: bed.y + bed.height + 16
        spacing: 10
        Repeater {
            model: [100, 1000, 10000]
            delegate: Button {
                id: level
                required property int modelData
                objectName: "minipoker_bet_" + modelData
                width: 110; height: 66
                pressScale: 0.95
                interactable: !game.spinning
                Plate {
                    anchors.fill: parent
                    face: game.currentBet === level.modelData ? Theme.redFace : Theme.blackFace
                    radius: 12
                    edge: Theme.buttonStroke
                    shadowDepth: 2
                    gloss: true
                    glossOpacity: 0.4
                }
                Label {
                    anchors.fill: parent
                    text: level.modelData.toLocaleString(Qt.locale("vi_VN"), "f", 0)
                    fontSize: Theme.bodySize
                    bold: true
                    color: Theme.text
                    horizontalAlignment: Text.AlignHCenter
                }
                onTapped: game.SetCurrentBet(level.modelData)
            }
        }
    }
    Row {
        visible: !payTable.visible
        anchors.right: parent.right
        anchors.rightMargin: 40
        y: bed.y + bed.height + 16
        spacing: 10
        Button {
            objectName: "minipoker_auto"
            width: 130; height: 66
            pressScale: 0.95
            Plate {
                anchors.fill: parent
                face: game.autoSpin ? Theme.redFace : Theme.blackFace
                radius: 12
                edge: Theme.buttonStroke
                shadowDepth: 2
                gloss: true
                glossOpacity: 0.4
            }
            Label {
                anchors.fill: parent
                text: "Tự quay"
                fontSize: Theme.labelSize
                bold: true
                fit: true
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
            }
            onTapped: game.autoSpin = !game.autoSpin
        }
        ActionButton {
            objectName: "minipoker_spin"
            kind: "gold"
            width: 170; height: 66
            implicitWidth: 170
            text: game.autoSpin ? "Dừng" : "Quay"
            onTapped: game.Spin_Click()
        }
    }

    MiniPokerPayTable {
        id: payTable
        anchors.fill: parent
        visible: false
    }
    SlotBigWin {
        id: bigWin
        objectName: "minipoker_bigwin"
    }
}
