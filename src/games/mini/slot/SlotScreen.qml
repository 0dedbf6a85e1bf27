pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Games

// The slot machine's screen: the room's fund under the title, the balance
// and the top-up, five reels in a gold frame with the paylines' markers on
// both sides, and along the bottom the room, bet, lines, totals, trial,
// auto-spin and the spin itself.
Item {
    id: root
    objectName: "slot_screen"
    width: 1280
    height: 720
    readonly property UISlot slot: slot

    UISlot {
        id: slot
        anchors.fill: parent
        slotMachine: machine
        gameManager: manager
        moneyLabel: money
        currentBetLabel: controls.betLabel
        totalBetLabel: controls.totalLabel
        lastWinLabel: controls.winLabel
        jackpotLabel: fund
        jackpotEfx: bigWin
        popUp: linesPopup
        popUpSelectRoom: roomsPopup
        poEffectSpawnTextEfx: textAnchor
        paylineLayer: paylines
        btAddMoneyToAgent: topUp
        btCloseGame: close
        coinRainEfxPrefab: Qt.createComponent("qrc:/qt/qml/Halvex/Games/mini/slot/SlotCoinRain.qml", Component.PreferSynchronous, root)
        SlotGameManager { id: manager; screen: slot }
    }

    // The title plaque with the room's fund.
    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        width: 420; height: 118
        face: Theme.redFace
        radius: 22
        edge: Theme.buttonStroke
        gloss: true
        glossOpacity: 0.5
        Label {
            x: 0; y: 8
            width: parent.width; height: 44
            text: "Quay Hũ"
            fontFamily: Theme.displayFont
            fontSize: 40
            bold: true
            color: "#FFD36A"
            outlineColor: "#5A2A00"
            horizontalAlignment: Text.AlignHCenter
        }
        Plate {
            x: 30; y: 58
            width: parent.width - 60; height: 48
            face: Theme.well
            radius: 24
            edge: Theme.hairline
            shadowDepth: 0
            Label {
                id: fund
                objectName: "slot_fund"
                anchors.fill: parent
                fontFamily: Theme.textFont
                fontSize: 32
                bold: true
                color: Theme.brand
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    Row {
        x: Theme.screenMargin; y: 24
        spacing: Theme.gap
        RoundButton {
            id: close
            objectName: "slot_close"
            source: "qrc:/qt/qml/Halvex/Shell/art/icon-back.svg"
        }
        // The back key presses it.
        UndoEventElement { btnUndo: close }
        ActionButton {
            objectName: "slot_rooms"
            kind: "black"
            width: 130; height: 72
            implicitWidth: 130
            text: "Phòng"
            onTapped: slot.OpenRooms()
        }
        // His own spins, and the funds every player has won.
        RoundButton {
            objectName: "slot_history_btn"
            source: "qrc:/qt/qml/Halvex/Social/art/icon-history.svg"
            onTapped: slot.ShowUserHistory()
        }
        RoundButton {
            objectName: "slot_jackpot_btn"
            source: "qrc:/qt/qml/Halvex/Games/mini/art/slot-jackpot.svg"
            onTapped: slot.ShowJacpotHistory()
        }
    }

    // The balance, and the top-up beside it.
    Plate {
        x: root.width - width - Theme.screenMargin; y: 28
        width: 330; height: 64
        face: Theme.well
        radius: 32
        edge: Theme.hairline
        shadowDepth: 1
        Picture {
            x: 10; y: 10
            width: 44; height: 44
            source: "qrc:/qt/qml/Halvex/Shell/art/coin.svg"
        }
        Label {
            id: money
            objectName: "slot_balance"
            x: 62; width: 190; height: parent.height
            fontFamily: Theme.textFont
            fontSize: Theme.moneySize
            bold: true
            fit: true
            color: Theme.brand
            verticalAlignment: Text.AlignVCenter
        }
        Button {
            id: topUp
            objectName: "slot_topup"
            x: parent.width - 68; y: -4
            width: 72; height: 72
            pressScale: 0.92
            Plate {
                anchors.fill: parent
                anchors.margins: 8
                face: Theme.jadeFace
                radius: 28
                edge: Theme.buttonStroke
                gloss: true
                glossOpacity: 0.5
                Label {
                    anchors.fill: parent
                    text: "+"
                    fontFamily: Theme.textFont
                    fontSize: 40
                    bold: true
                    color: Theme.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }

    // The machine in its frame.
    Plate {
        id: frame
        x: (root.width - width) / 2; y: 144
        width: 732 + 56; height: 370 + 40
        face: Theme.darkLacquer
        radius: 30
        edge: Theme.windowStroke
        shadowDepth: 6
        hairlineColor: Theme.goldLeaf[0]
    }
    SlotMachine {
        id: machine
        objectName: "slot_machine"
        x: frame.x + 28; y: frame.y + 20
        width: 732; height: 370
        resultTweenId: "SlotResultTween"
        // Taken once made: the list bound in place fails where the QML is compiled ahead of time.
        Component.onCompleted: takeColumns([reel0.column, reel1.column, reel2.column, reel3.column, reel4.column])
        resultImages: [reel0.topCell, reel1.topCell, reel2.topCell, reel3.topCell, reel4.topCell,
                       reel0.middleCell, reel1.middleCell, reel2.middleCell, reel3.middleCell, reel4.middleCell,
                       reel0.bottomCell, reel1.bottomCell, reel2.bottomCell, reel3.bottomCell, reel4.bottomCell]
        SlotReel { id: reel0; index: 0; x: 0 }
        SlotReel { id: reel1; index: 1; x: 148 }
        SlotReel { id: reel2; index: 2; x: 296 }
        SlotReel { id: reel3; index: 3; x: 444 }
        SlotReel { id: reel4; index: 4; x: 592 }
        Item {
            id: paylines
            anchors.fill: parent
            z: 5
            Repeater {
                model: 20
                delegate: SlotPayline {
                    required property int index
                    width: machine.width; height: machine.height
                    line: index + 1
                    rows: slot.rowsOfLine(index + 1)
                }
            }
        }
    }
    Item {
        id: textAnchor
        x: frame.x; y: frame.y + 120
        width: frame.width; height: 60
    }

    // The paylines' markers: 1 to 10 on the left, 11 to 20 on the right; a tap turns one on or off.
    Repeater {
        model: 20
        delegate: Button {
            id: marker
            required property int index
            readonly property bool on: slot.linesOnGame[index] === true
            objectName: "slot_line_" + (index + 1)
            x: index < 10 ? frame.x - width - 6 : frame.x + frame.width + 6
            y: frame.y + 6 + (index % 10) * 40
            width: 58; height: 38
            pressScale: 0.92
            Plate {
                anchors.fill: parent
                face: marker.on ? Theme.goldFace : Theme.blackFace
                radius: 12
                edge: 2
                shadowDepth: 1
                gloss: marker.on
            }
            Label {
                anchors.fill: parent
                text: marker.index + 1
                fontFamily: Theme.textFont
                fontSize: Theme.minimumBodySize
                bold: true
                color: marker.on ? Theme.goldLabel : Theme.muted
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            onTapped: slot.toggleLineOnGame(marker.index)
        }
    }

    SlotControls {
        id: controls
        x: Theme.screenMargin; y: 572
        width: root.width - 2 * Theme.screenMargin
        slot: slot
    }

    SlotLinesPopup { id: linesPopup; slot: slot }
    SlotRoomsPopup { id: roomsPopup; slot: slot }
    SlotBigWin { id: bigWin }
}
