pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Games

// Trên Dưới's floating window: the jackpot plaque, the card reel between
// what a higher and a lower guess pay, the pending win and the countdown,
// the aces of the game and the cards drawn so far, the lucky multiples, the
// stakes, and the start and collect buttons.
Item {
    id: root
    objectName: "trenduoi_window"
    readonly property bool opaque: true
    readonly property MiniTrenDuoi game: game
    width: 860
    height: 560
    visible: opacity > 0
    opacity: game.shown ? 1 : 0
    scale: game.shown ? 1 : 0.92
    Behavior on opacity { NumberAnimation { duration: 200 } }
    Behavior on scale { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }

    MiniTrenDuoi {
        id: game
        slotMachine: machine
        jackpotValue: jackpotCount
        effect_Jackpot: bigWin
        aceSlots: 3
    }
    SlotMachine {
        id: machine
        Component.onCompleted: takeColumns([reel.column])
    }
    NumberAddEffect { id: jackpotCount; number: jackpotLabel; type: NumberAddEffect.ToFull }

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
            text: "Trên Dưới"
            fontFamily: Theme.displayFont
            fontSize: Theme.titleSize
            bold: true
            color: "#FFD36A"
            outlineColor: "#5A2A00"
            horizontalAlignment: Text.AlignHCenter
        }
    }
    RoundButton {
        objectName: "trenduoi_history"
        x: 24; y: 18
        source: "qrc:/qt/qml/Halvex/Ui/art/icon-log.svg"
        onTapped: game.OpenHistory()
    }
    RoundButton {
        objectName: "trenduoi_close"
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: 18
        source: "qrc:/qt/qml/Halvex/Ui/art/icon-close.svg"
        onTapped: game.Close_Click()
    }

    // The jackpot plaque.
    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 52
        width: 360; height: 56
        face: Theme.blackFace
        radius: 28
        edge: Theme.buttonStroke
        shadowDepth: 2
        Row {
            anchors.centerIn: parent
            spacing: 8
            Label {
                width: 44; height: 40
                text: "HŨ"
                fontSize: Theme.labelSize
                bold: true
                color: Theme.muted
            }
            Picture {
                width: 30; height: 30
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/qt/qml/Halvex/Shell/art/coin.svg"
            }
            Label {
                id: jackpotLabel
                objectName: "trenduoi_jackpot"
                width: 220; height: 40
                fontFamily: Theme.textFont
                fontSize: Theme.titleSize
                bold: true
                fit: true
                color: Theme.brand
                outlineColor: "#3A1004"
            }
        }
    }

    // Higher, the card, lower.
    component Guess: Button {
        id: guess
        property bool up
        property string amount
        width: 190; height: 140
        pressScale: 0.95
        opacity: interactable ? 1 : 0.55
        Plate {
            anchors.fill: parent
            face: guess.up ? Theme.redFace : Theme.blackFace
            radius: 18
            edge: Theme.buttonStroke
            shadowDepth: 3
            gloss: true
            glossOpacity: 0.4
        }
        Label {
            x: 0; y: 14
            width: parent.width; height: 44
            text: guess.up ? "TRÊN" : "DƯỚI"
            fontFamily: Theme.displayFont
            fontSize: Theme.titleSize
            bold: true
            color: "#FFD36A"
            outlineColor: "#5A2A00"
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            objectName: guess.objectName + "_amount"
            x: 10; y: 76
            width: parent.width - 20; height: 44
            text: guess.amount
            fontFamily: Theme.textFont
            fontSize: Theme.titleSize
            bold: true
            fit: true
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Guess {
        objectName: "trenduoi_high"
        x: 60; y: 140
        up: true
        amount: game.txtHigh
        interactable: game.highOn && !game.spinning
        onTapped: game.HighLow_Click(true)
    }
    Guess {
        objectName: "trenduoi_low"
        x: root.width - 60 - width; y: 140
        up: false
        amount: game.txtLow
        interactable: game.lowOn && !game.spinning
        onTapped: game.HighLow_Click(false)
    }
    Plate {
        id: bed
        x: (root.width - width) / 2; y: 120
        width: 150; height: 200
        face: Theme.well
        radius: 18
        edge: 3
        clip: true
        CardReel {
            id: reel
            name: "trenduoi_reel"
            sideCards: false
            visible: !game.startShown
            // Grown about its centre, the middle card stands in the middle of the bed.
            x: bed.width / 2 - width / 2
            y: bed.height / 2 - (reel.cellHeight + reel.spacing + reel.cellHeight / 2)
            scale: 1.25
            transformOrigin: Item.Center
        }
        Picture {
            visible: game.startShown
            anchors.centerIn: parent
            width: 95; height: 130
            source: game.coverPicture()
        }
    }
    // The pending win and the countdown under the card.
    Column {
        x: (root.width - width) / 2; y: bed.y + bed.height + 6
        width: 260
        Label {
            objectName: "trenduoi_win"
            width: parent.width; height: 40
            text: game.txtwin
            fontFamily: Theme.textFont
            fontSize: Theme.titleSize
            bold: true
            color: Theme.brand
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            objectName: "trenduoi_time"
            width: parent.width; height: 30
            visible: game.timeShown
            text: game.txtTime
            fontSize: Theme.bodySize
            bold: true
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
        }
    }

    // The game's aces.
    Row {
        x: 60; y: 296
        spacing: 8
        Repeater {
            model: game.aces
            delegate: Picture {
                required property var modelData
                required property int index
                objectName: "trenduoi_ace_" + index
                width: 44; height: 60
                source: modelData
            }
        }
    }
    // The lucky multiples of the next guess.
    Row {
        objectName: "trenduoi_lucky"
        x: root.width - 60 - width; y: 300
        spacing: 6
        visible: game.luckyShown
        Repeater {
            model: [1, 2, 3, 5]
            delegate: Button {
                id: lucky
                required property int modelData
                objectName: "trenduoi_lucky_" + modelData
                width: 52; height: 46
                pressScale: 0.92
                Plate {
                    anchors.fill: parent
                    face: game.curLuckyBets === lucky.modelData || (lucky.modelData === 1 && game.curLuckyBets < 2)
                          ? Theme.redFace : Theme.blackFace
                    radius: 12
                    edge: Theme.buttonStroke
                    shadowDepth: 2
                    gloss: true
                    glossOpacity: 0.4
                }
                Label {
                    anchors.fill: parent
                    text: "x" + lucky.modelData
                    fontSize: Theme.labelSize
                    bold: true
                    color: Theme.text
                    horizontalAlignment: Text.AlignHCenter
                }
                onTapped: game.DoChangeValue(lucky.modelData)
            }
        }
    }

    // The cards drawn this game, the newest whole.
    Plate {
        objectName: "trenduoi_drawn"
        x: 40; y: 400
        width: root.width - 80; height: 66
        face: Theme.blackFace
        radius: 14
        edge: 2
        visible: game.historyShown
        ListView {
            anchors.fill: parent
            anchors.margins: 6
            orientation: ListView.Horizontal
            spacing: 6
            clip: true
            model: game.drawn
            onCountChanged: positionViewAtEnd()
            delegate: Picture {
                required property var modelData
                width: 40; height: 54
                source: modelData.picture
                opacity: modelData.newest ? 1 : 0.5
            }
        }
    }

    // The stakes, then the start and the collect.
    Row {
        x: 40; y: root.height - 84
        spacing: 10
        Repeater {
            model: [1000, 10000, 100000]
            delegate: Button {
                id: stake
                required property int modelData
                objectName: "trenduoi_bet_" + modelData
                width: 110; height: 66
                pressScale: 0.95
                interactable: (game.stakesLocked, game.currentBet, game.stakeOpen(stake.modelData))
                opacity: interactable ? 1 : 0.55
                Plate {
                    anchors.fill: parent
                    face: game.currentBet === stake.modelData ? Theme.redFace : Theme.blackFace
                    radius: 12
                    edge: Theme.buttonStroke
                    shadowDepth: 2
                    gloss: true
                    glossOpacity: 0.4
                }
                Label {
                    anchors.fill: parent
                    text: stake.modelData.toLocaleString(Qt.locale("vi_VN"), "f", 0)
                    fontSize: Theme.bodySize
                    bold: true
                    color: Theme.text
                    horizontalAlignment: Text.AlignHCenter
                }
                onTapped: game.SetCurrentBet(stake.modelData)
            }
        }
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 40
        y: root.height - 84
        spacing: 10
        ActionButton {
            objectName: "trenduoi_collect"
            kind: "black"
            width: 150; height: 66
            implicitWidth: 150
            text: "Lấy thưởng"
            interactable: game.collectOn && !game.spinning
            opacity: interactable ? 1 : 0.55
            onTapped: game.NewMatch_Click()
        }
        ActionButton {
            objectName: "trenduoi_start"
            kind: "gold"
            width: 150; height: 66
            implicitWidth: 150
            visible: game.startShown
            text: "Bắt đầu"
            onTapped: game.Spin_Click()
        }
    }

    SlotBigWin {
        id: bigWin
        objectName: "trenduoi_bigwin"
    }
}
