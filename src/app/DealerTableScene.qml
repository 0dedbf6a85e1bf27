pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell
import Halvex.Table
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

    // A pot: its art on paper, its name and total on a dark band, the
    // player's own bet in a badge, the lucky multiplier, the win glow and the
    // toggle with which the dealer sells it and the others buy it.
    component PotCard: Button {
        id: card
        required property int pot
        required property string name
        /// The animal's picture, or none for a pot that draws its own art.
        property string animal: ""
        /// A Xóc Đĩa side pot's four coins, red as 1; a main pot's single word.
        property var coins: []
        property string word: ""
        property color wordColor: Theme.redFace[1]
        property list<color> paper: ["#FFF8E2", Theme.paper]
        property alias info: potInfo
        property alias sellLook: sellLook
        property bool showsTotal: true
        objectName: "pot_" + pot
        width: 220; height: 166
        pressScale: 0.97
        onTapped: controller.CASINO_potBtn_Click(pot)

        Rectangle {
            id: glow
            objectName: "pot_win"
            anchors.fill: parent
            anchors.margins: -6
            radius: 24
            color: "#40FFC800"
            border.color: Theme.brand
            border.width: 4
            visible: false
        }
        Rectangle {
            anchors.fill: parent
            radius: 18
            gradient: Gradient {
                GradientStop { position: 0.0; color: card.paper[0] }
                GradientStop { position: 1.0; color: card.paper[1] }
            }
            border.color: Theme.goldLeaf[2]
            border.width: 2.5
        }
        Rectangle {
            visible: card.animal !== ""
            x: (card.width - width) / 2; y: 8
            width: 104; height: 104; radius: 52
            color: "#F3DDA6"
            border.color: "#E5B98A"
            border.width: 1.5
        }
        Picture {
            visible: card.animal !== ""
            x: (card.width - width) / 2; y: 2
            width: 116; height: 116
            source: card.animal !== "" ? scene.art + "pot-" + card.animal + ".svg" : ""
        }
        Row {
            visible: card.coins.length > 0
            anchors.horizontalCenter: parent.horizontalCenter
            y: 44
            spacing: 3
            Repeater {
                model: card.coins
                Picture {
                    required property int modelData
                    width: card.width < 200 ? 30 : 40; height: width + 2
                    source: scene.art + (modelData === 1 ? "coin-red.svg" : "coin-white.svg")
                }
            }
        }
        Label {
            visible: card.word !== ""
            x: 12; y: 20
            width: card.width - 24; height: 80
            text: card.word
            fontFamily: Theme.displayFont
            fontSize: 64
            minimumFontSize: 36
            fit: true
            bold: true
            color: card.wordColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Plate {
            id: band
            x: 4; y: card.height - 46
            width: card.width - 8; height: 42
            face: Theme.panel
            radius: 14
            edge: 0
            shadowDepth: 0
            hairline: false
        }
        Label {
            x: 14; y: band.y + 4
            width: 84; height: 34
            text: card.name.toUpperCase()
            // Numbers in the text face: the display face's figures are old-style.
            fontFamily: /[0-9]/.test(card.name) ? Theme.textFont : Theme.displayFont
            fontSize: 24
            minimumFontSize: 16
            fit: true
            bold: true
            color: Theme.text
            verticalAlignment: Text.AlignVCenter
        }
        Label {
            id: total
            objectName: "pot_total"
            // The dealer's Tài Xỉu tells no pot's total.
            visible: card.showsTotal
            x: 96; y: band.y + 4
            width: card.width - x - 14; height: 34
            fontSize: 22
            minimumFontSize: 14
            fit: true
            bold: true
            color: Theme.brand
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
        }
        // The player's own bet: a red badge while he has one on the pot.
        Plate {
            x: card.width - width - 8; y: 8
            width: Math.max(64, ownBet.contentWidth + 24); height: 36
            visible: ownBet.visible && ownBet.text !== "0"
            face: Theme.redFace
            radius: 18
            edge: 2
            shadowDepth: 1
            hairlineColor: Theme.goldLeaf[1]
        }
        Label {
            id: ownBet
            objectName: "pot_own"
            x: card.width - 8 - Math.max(64, contentWidth + 24); y: 8
            width: Math.max(64, contentWidth + 24); height: 36
            opacity: text === "0" ? 0 : 1
            fontSize: 20
            bold: true
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Plate {
            x: 8; y: 8
            width: 56; height: 36
            visible: lucky.visible
            face: Theme.jadeFace
            radius: 18
            edge: 2
            shadowDepth: 1
            hairlineColor: Theme.goldLeaf[1]
        }
        Label {
            id: lucky
            objectName: "pot_lucky"
            x: 8; y: 8
            width: 56; height: 36
            visible: false
            fontSize: 22
            bold: true
            color: Theme.brand
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        // The toggle with which the dealer sells the pot and the others buy it.
        Item {
            x: (card.width - width) / 2; y: 72
            width: 132; height: 44
            // Shown and hidden by the table, as the toggle's own object.
            Toggle {
                id: sell
                objectName: "sellpot_" + card.pot
                anchors.fill: parent
                visible: false
                graphic: bought
                Plate {
                    anchors.fill: parent
                    face: Theme.blackFace
                    radius: 16
                    edge: 2
                    shadowDepth: 1
                    hairlineColor: Theme.ornament
                }
                Plate {
                    id: bought
                    anchors.fill: parent
                    face: Theme.goldFace
                    radius: 16
                    edge: 2
                    shadowDepth: 1
                    hairlineColor: "#8A5410"
                }
                Label {
                    anchors.fill: parent
                    text: sell.isOn ? "Mua cửa" : "Bán cửa"
                    fontSize: 20
                    bold: true
                    color: sell.isOn ? Theme.goldLabel : Theme.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                UIToggle {
                    id: sellLook
                    toggle: sell
                }
            }
        }
        PotInfo {
            id: potInfo
            txtAllBet: total
            txtOwnerBet: ownBet
            txtLucky: lucky
            winEfx: glow
        }
    }

    // One face under the bowl: a die of the animals, or a Xóc Đĩa coin.
    component BowlFace: Item {
        id: face
        property alias picture: facePicture
        property bool coin: false
        width: coin ? 44 : 72
        height: width
        Picture {
            anchors.fill: parent
            anchors.margins: -4
            visible: !face.coin
            source: scene.art + "die-blank.svg"
        }
        Picture {
            id: facePicture
            anchors.centerIn: parent
            width: face.coin ? 44 : 52; height: width
        }
    }

    // A bet chip of the look, Ø 88, with its amount on it; the chosen one is ringed in gold.
    component BetChip: Toggle {
        id: chip
        required property int index
        required property string face
        objectName: "chip_" + index
        width: 88; height: 88
        x: 24 + (index - 1) * 112
        y: 12
        group: chipGroup
        graphic: ring
        // The first chip starts chosen, before the table is made.
        onIsOnChanged: if (isOn && controller) controller.CASINO_betSelect(index)

        Rectangle {
            id: ring
            anchors.centerIn: parent
            width: 104; height: 104; radius: 52
            color: "transparent"
            border.color: Theme.brand
            border.width: 5
        }
        Picture {
            id: chipFace
            anchors.fill: parent
            source: scene.art + "chip-" + chip.face + ".svg"
        }
        Label {
            id: amount
            anchors.centerIn: parent
            width: 54; height: 32
            fontSize: 22
            minimumFontSize: 14
            fit: true
            bold: true
            color: Theme.text
            outlineColor: "#80000000"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        ChipButton {
            toggle: chip
            image: chipFace
            text: amount
        }
        UIToggle {
            alphaIsOn: 1
            alphaIsOff: 1
            textContent: amount
            colorIsOn: Theme.text
            colorIsOff: Theme.text
        }
    }

    // A past Xóc Đĩa result on the strip: its four coins, the reds first.
    component XocDiaResult: Item {
        width: 52; height: 54
        Picture { id: coins; anchors.fill: parent }
        XOCDIA_HistoryItemView {
            image: coins
            spriteVis: [scene.art + "coins-0.svg", scene.art + "coins-1.svg", scene.art + "coins-2.svg",
                        scene.art + "coins-3.svg", scene.art + "coins-4.svg"]
        }
    }

    // A past Bầu Cua throw on the strip: its three dice on a card, the newest edged in gold.
    component BauCuaResult: Item {
        id: throwCard
        width: 104; height: 44
        Rectangle {
            anchors.fill: parent
            radius: 10
            color: "#FFF8E2"
            border.color: die1.opacity < 1 ? "#C9A772" : Theme.brand
            border.width: die1.opacity < 1 ? 1.5 : 3
            opacity: die1.opacity < 1 ? 0.5 : 1
        }
        Row {
            anchors.centerIn: parent
            spacing: 2
            Picture { id: die1; width: 32; height: 32 }
            Picture { id: die2; width: 32; height: 32 }
            Picture { id: die3; width: 32; height: 32 }
        }
        BAUCUA_HistoryItemView {
            image: [die1, die2, die3]
            spriteVis: [scene.art + "pot-deer.svg", scene.art + "pot-gourd.svg", scene.art + "pot-rooster.svg",
                        scene.art + "pot-fish.svg", scene.art + "pot-crab.svg", scene.art + "pot-shrimp.svg"]
        }
    }

    // A seat of the felt, drawn smaller than the card table's.
    component TableSeat: PlayerSeat {
        required property int index
        objectName: "dealer_seat_" + index
        transformOrigin: Item.TopLeft
        scale: 0.7
        x: index < 3 ? table.x + 26 : table.x + table.width - 26 - 156 * 0.7
        y: table.y + 20 + (index % 3) * 116
    }

    // The dealer's seat: one of the house's pictures in the gold ring, with the plate beside it.
    component DealerSeat: Item {
        id: root
        property alias view: dealerView
        width: 300; height: 106

        Item {
            id: seated
            objectName: "seat_dealer"
            anchors.fill: parent
            visible: false
            Rectangle {
                width: 106; height: 106; radius: 53
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Theme.goldLeaf[0] }
                    GradientStop { position: 0.5; color: Theme.goldLeaf[2] }
                    GradientStop { position: 1.0; color: Theme.goldLeaf[4] }
                }
                Picture {
                    id: face1
                    anchors.centerIn: parent
                    width: 96; height: 96
                    source: scene.art + "dealer-1.svg"
                }
                Picture {
                    id: face2
                    anchors.centerIn: parent
                    width: 96; height: 96
                    source: scene.art + "dealer-2.svg"
                }
                Picture {
                    id: face3
                    anchors.centerIn: parent
                    width: 96; height: 96
                    source: scene.art + "dealer-3.svg"
                }
                // The house's record names its picture by number; the drawn one stands for it.
                Picture {
                    id: picture
                    anchors.centerIn: parent
                    width: 90; height: 90
                    visible: false
                }
                DealerSprite {
                    listSprite: [face1, face2, face3]
                }
            }
            Plate {
                x: 114; y: 22
                width: 180; height: 62
                face: Theme.panel
                radius: Theme.plateRadius
                edge: Theme.hairline
                shadowDepth: 2
                hairline: false
                Label {
                    id: name
                    objectName: "dealer_name"
                    x: 8; width: parent.width - 16
                    y: 5; height: 26
                    fontSize: 20
                    minimumFontSize: 16
                    fit: true
                    bold: true
                    color: Theme.text
                    horizontalAlignment: Text.AlignHCenter
                }
                Label {
                    id: money
                    x: 8; width: parent.width - 16
                    y: 31; height: 26
                    fontSize: 22
                    minimumFontSize: 16
                    fit: true
                    bold: true
                    color: Theme.brand
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
        Item {
            id: empty
            width: 106; height: 106
        }
        // While nobody holds the seat the house deals: its picture and its name keep the place.
        Item {
            objectName: "seat_house"
            anchors.fill: parent
            visible: !seated.visible
            Rectangle {
                width: 106; height: 106; radius: 53
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Theme.goldLeaf[0] }
                    GradientStop { position: 0.5; color: Theme.goldLeaf[2] }
                    GradientStop { position: 1.0; color: Theme.goldLeaf[4] }
                }
                Picture {
                    anchors.centerIn: parent
                    width: 96; height: 96
                    source: scene.art + "dealer-1.svg"
                }
            }
            Plate {
                x: 114; y: 22
                width: 180; height: 62
                face: Theme.panel
                radius: Theme.plateRadius
                edge: Theme.hairline
                shadowDepth: 2
                hairline: false
                Label {
                    anchors.fill: parent
                    text: "Nhà cái"
                    fontFamily: Theme.displayFont
                    fontSize: 26
                    bold: true
                    color: Theme.brand
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
        Item { id: noCrown; visible: false }
        AvatarView {
            id: avatar
            imageAvatar: picture
            displayName: name
        }
        NumberAddEffect {
            id: counter
            number: money
            type: NumberAddEffect.ToFull
        }
        PlayerMoneyView {
            id: purse
            moneyNumber: counter
        }
        PlayerView {
            id: dealerView
            avatarView: avatar
            moneyView: purse
            seat: seated
            owner: noCrown
            iconDefault: empty
        }
    }

    // The backdrop.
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

    // The roulette's board holds its own controller; the dealer table stays hidden there.
    Loader {
        anchors.fill: parent
        active: controller.casinoMode === 3
        source: active ? "qrc:/qt/qml/Halvex/Games/dealer/roulette/RouletteBoard.qml" : ""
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

    // The table shows once the room's information has placed the players.
    UIAnimation {
        id: tableShown
        objectName: "dealer_table"
        animationIn: UIAnimation.FadeIn
        animationOut: UIAnimation.FadeOut
        anchors.fill: parent
        visible: false

        DealerSeat {
            id: dealer
            x: (scene.width - 300) / 2; y: 96
        }

        // The results so far, beside the dealer: the newest at the right, the older at half strength, and how often
        // each came up. The dealer's Tài Xỉu keeps none.
        Item {
            id: strip
            objectName: "history_strip"
            x: 796; y: 102
            width: 380; height: 92
            visible: controller.casinoMode !== 2
            Plate {
                anchors.fill: parent
                face: Theme.panel
                radius: 22
                edge: Theme.hairline
                shadowDepth: 2
                hairline: false
            }
            ScrollView {
                id: xocDiaScroll
                x: 10; y: 19
                width: 236; height: 54
                horizontal: true
                // Unclipped: the strip shows no more than fit, see `shownItems`.
                visible: controller.casinoMode === 0
                content: HorizontalGroup { id: xocDiaRow; height: 54; spacing: 6 }
            }
            ScrollView {
                id: bauCuaScroll
                x: 10; y: 24
                width: 214; height: 44
                horizontal: true
                // Unclipped: the strip shows no more than fit, see `shownItems`.
                visible: controller.casinoMode === 1
                content: HorizontalGroup { id: bauCuaRow; height: 44; spacing: 6 }
            }
            Column {
                x: 256; y: 12
                visible: controller.casinoMode === 0
                Label {
                    id: chanCount
                    objectName: "history_chan"
                    width: 116; height: 34
                    fontSize: 21
                    bold: true
                    color: Theme.text
                    verticalAlignment: Text.AlignVCenter
                }
                Label {
                    id: leCount
                    objectName: "history_le"
                    width: 116; height: 34
                    fontSize: 21
                    bold: true
                    color: Theme.text
                    verticalAlignment: Text.AlignVCenter
                }
            }
            Row {
                x: 230; y: 6
                visible: controller.casinoMode === 1
                spacing: 2
                Label {
                    id: firstFaces
                    objectName: "history_faces_1"
                    width: 72; height: 80
                    fontSize: 15
                    bold: true
                    color: Theme.text
                    verticalAlignment: Text.AlignVCenter
                }
                Label {
                    id: lastFaces
                    objectName: "history_faces_2"
                    width: 72; height: 80
                    fontSize: 15
                    bold: true
                    color: Theme.text
                    verticalAlignment: Text.AlignVCenter
                }
            }
            UIListView {
                id: xocDiaList
                scrollRect: xocDiaScroll
                horizontalContent: xocDiaRow
                autoFade: false
                detailView: Component { XocDiaResult {} }
            }
            UIListView {
                id: bauCuaList
                scrollRect: bauCuaScroll
                horizontalContent: bauCuaRow
                autoFade: false
                detailView: Component { BauCuaResult {} }
            }
            XOCDIA_HistoryListView {
                id: xocDiaHistory
                uiListView: xocDiaList
                shownItems: 4
                hisChanTxt: chanCount
                hisLeTxt: leCount
            }
            BAUCUA_HistoryListView {
                id: bauCuaHistory
                uiListView: bauCuaList
                shownItems: 2
                hisChanTxt: firstFaces
                hisLeTxt: lastFaces
            }
        }

        // The felt: a gold-edged red rim round the jade cloth.
        Item {
            id: table
            x: Theme.screenMargin; y: 210
            width: scene.width - 2 * Theme.screenMargin; height: 376

            Rectangle {
                x: 6; y: 12
                width: parent.width - 12; height: parent.height - 6
                radius: 36
                color: "#000000"
                opacity: 0.35
            }
            Plate {
                anchors.fill: parent
                face: Theme.redFace
                radius: 36
                edge: 5
                shadowDepth: 0
                gloss: true
                glossOpacity: 0.35
                hairlineColor: Theme.goldLeaf[0]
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

        // Three seats on either side of the pots, as they sit round the felt;
        // the old tables and the dealer's Tài Xỉu seat nobody there.
        Item {
            anchors.fill: parent
            visible: !controller.oldVersion && controller.casinoMode !== 2
            TableSeat { id: seat0; index: 0 }
            TableSeat { id: seat1; index: 1 }
            TableSeat { id: seat2; index: 2 }
            TableSeat { id: seat3; index: 3 }
            TableSeat { id: seat4; index: 4 }
            TableSeat { id: seat5; index: 5 }
        }

        // The bowl on its plate, left of the pots: the faces under it, the
        // lid the animator lifts, and the ring counting the state down.
        Item {
            id: bowl
            objectName: "bowl"
            x: table.x + 136; y: table.y + 64
            width: 250; height: 250

            Picture {
                anchors.centerIn: parent
                width: 250; height: 250
                source: scene.art + "bowl-plate.svg"
            }
            Item {
                id: faces
                objectName: "bowl_faces"
                anchors.fill: parent
                // Out of sight under the lid, thrown afresh each time it lifts.
                visible: bat.isOpen
                BowlFace { id: face1; x: 92; y: 50; coin: controller.casinoMode === 0 }
                BowlFace { id: face2; x: 52; y: 124; coin: controller.casinoMode === 0 }
                BowlFace { id: face3; x: 128; y: 128; coin: controller.casinoMode === 0 }
                BowlFace { id: face4; x: 150; y: 80; coin: true }
                ControlUIXocDiaAndBauCua {
                    targetBanChoi: [xocDiaPots, bauCuaPots]
                    xiNgaus: [face1, face2, face3, face4]
                    valueRandom: Qt.point(10, 10)
                    eulerRandom: Qt.vector3d(0, 0, 24)
                }
            }
            Item {
                id: lid
                objectName: "bowl_lid"
                width: 224; height: 160
                // The animator's "isOpen" lifts the lid and lowers it.
                property bool lifted: false
                // Lifted, it rests tilted beside the plate where no seat is, or rises out of the way of the seats.
                readonly property bool aside: controller.oldVersion
                x: lifted && aside ? -120 : 13
                y: lifted ? (aside ? -96 : -70) : 30
                rotation: lifted && aside ? -24 : 0
                scale: lifted && !aside ? 1.15 : 1
                opacity: lifted && !aside ? 0 : 1
                Behavior on x { NumberAnimation { duration: 420; easing.type: Easing.OutCubic } }
                Behavior on y { NumberAnimation { duration: 420; easing.type: Easing.OutCubic } }
                Behavior on rotation { NumberAnimation { duration: 420; easing.type: Easing.OutCubic } }
                Behavior on scale { NumberAnimation { duration: 420; easing.type: Easing.OutCubic } }
                Behavior on opacity { NumberAnimation { duration: 420 } }
                Picture {
                    id: lidPicture
                    anchors.fill: parent
                    source: scene.art + "bowl-lid.svg"
                    SequentialAnimation on rotation {
                        id: wobble
                        running: false
                        loops: 2
                        NumberAnimation { to: -7; duration: 90 }
                        NumberAnimation { to: 7; duration: 180 }
                        NumberAnimation { to: 0; duration: 90 }
                    }
                }
                Animator {
                    id: lidAnimator
                    onParametersChanged: lid.lifted = GetBool("isOpen")
                }
                Animator {
                    id: shaker
                    onPlayed: wobble.restart()
                }
            }
            // The state's countdown: the ring empties as the time runs out.
            Item {
                x: 196; y: -6
                width: 84; height: 84
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: -4
                    radius: width / 2
                    visible: countdownText.visible
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: Theme.blackFace[0] }
                        GradientStop { position: 1.0; color: Theme.blackFace[2] }
                    }
                    border.color: Theme.goldLeaf[1]
                    border.width: 2.5
                }
                Picture {
                    id: countdownRing
                    objectName: "bowl_ring"
                    anchors.fill: parent
                    anchors.margins: 4
                    source: "qrc:/qt/qml/Halvex/Table/art/turn-ring.svg"
                    fillMethod: Picture.Radial
                    fillOrigin: Picture.Top
                    visible: false
                }
                Label {
                    id: countdownText
                    objectName: "bowl_countdown"
                    anchors.fill: parent
                    visible: false
                    fontSize: 34
                    bold: true
                    color: Theme.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
            BatDia {
                id: bat
                vis: [face1.picture, face2.picture, face3.picture, face4.picture]
                xocdiaVisSpite: [scene.art + "coin-white.svg", scene.art + "coin-red.svg"]
                baucuaVisSpite: [scene.art + "pot-deer.svg", scene.art + "pot-gourd.svg", scene.art + "pot-rooster.svg",
                                 scene.art + "pot-fish.svg", scene.art + "pot-crab.svg", scene.art + "pot-shrimp.svg"]
                taixiuVisSprite: [scene.art + "die-1.svg", scene.art + "die-2.svg", scene.art + "die-3.svg",
                                  scene.art + "die-4.svg", scene.art + "die-5.svg", scene.art + "die-6.svg"]
                txtCoolDown: countdownText
                imgCoolDown: countdownRing
                batAnim: lidAnimator
                canvasBat: bowl
                onShaken: wobble.restart()
            }
        }

        // The pots of Bầu Cua: three across, two down, in the pots' own order.
        Item {
            id: bauCuaPots
            objectName: "baucua_pots"
            anchors.fill: parent
            visible: false
            Grid {
                x: table.x + 424; y: table.y + 20
                columns: 3
                spacing: 12
                PotCard { id: pot1; pot: 1; animal: "deer"; name: "Hươu" }
                PotCard { id: pot2; pot: 2; animal: "gourd"; name: "Bầu" }
                PotCard { id: pot3; pot: 3; animal: "rooster"; name: "Gà" }
                PotCard { id: pot4; pot: 4; animal: "fish"; name: "Cá" }
                PotCard { id: pot5; pot: 5; animal: "crab"; name: "Cua" }
                PotCard { id: pot6; pot: 6; animal: "shrimp"; name: "Tôm" }
            }
        }

        // The pots of Xóc Đĩa: even and odd across the top, the four coin counts below.
        Item {
            id: xocDiaPots
            objectName: "xocdia_pots"
            anchors.fill: parent
            visible: false
            Column {
                x: table.x + 424; y: table.y + 20
                spacing: 12
                Row {
                    spacing: 12
                    PotCard { id: xoc1; pot: 1; name: "Chẵn"; word: "CHẴN"; width: 336 }
                    PotCard { id: xoc2; pot: 2; name: "Lẻ"; word: "LẺ"; width: 336 }
                }
                Row {
                    spacing: 12
                    PotCard { id: xoc3; pot: 3; name: "4Đ"; coins: [1, 1, 1, 1]; width: 162 }
                    PotCard { id: xoc4; pot: 4; name: "4T"; coins: [0, 0, 0, 0]; width: 162 }
                    PotCard { id: xoc5; pot: 5; name: "3T1Đ"; coins: [0, 0, 0, 1]; width: 162 }
                    PotCard { id: xoc6; pot: 6; name: "3Đ1T"; coins: [1, 1, 1, 0]; width: 162 }
                }
            }
        }

        // The dealer's Tài Xỉu: Tài and Xỉu either side of the dice, which show on a plate of their own.
        Item {
            id: taiXiuPots
            objectName: "taixiu_pots"
            anchors.fill: parent
            visible: false
            // The bets name Xỉu 0 and Tài 1: Xỉu is pot 1, Tài pot 2, as the plaques lie in the look.
            PotCard {
                id: tai; pot: 2; name: "Tài"; word: "TÀI"; showsTotal: false
                x: table.x + 40; y: table.y + 60
                width: 380; height: 256
                paper: [Theme.redFace[0], Theme.redFace[2]]
                wordColor: Theme.brand
            }
            PotCard {
                id: xiu; pot: 1; name: "Xỉu"; word: "XỈU"; showsTotal: false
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
            BetChip { index: 1; face: "500"; isOn: true }
            BetChip { index: 2; face: "10K" }
            BetChip { index: 3; face: "50K" }
            BetChip { index: 4; face: "500K" }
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
        players: [dealer.view, seat0.view, seat1.view, seat2.view, seat3.view, seat4.view, seat5.view]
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
        batDia: bat
        animaBauCua: shaker
        goDiceResult: dicePanel
        xocdiaHistory: xocDiaHistory
        baucuaHistory: bauCuaHistory
        diceResults: [die1, die2, die3]
        txtTimeCount: taiXiuTime
        txtMoneyBet: taiXiuBets
        anim: tableShown
        // Over the top row of pots' pictures, below the dealer's seat: no name or amount lies under a word.
        wordsCentre: Qt.point(table.x + 424 + 339, table.y + 64)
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
