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
    /// Set once its part is made.
    property DealerTableSeats seats: null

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
        // A delegate: made ahead, the table makes them in a step of their own.
        Repeater {
            model: 1
            DealerTableSeats {
                id: made
                anchors.fill: parent
                z: 1
                visible: table.seated
                tableArea: table
                Component.onCompleted: scene.seats = made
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

        // The pots of Bầu Cua: three across, two down, in the pots' own order.
        Item {
            id: bauCuaPots
            objectName: "baucua_pots"
            parent: controller.casinoMode === 1 ? pots : null
            width: scene.width; height: scene.height
            visible: false
            Grid {
                x: table.potsX; y: table.y + 20
                columns: 3
                spacing: 12
                PotCard { id: pot1; pot: 1; animal: "deer"; name: "Hươu"; casino: controller }
                PotCard { id: pot2; pot: 2; animal: "gourd"; name: "Bầu"; casino: controller }
                PotCard { id: pot3; pot: 3; animal: "rooster"; name: "Gà"; casino: controller }
                PotCard { id: pot4; pot: 4; animal: "fish"; name: "Cá"; casino: controller }
                PotCard { id: pot5; pot: 5; animal: "crab"; name: "Cua"; casino: controller }
                PotCard { id: pot6; pot: 6; animal: "shrimp"; name: "Tôm"; casino: controller }
            }
        }

        // The pots of Xóc Đĩa: even and odd across the top, the four coin counts below.
        Item {
            id: xocDiaPots
            objectName: "xocdia_pots"
            parent: controller.casinoMode === 0 ? pots : null
            width: scene.width; height: scene.height
            visible: false
            Column {
                x: table.potsX; y: table.y + 20
                spacing: 12
                Row {
                    spacing: 12
                    // Where seats ring the felt, the words stand to the left, leaving the seats' results room.
                    PotCard { id: xoc1; pot: 1; name: "Chẵn"; word: "CHẴN"; width: 336; wordAside: !controller.oldVersion; casino: controller }
                    PotCard { id: xoc2; pot: 2; name: "Lẻ"; word: "LẺ"; width: 336; wordAside: !controller.oldVersion; casino: controller }
                }
                Row {
                    spacing: 12
                    PotCard { id: xoc3; pot: 3; name: "4Đ"; coins: [1, 1, 1, 1]; width: 162; casino: controller }
                    PotCard { id: xoc4; pot: 4; name: "4T"; coins: [0, 0, 0, 0]; width: 162; casino: controller }
                    PotCard { id: xoc5; pot: 5; name: "3T1Đ"; coins: [0, 0, 0, 1]; width: 162; casino: controller }
                    PotCard { id: xoc6; pot: 6; name: "3Đ1T"; coins: [1, 1, 1, 0]; width: 162; casino: controller }
                }
            }
        }

        // The dealer's Tài Xỉu: Tài and Xỉu either side of the dice, which show on a plate of their own.
        Item {
            id: taiXiuPots
            objectName: "taixiu_pots"
            parent: controller.casinoMode === 2 ? pots : null
            width: scene.width; height: scene.height
            visible: false
            // The bets name Xỉu 0 and Tài 1: Xỉu is pot 1, Tài pot 2, as the plaques lie in the look.
            PotCard {
                id: tai; pot: 2; casino: controller; name: "Tài"; word: "TÀI"; showsTotal: false
                x: table.x + 40; y: table.y + 60
                width: 380; height: 256
                paper: [Theme.redFace[0], Theme.redFace[2]]
                wordColor: Theme.brand
            }
            PotCard {
                id: xiu; pot: 1; casino: controller; name: "Xỉu"; word: "XỈU"; showsTotal: false
                x: table.x + table.width - 40 - 380; y: table.y + 60
                width: 380; height: 256
                paper: [Theme.jadeFace[0], Theme.jadeFace[2]]
                wordColor: Theme.brand
            }
            // The time left to bet.
            Label {
                id: taiXiuTime
                objectName: "taixiu_time"
                x: (scene.width - width) / 2; y: table.y + 14
                width: 120; height: 56
                visible: false
                fontSize: 44
                bold: true
                color: Theme.brand
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            Item {
                id: dicePanel
                objectName: "dice_panel"
                x: (scene.width - width) / 2; y: table.y + 80
                width: 250; height: 250
                visible: false
                Picture { anchors.fill: parent; source: scene.art + "bowl-plate.svg" }
                Picture { id: die1; x: 46; y: 56; width: 84; height: 84 }
                Picture { id: die2; x: 124; y: 62; width: 84; height: 84; rotation: 10 }
                Picture { id: die3; x: 84; y: 132; width: 84; height: 84; rotation: -8 }
                // Thrown afresh each time the panel shows.
                RandomPoAndRotaObj {
                    xiNgaus: [die1, die2, die3]
                    valueRandom: Qt.point(8, 8)
                    eulerRandom: Qt.vector3d(0, 0, 20)
                }
            }
            // The player's bets at this table, all pots together.
            Label {
                id: taiXiuBets
                objectName: "taixiu_bets"
                x: (scene.width - width) / 2; y: table.y + table.height - 48
                width: 300; height: 40
                fontSize: 26
                bold: true
                color: Theme.brand
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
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
        toggles: [pot1.sellLook, pot2.sellLook, pot3.sellLook, pot4.sellLook, pot5.sellLook, pot6.sellLook]
        onChangedByPlayer: pot => controller.CASINO_sellBuyPotBtn_click(pot)
    }
    UISellPot {
        id: xocDiaSell
        toggles: [xoc1.sellLook, xoc2.sellLook, xoc3.sellLook, xoc4.sellLook, xoc5.sellLook, xoc6.sellLook]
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
        baucuaPots: [pot1.info, pot2.info, pot3.info, pot4.info, pot5.info, pot6.info]
        xocdiaPots: [xoc1.info, xoc2.info, xoc3.info, xoc4.info, xoc5.info, xoc6.info]
        taixiuPots: [xiu.info, tai.info]
        baucuaSellBuyPotsToggle: bauCuaSell
        xocdiaSellBuyPotsToggle: xocDiaSell
        batDia: bowl.bat
        animaBauCua: bowl.shaker
        goDiceResult: dicePanel
        xocdiaHistory: strip.xocDiaHistory
        baucuaHistory: strip.bauCuaHistory
        diceResults: [die1, die2, die3]
        txtTimeCount: taiXiuTime
        txtMoneyBet: taiXiuBets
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
