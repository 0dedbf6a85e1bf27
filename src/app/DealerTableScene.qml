pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Halvex.Engine
import Halvex.Ui
import Halvex.Table
import Halvex.Social
import Halvex.Games

// The house's table, loaded over the main scene and drawn beneath its menu,
// frame, popups and toasts: the dealer's picture heading the felt, six seats
// round the six folk-print pots, the player's own widget, the four chips and
// the table's buttons along the bottom.
Item {
    id: scene
    objectName: "_Scene_Casino_Casino"
    width: 1280
    height: 720
    z: -1

    readonly property string art: "qrc:/qt/qml/Halvex/Table/dealer/art/"
    /// Each set once its part is made.
    property DealerTableSeats seats: null
    property DealerBauCuaPots bauCua: null
    property DealerXocDiaPots xocDia: null
    property DealerTaiXiuPots taiXiu: null

    // The backdrop, drawn once into an image as the felt is: what moves above repaints a copy.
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
            x: 960; y: -120
            width: 460; height: 460
            source: "qrc:/qt/qml/Halvex/Ui/art/drum.svg"
            opacity: Theme.drumOpacity
        }
    }
    StillLayer {
        objectName: "table_still_image"
        anchors.fill: still
        source: still
    }

    // The roulette's board holds its own controller; the dealer table stays hidden there. A table made
    // ahead as the roulette's and come to life in another mode hides the board at once, its controller
    // idle while hidden, and lets it go once the dealer table has shown, a few parts a frame: deleting
    // the board holds the GUI thread for some milliseconds, which neither the frames of the entrance,
    // the lobby fading out over the table, nor the frame where the table's own fade ends have room for.
    Loader {
        id: board
        anchors.fill: parent
        active: controller.casinoMode === 3 || controller.madeAsRoulette
        visible: controller.casinoMode === 3
        source: active ? "qrc:/qt/qml/Halvex/Games/dealer/roulette/RouletteBoard.qml" : ""
    }
    Connections {
        target: tableShown
        enabled: controller.madeAsRoulette
        function onStateChanged() {
            if (tableShown.state === UIAnimation.IsShow)
                controller.letGoOfBoard(board.item)
        }
    }

    RoundButton {
        id: back
        objectName: "table_back"
        x: Theme.screenMargin; y: 104
        source: "qrc:/qt/qml/Halvex/Shell/art/icon-back.svg"
        onTapped: controller.BackBtn_Click()
    }
    UndoEventElement { btnUndo: back }
    RoundButton {
        objectName: "players_btn"
        visible: controller.casinoMode !== 3
        x: scene.width - width - Theme.screenMargin; y: 104
        source: "qrc:/qt/qml/Halvex/Shell/art/icon-people.svg"
        onTapped: controller.ShowPlayersInRoom()
    }
    // The chat panel on the table's lines.
    RoundButton {
        id: chat
        objectName: "chat_btn"
        x: scene.width - 2 * width - Theme.gap - Theme.screenMargin; y: 104
        source: "qrc:/qt/qml/Halvex/Shell/art/icon-chat.svg"
    }
    ChatOpener { button: chat; icon: chat.icon }

    // The table shows once the room's information has placed the players.
    UIAnimation {
        id: tableShown
        objectName: "dealer_table"
        animationIn: UIAnimation.FadeIn
        animationOut: UIAnimation.FadeOut
        stillShow: true
        anchors.fill: parent
        visible: false

        // Left of the middle, so that the results and the table's buttons share the head with it.
        DealerSeat {
            id: dealer
            x: 440; y: 96
        }

        // The results so far, beside the dealer; the dealer's Tài Xỉu keeps none.
        ResultStrip {
            id: strip
            x: 748; y: 102
            visible: controller.casinoMode !== 2
            casino: controller
        }

        // The felt's place: the seats, pots and bowl stand by it.
        Item {
            id: table
            x: Theme.screenMargin; y: 210
            width: scene.width - 2 * Theme.screenMargin; height: 376
            // Where seats ring the felt, the bowl and the pots stand a little closer, leaving each side's seats a
            // band as wide as their plates.
            readonly property bool seated: !controller.oldVersion && controller.casinoMode !== 2
            readonly property real bowlX: x + (seated ? 140 : 136)
            readonly property real potsX: x + (seated ? 404 : 424)
        }
        // The felt: a gold-edged red rim round the jade cloth, and the shadow
        // below the rim, one image drawn once.
        Item {
            id: feltArt
            objectName: "felt_still"
            x: table.x; y: table.y
            width: table.width; height: table.height + 6
            Rectangle {
                x: 6; y: 12
                width: table.width - 12; height: table.height - 6
                radius: 36
                color: "#000000"
                opacity: 0.35
            }
            Item {
                width: table.width; height: table.height
                Plate {
                    anchors.fill: parent
                    face: Theme.redFace
                    radius: 36
                    edge: 5
                    shadowDepth: 0
                    gloss: true
                    glossOpacity: 0.35
                    hairlineColor: Theme.goldLeaf[0]
                    layered: false
                }
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 14
                    radius: 26
                    color: Theme.goldLeaf[2]
                }
                Shape {
                    id: felt
                    anchors.fill: parent
                    anchors.margins: 17
                    ShapePath {
                        strokeWidth: 0
                        strokeColor: "transparent"
                        fillGradient: RadialGradient {
                            centerX: felt.width / 2; centerY: felt.height / 2
                            centerRadius: felt.width * 0.55
                            focalX: centerX; focalY: centerY
                            GradientStop { position: 0.0; color: Theme.felt[0] }
                            GradientStop { position: 0.55; color: Theme.felt[1] }
                            GradientStop { position: 1.0; color: Theme.felt[2] }
                        }
                        PathSvg {
                            readonly property real r: 24
                            readonly property real w: felt.width
                            readonly property real h: felt.height
                            path: "M" + r + " 0H" + (w - r) + "A" + r + " " + r + " 0 0 1 " + w + " " + r + "V" + (h - r)
                                  + "A" + r + " " + r + " 0 0 1 " + (w - r) + " " + h + "H" + r + "A" + r + " " + r
                                  + " 0 0 1 0 " + (h - r) + "V" + r + "A" + r + " " + r + " 0 0 1 " + r + " 0Z"
                        }
                    }
                }
                Picture {
                    anchors.centerIn: felt
                    width: 340; height: 340
                    source: "qrc:/qt/qml/Halvex/Ui/art/drum.svg"
                    color: Qt.rgba(0.02, 0.2, 0.15, 0.55)
                }
            }
        }
        StillLayer {
            anchors.fill: feltArt
            source: feltArt
        }

        // Three seats on either side of the pots, as they sit round the felt;
        // the old tables and the dealer's Tài Xỉu seat nobody there. Over the
        // pots, so that a right-hand seat's tag reads whole where it reaches them.
        // A delegate: made ahead, the table makes them in steps of their own, and hands them to the scene once
        // all six are made.
        Repeater {
            model: 1
            DealerTableSeats {
                id: made
                anchors.fill: parent
                z: 1
                visible: table.seated
                tableArea: table
                onAllMade: scene.seats = made
            }
        }

        // The bowl on its plate, left of the pots: the faces under it, the
        // lid the animator lifts, and the ring counting the state down.
        Bowl {
            id: bowl
            x: table.bowlX; y: table.y + 64
            casino: controller
            xocDiaPots: xocDiaPots
            bauCuaPots: bauCuaPots
        }

        // The pots stand here, each mode's in the window only in its mode: hidden, the others' items
        // would still be given their nodes on the frame the table first stands in the window, some 700
        // items on a table made ahead as the roulette's.
        Item {
            id: pots
            anchors.fill: parent
        }

        // Each mode's pots: the table made ahead as the roulette's may come to life in any of the three
        // modes, so all are made with it, each as a delegate: made ahead, the table makes each mode's pots in
        // a step of its own.
        Item {
            id: bauCuaPots
            objectName: "baucua_pots"
            parent: controller.casinoMode === 1 ? pots : null
            width: scene.width; height: scene.height
            visible: false
            Repeater {
                model: 1
                DealerBauCuaPots {
                    id: bauCuaMade
                    anchors.fill: parent
                    casino: controller
                    tableArea: table
                    potsX: table.potsX
                    Component.onCompleted: scene.bauCua = bauCuaMade
                }
            }
        }
        Item {
            id: xocDiaPots
            objectName: "xocdia_pots"
            parent: controller.casinoMode === 0 ? pots : null
            width: scene.width; height: scene.height
            visible: false
            Repeater {
                model: 1
                DealerXocDiaPots {
                    id: xocDiaMade
                    anchors.fill: parent
                    casino: controller
                    tableArea: table
                    potsX: table.potsX
                    Component.onCompleted: scene.xocDia = xocDiaMade
                }
            }
        }
        Item {
            id: taiXiuPots
            objectName: "taixiu_pots"
            parent: controller.casinoMode === 2 ? pots : null
            width: scene.width; height: scene.height
            visible: false
            Repeater {
                model: 1
                DealerTaiXiuPots {
                    id: taiXiuMade
                    anchors.fill: parent
                    casino: controller
                    tableArea: table
                    Component.onCompleted: scene.taiXiu = taiXiuMade
                }
            }
        }

        // Where the chips of those without a seat come from and go to: the room, behind the dealer.
        Item {
            id: others
            x: scene.width / 2 - 150; y: 120
            width: 1; height: 1
        }

        PlayerSeat {
            id: own
            objectName: "seat_me"
            isMe: true
            plateBeside: true
            actionTag: true
            actionSide: 2
            leastText: Theme.minimumBodySize
            width: 270; height: 106
            x: Theme.screenMargin + 4; y: 600
        }

        // The four chips on a dark tray.
        Item {
            id: chips
            objectName: "dealer_chips"
            x: 330; y: 596
            width: 472; height: 112
            Plate {
                anchors.fill: parent
                face: Theme.panel
                radius: height / 2
                edge: Theme.hairline + 1
                shadowDepth: 2
                hairline: false
            }
            ToggleGroup { id: chipGroup }
            // Directly in the tray, where the group finds them.
            BetChip { index: 1; face: "500"; group: chipGroup; casino: controller; isOn: true }
            BetChip { index: 2; face: "10K"; group: chipGroup; casino: controller }
            BetChip { index: 3; face: "50K"; group: chipGroup; casino: controller }
            BetChip { index: 4; face: "500K"; group: chipGroup; casino: controller }
            UIToggleGroup { id: chipToggles; toggleGroup: chipGroup }
        }

        // The table's buttons: the room state and who deals say which show.
        Row {
            id: actions
            anchors.right: parent.right
            anchors.rightMargin: Theme.screenMargin
            y: 612
            spacing: 14
            layoutDirection: Qt.RightToLeft
            ActionButton {
                id: cancelBets
                objectName: "CASINO_huycuoc_btn"
                kind: "black"
                width: 210; height: 80
                implicitWidth: 210
                text: "Hủy cược"
                visible: false
                onTapped: controller.CASINO_huycuocBtn_click()
            }
            ActionButton {
                id: seatButton
                objectName: "CASINO_seat_btn"
                kind: "jade"
                width: 210; height: 80
                implicitWidth: 210
                text: seatToggle.isOn ? "Đứng dậy" : "Ngồi xuống"
                visible: false
                onTapped: controller.CASINO_seatBtn_Click()
                Toggle { id: seatToggle; visible: false }
            }
            ActionButton {
                id: becomeDealer
                objectName: "CASINO_lamcai_btn"
                width: 210; height: 80
                implicitWidth: 210
                text: "Làm cái"
                visible: false
                onTapped: controller.CASINO_lamcaiBtn_click()
            }
            ActionButton {
                id: giveUpDealer
                objectName: "CASINO_bo_btn"
                kind: "black"
                width: 210; height: 80
                implicitWidth: 210
                text: "Bỏ cái"
                visible: false
                onTapped: controller.CASINO_boBtn_click()
            }
            ActionButton {
                id: takeAll
                objectName: "CASINO_cancua_btn"
                width: 210; height: 80
                implicitWidth: 210
                text: "Cân cửa"
                visible: false
                onTapped: controller.CASINO_cancuaBtn_click()
            }
        }
    }

    UISellPot {
        id: bauCuaSell
        toggles: scene.bauCua ? [scene.bauCua.pot1.sellLook, scene.bauCua.pot2.sellLook, scene.bauCua.pot3.sellLook,
                                 scene.bauCua.pot4.sellLook, scene.bauCua.pot5.sellLook, scene.bauCua.pot6.sellLook]
                              : []
        onChangedByPlayer: pot => controller.CASINO_sellBuyPotBtn_click(pot)
    }
    UISellPot {
        id: xocDiaSell
        toggles: scene.xocDia ? [scene.xocDia.pot1.sellLook, scene.xocDia.pot2.sellLook, scene.xocDia.pot3.sellLook,
                                 scene.xocDia.pot4.sellLook, scene.xocDia.pot5.sellLook, scene.xocDia.pot6.sellLook]
                              : []
        onChangedByPlayer: pot => controller.CASINO_sellBuyPotBtn_click(pot)
    }

    IGUIM_Casino {
        id: controller
        anchors.fill: parent
        currentUser: own.view
        players: scene.seats ? [dealer.view, scene.seats.seat0.view, scene.seats.seat1.view, scene.seats.seat2.view,
                                scene.seats.seat3.view, scene.seats.seat4.view, scene.seats.seat5.view]
                             : [dealer.view]
        anotherPlayers: others
        buttonsInGame: [cancelBets, seatButton, becomeDealer, giveUpDealer, takeAll]
        betToggelGroup: chipToggles
        seatToggle: seatToggle
        tableOnXoc: xocDiaPots
        tabkeOnBau: bauCuaPots
        tableOnTaiXiu: taiXiuPots
        baucuaPots: scene.bauCua ? [scene.bauCua.pot1.info, scene.bauCua.pot2.info, scene.bauCua.pot3.info,
                                    scene.bauCua.pot4.info, scene.bauCua.pot5.info, scene.bauCua.pot6.info]
                                 : []
        xocdiaPots: scene.xocDia ? [scene.xocDia.pot1.info, scene.xocDia.pot2.info, scene.xocDia.pot3.info,
                                    scene.xocDia.pot4.info, scene.xocDia.pot5.info, scene.xocDia.pot6.info]
                                 : []
        taixiuPots: scene.taiXiu ? [scene.taiXiu.xiu.info, scene.taiXiu.tai.info] : []
        baucuaSellBuyPotsToggle: bauCuaSell
        xocdiaSellBuyPotsToggle: xocDiaSell
        batDia: bowl.bat
        animaBauCua: bowl.shaker
        goDiceResult: scene.taiXiu ? scene.taiXiu.dicePanel : null
        xocdiaHistory: strip.xocDiaHistory
        baucuaHistory: strip.bauCuaHistory
        diceResults: scene.taiXiu ? [scene.taiXiu.die1, scene.taiXiu.die2, scene.taiXiu.die3] : []
        txtTimeCount: scene.taiXiu ? scene.taiXiu.time : null
        txtMoneyBet: scene.taiXiu ? scene.taiXiu.bets : null
        anim: tableShown
        // Over the top row of pots' pictures, below the dealer's seat: no name or amount lies under a word.
        wordsCentre: Qt.point(table.potsX + 339, table.y + 64)
        // Their own files, not components of this one: the pools make them long after the scene is made.
        chipSpritePrefab: Qt.createComponent("qrc:/qt/qml/Halvex/App/DealerChip.qml")
        coinBusrtEfxPrefab: Qt.createComponent("qrc:/qt/qml/Halvex/Ui/effects/CoinBurstView.qml")
        gmPrefabs: [
            Component { XocdiaGameManager {} },
            Component { BAUCUAGameManager {} },
            Component { TaiXiuGameManager {} }
        ]
    }
}
