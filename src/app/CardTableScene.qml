pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Table
import Halvex.Games
import Halvex.App

// The card table, loaded over the main scene and drawn beneath its menu,
// frame, popups and toasts: the lacquer backdrop, the red rim and the felt
// with the drum, the back button, the table's number and the four seats,
// the player's own at the bottom left.
Item {
    id: scene
    objectName: "_Scene_Card_Card"
    width: 1280
    height: 720
    z: -1

    // What never moves at the table, the backdrop and the felt, is drawn once
    // into one image, and again only if it changes: the cards, chips and words
    // that move over it repaint a copy, not its gradients and paths.
    Item {
        id: still
        objectName: "table_still"
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.darkLacquer[0] }
                GradientStop { position: 0.6; color: Theme.darkLacquer[1] }
                GradientStop { position: 1.0; color: Theme.darkLacquer[2] }
            }
        }
        Picture {
            x: -160; y: 380
            width: 520; height: 520
            source: "qrc:/qt/qml/Halvex/Ui/art/drum.svg"
            opacity: Theme.drumOpacity
        }
        Picture {
            x: 960; y: -120
            width: 460; height: 460
            source: "qrc:/qt/qml/Halvex/Ui/art/drum.svg"
            opacity: Theme.drumOpacity
        }

        // The table: a shadow, the gold-edged red rim and the felt.
        CardFelt {
            id: table
            x: 100; y: 150
        }
    }
    StillLayer {
        objectName: "table_still_image"
        anchors.fill: still
        source: still
    }

    // The clocks and the games' panels: the felt dims behind the chi labels;
    // Poker's cards and the chip games' slider and pot lie on the felt.
    Rectangle {
        id: cover
        objectName: "table_cover"
        x: table.x + 37; y: table.y + 37
        width: table.width - 74; height: table.height - 74
        radius: height / 2
        color: "#070101"
        opacity: 0.55
        visible: false
    }
    PokerExtras { id: poker }
    ChipPanel { id: chipPanel }
    Label {
        id: readyText
        objectName: "ready_text"
        x: table.x + 200; width: table.width - 400
        y: table.y + 300; height: 40
        fontSize: Theme.labelSize
        bold: true
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
    }
    // Low on the felt, under the plays and the words of the match's end, which
    // stand mid-felt while the next countdown may already run.
    StartCountdownPlaque {
        id: startCountdown
        x: (scene.width - width) / 2; y: table.y + 290
        // Over the cards: a Phỏm table's own melds lie where it shows.
        z: 1
    }
    // Mậu Binh's arrangement: the timer left of the rows, the chi plates to their right.
    ArrangementTimer {
        id: arrangementTimer
        x: 330; y: 194
    }
    ChiLabels {
        id: chiLabels
        width: 200
        pitch: mauBinhSlots.pitch
        x: 830; y: mauBinhSlots.firstRowY - 2 * pitch - 32
    }
    MauBinhSlots { id: mauBinhSlots }

    RoundButton {
        id: back
        objectName: "table_back"
        x: Theme.screenMargin; y: 104
        source: "qrc:/qt/qml/Halvex/Shell/art/icon-back.svg"
        onTapped: controller.goBack()
    }
    UndoEventElement { btnUndo: back }

    // The rules of the table's game.
    RoundButton {
        id: rules
        objectName: "rules_btn"
        x: scene.width - width - Theme.screenMargin; y: 104
        source: "qrc:/qt/qml/Halvex/Table/art/icon-rules.svg"
        visible: controller.hasGameRules
        onTapped: controller.showGameRules()
    }

    // The chat: the panel on the table's lines, the emoticons, the lobby's box.
    TableChat {
        id: tableChat
        anchors.fill: parent
        rightEdge: rules.x
        // Its emoticons' grid opens over the seats.
        z: 5
    }

    // In the bottom corner under the player's own seat, clear of the felt where the hands lie and of
    // the buttons and words of the top row.
    Label {
        id: roomId
        objectName: "table_id"
        x: Theme.screenMargin; y: scene.height - height - 2
        fontSize: Theme.bodySize
        bold: true
        color: "#B3FBF1DA"
    }

    // The seats show once the room's information has placed the players. A delegate: made ahead, the
    // table makes them in a step of their own, apart from the one that makes its other objects.
    Repeater {
        model: 1
        CardTableSeats {
            id: made
            anchors.fill: parent
            spots: phomSpots
            Component.onCompleted: scene.seats = made
        }
    }
    /// Set once its part is made.
    property CardTableSeats seats: null

    // Phỏm's pile in the middle of the felt, and each seat's discard row and meld spots.
    PhomPile {
        id: phomPile
        x: 640 - width / 2; y: 360 - height / 2
    }
    PhomSpots { id: phomSpots }

    // The cards: the hand, the deal's flights and the plays on the felt.
    Item {
        id: folderCard
        objectName: "table_cards"
        width: 1280; height: 720
        Item {
            id: handAnchor
            x: 640; y: 684
        }
    }

    // The player's actions on his turn.
    Column {
        id: actions
        // Grows upwards when a third button shows.
        x: scene.width - 218; y: Math.min(522, scene.height - 24 - height)
        spacing: 14
        ActionButton {
            id: phomAttach
            objectName: "PHOM_gui_btn"
            width: 196; height: 80
            implicitWidth: 196
            text: "Gửi"
            visible: false
            onTapped: controller.PHOM_guiBtn_Click()
        }
        ActionButton {
            id: phomLay
            objectName: "PHOM_ha_btn"
            width: 196; height: 80
            implicitWidth: 196
            text: "Hạ"
            visible: false
            onTapped: controller.PHOM_haBtn_Click()
        }
        ActionButton {
            id: phomTake
            objectName: "PHOM_an_btn"
            width: 196; height: 80
            implicitWidth: 196
            text: "Ăn"
            visible: false
            onTapped: controller.PHOM_anBtn_Click()
        }
        ActionButton {
            id: phomDraw
            objectName: "PHOM_boc_btn"
            kind: "black"
            width: 196; height: 80
            implicitWidth: 196
            text: "Bốc"
            visible: false
            onTapped: controller.PHOM_bocBtn_Click()
        }
        ActionButton {
            id: submit
            objectName: "submit_btn"
            width: 196; height: 80
            implicitWidth: 196
            text: "Đánh"
            visible: false
            onTapped: controller.SubmitBtn_Click()
        }
        ActionButton {
            id: pass
            objectName: "pass_btn"
            kind: "black"
            width: 196; height: 80
            implicitWidth: 196
            text: "Bỏ lượt"
            visible: false
            onTapped: controller.PassBtn_Click()
        }
        ActionButton {
            id: phomArrange
            objectName: "PHOM_xep_btn"
            kind: "black"
            width: 196; height: 80
            implicitWidth: 196
            text: "Xếp bài"
            visible: false
            onTapped: controller.PHOM_xepBtn_Click()
        }
        // Ba Cây: the whole hand shown at once.
        ActionButton {
            id: baCayShow
            objectName: "BACAY_submit_btn"
            width: 196; height: 80
            implicitWidth: 196
            text: "Lật bài"
            visible: false
            onTapped: controller.BACAY_submit_btn_click()
        }
        // Sâm's window before the first turn: declare going out untouched, or decline.
        ActionButton {
            id: samDeclare
            objectName: "SAM_bao_btn"
            width: 196; height: 80
            implicitWidth: 196
            text: "Báo sâm"
            visible: false
            onTapped: controller.SAM_bao_Btn_Click()
        }
        ActionButton {
            id: samDecline
            objectName: "SAM_huy_btn"
            kind: "black"
            width: 196; height: 80
            implicitWidth: 196
            text: "Hủy báo"
            visible: false
            onTapped: controller.SAM_huy_Btn_Click()
        }
    }
    MauBinhButtons {
        id: mauBinh
        table: controller
        x: scene.width - 218; y: 428
    }
    LiengButtons {
        id: lieng
        table: controller
        width: scene.width; height: scene.height
        stakePanel: chipPanel.stakePanel
    }
    // At Liêng the seats whose badge stands before the avatar show their hands running away from it.
    Binding {
        target: scene.seats ? scene.seats.acrossSeat.view : null
        property: "showCardDirection"; value: Qt.point(-1, -1); when: lieng.active
    }
    Binding {
        target: scene.seats ? scene.seats.rightSeat.view : null
        property: "showCardDirection"; value: Qt.point(-1, -1); when: lieng.active
    }
    PokerButtons {
        id: pokerButtons
        table: controller
        width: scene.width; height: scene.height
    }
    // Xì Dách: the banker's check cover over the seats, under its buttons.
    XiDachCheckCover {
        id: xiDachCheck
        table: controller
        anchors.fill: parent
        seats: scene.seats ? [scene.seats.acrossSeat, scene.seats.leftSeat, scene.seats.rightSeat] : []
        felt: cover
    }
    XiDachButtons {
        id: xiDach
        table: controller
        x: scene.width - 218; y: Math.min(522, scene.height - 24 - height)
    }
    // Between matches, with a seat free: the portal asks the lobby's players in.
    RoundButton {
        id: invite
        objectName: "invite_btn"
        x: scene.width - width - Theme.screenMargin; y: 420
        source: "qrc:/qt/qml/Halvex/Table/art/icon-invite.svg"
        // First shown as the first match ends, while the table is busiest.
        keepsArt: true
        visible: false
        onTapped: controller.inviteBtn_Click()
    }
    CardGameUI {
        id: cardButtons
        buttonsInGame: [submit, pass, invite, samDeclare, samDecline, phomAttach, phomLay, phomTake, phomDraw, phomArrange,
                        mauBinh.done, mauBinh.takeBack, mauBinh.swapChi]
        chiInfoTxts: [chiLabels.chi1, chiLabels.chi2, chiLabels.chi3]
        mauBinhCardsTransform: [
            mauBinhSlots.slots[0], mauBinhSlots.slots[1], mauBinhSlots.slots[2], mauBinhSlots.slots[3], mauBinhSlots.slots[4],
            mauBinhSlots.slots[5], mauBinhSlots.slots[6], mauBinhSlots.slots[7], mauBinhSlots.slots[8], mauBinhSlots.slots[9],
            mauBinhSlots.slots[10], mauBinhSlots.slots[11], mauBinhSlots.slots[12]
        ]
    }
    CasinoGameUI {
        id: chipButtons
        // The buttons every table shares, and the chip games' own.
        buttonsInGame: [submit, pass, invite, baCayShow, lieng.call, lieng.raise, lieng.fold, pokerButtons.check, xiDach.draw,
                        xiDach.check, xiDach.stand, xiDach.cancel]
        sliderBet: chipPanel.sliderBet
        gaMoneyTxt: chipPanel.gaMoneyTxt
        // Its own file: the chip games lay their words on the felt long after the scene is made.
        valueCardTxt: Qt.createComponent("qrc:/qt/qml/Halvex/Games/card/betting/HandPlaque.qml", Component.PreferSynchronous, scene)
    }
    // A table for two has no side seats.
    ControlUIGameCard { objects: scene.seats ? [scene.seats.leftSeat, scene.seats.rightSeat] : [] }

    IGUIM {
        id: controller
        currentUser: scene.seats ? scene.seats.ownSeat.view : null
        players: scene.seats ? [scene.seats.acrossSeat.view, scene.seats.leftSeat.view, scene.seats.rightSeat.view] : []
        txtRoomID: roomId
        anim: scene.seats
        cardGameUI: cardButtons
        inviteBtn: invite
        casinoGameUI: chipButtons
        readyText: readyText
        coundownTimeStartMatch: startCountdown
        coundownTimeStartMatchText: startCountdown.text
        countdownMaubinh: arrangementTimer
        countdownMaubinhRing: arrangementTimer.ring
        countdownMaubinhText: arrangementTimer.text
        fadeCover: cover
        objFadeCheck: xiDachCheck.scrim
        groupBtnCheck: xiDachCheck.group
        communityCards: [poker.card0, poker.card1, poker.card2, poker.card3, poker.card4]
        objDealer: poker.dealer
        slidePoker: poker.raise
        trsPosPotPoker: poker.pot
        folderCard: folderCard
        cardOnHandTransform: handAnchor
        iconPhomDeckOfCards: phomPile
        // Its own file, not a component of this one: the pool makes cards long after the scene is made.
        // Each template is the scene's child, so the collector never takes it from under its pool.
        cardTemplate: Qt.createComponent("qrc:/qt/qml/Halvex/Table/cards/TableCard.qml", Component.PreferSynchronous, scene)
        // The effects' templates, pooled from the start; files of their own for the same reason.
        coinBurstTemplate: Qt.createComponent("qrc:/qt/qml/Halvex/Ui/effects/CoinBurstView.qml", Component.PreferSynchronous, scene)
        coinRainTemplate: Qt.createComponent("qrc:/qt/qml/Halvex/Table/CoinRainView.qml", Component.PreferSynchronous, scene)
        textEffectTemplate: Qt.createComponent("qrc:/qt/qml/Halvex/Table/FloatingText.qml", Component.PreferSynchronous, scene)
        chipTemplate: Qt.createComponent("qrc:/qt/qml/Halvex/Table/TableChip.qml", Component.PreferSynchronous, scene)
        templates: [
            GameTemplate { name: "TLMNDL_GameManager"; manager: Component { TLMN_GameManager {} } },
            // Phỏm lays many cards on the felt: its rows and melds are drawn a little smaller.
            GameTemplate {
                name: "PHOM_GameManager"
                manager: Component {
                    PHOM_GameManager {
                        id: phom
                        cardOnBoardScale: 0.32
                        // The testers' jump: a hand dealt here alone, which the server never dealt.
                        Button {
                            objectName: "phom_jump"
                            visible: TesterMode.tester
                            x: Theme.screenMargin; y: 196
                            width: 120; height: 44
                            label: jumpText
                            onTapped: phom.FakeStart()
                            Plate { anchors.fill: parent; face: Theme.blackFace; radius: 8; edge: 1.5; shadowDepth: 1 }
                            Label {
                                id: jumpText
                                anchors.fill: parent
                                text: "Jump"
                                fontSize: Theme.bodySize
                                color: Theme.text
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                            }
                        }
                    }
                }
            },
            GameTemplate {
                name: "MAUBINH_GameManager"
                // The compared chi lie small and close by the seats.
                manager: Component {
                    MAUBINH_GameManager {
                        cardOnBoardScale: 0.3
                        // Its own file: the word is made on the felt long after the scene.
                        valueCardTxt: Qt.createComponent("qrc:/qt/qml/Halvex/Games/card/maubinh/MauBinhWord.qml", Component.PreferSynchronous, scene)
                    }
                }
            },
            GameTemplate { name: "SAM_GameManager"; manager: Component { SAM_GameManager {} } },
            GameTemplate { name: "BACAY_GameManager"; manager: Component { BACAY_GameManager {} } },
            // Liêng's shown hands lie small beside the seats; its turn lays the stake slider by the raise.
            GameTemplate {
                name: "LIENG_GameManager"
                manager: Component { LIENG_GameManager { cardOnBoardScale: 0.3; Component.onCompleted: lieng.active = true } }
            },
            GameTemplate { name: "XIDACH_GameManager"; manager: Component { XiDachGameManager {} } },
            GameTemplate {
                name: "POKER_GameManager"
                manager: Component { PokerGameManager {} }
            }
        ]
    }
}
