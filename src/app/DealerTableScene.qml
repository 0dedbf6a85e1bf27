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

    // A pot: the animal on paper, its name and total on a dark band, the
    // player's own bet in a badge, the lucky multiplier and the win glow.
    component PotCard: Button {
        id: card
        required property int pot
        required property string animal
        required property string name
        property alias info: potInfo
        property alias sellLook: sellLook
        objectName: "pot_" + pot
        width: 296; height: 170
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
                GradientStop { position: 0.0; color: "#FFF8E2" }
                GradientStop { position: 1.0; color: Theme.paper }
            }
            border.color: Theme.goldLeaf[2]
            border.width: 2.5
        }
        Rectangle {
            x: 14; y: 10
            width: 124; height: 124; radius: 62
            color: "#F3DDA6"
            border.color: "#E5B98A"
            border.width: 1.5
        }
        Picture {
            x: 6; y: 2
            width: 140; height: 140
            source: scene.art + "pot-" + card.animal + ".svg"
        }
        Plate {
            id: band
            x: 4; y: card.height - 48
            width: card.width - 8; height: 44
            face: Theme.panel
            radius: 14
            edge: 0
            shadowDepth: 0
            hairline: false
        }
        Label {
            x: 16; y: band.y + 4
            width: 110; height: 36
            text: card.name.toUpperCase()
            fontFamily: Theme.displayFont
            fontSize: 26
            minimumFontSize: 18
            fit: true
            bold: true
            color: Theme.text
            verticalAlignment: Text.AlignVCenter
        }
        Label {
            id: total
            objectName: "pot_total"
            x: 126; y: band.y + 4
            width: card.width - x - 16; height: 36
            fontSize: 24
            minimumFontSize: 16
            fit: true
            bold: true
            color: Theme.brand
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
        }
        // The player's own bet: a red badge while he has one on the pot.
        Plate {
            x: card.width - width - 10; y: 10
            width: Math.max(78, ownBet.contentWidth + 28); height: 40
            visible: ownBet.visible && ownBet.text !== "0"
            face: Theme.redFace
            radius: 20
            edge: 2
            shadowDepth: 1
            hairlineColor: Theme.goldLeaf[1]
        }
        Label {
            id: ownBet
            objectName: "pot_own"
            x: card.width - 10 - Math.max(78, contentWidth + 28); y: 10
            width: Math.max(78, contentWidth + 28); height: 40
            opacity: text === "0" ? 0 : 1
            fontSize: 22
            bold: true
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Rectangle {
            x: 154; y: 14
            width: 62; height: 40; radius: 20
            visible: lucky.visible
            color: Theme.jadeFace[1]
            border.color: Theme.goldLeaf[1]
            border.width: 2
        }
        Label {
            id: lucky
            objectName: "pot_lucky"
            x: 154; y: 14
            width: 62; height: 40
            visible: false
            fontSize: 24
            bold: true
            color: Theme.brand
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        // The toggle with which the dealer sells the pot and the others buy it.
        Item {
            x: 160; y: 62
            width: 120; height: 52
            // Shown and hidden by the table, as the toggle's own object.
            Toggle {
                id: sell
                objectName: "sell_pot_" + card.pot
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
                    // Only the player's own tap sells or buys: the table shows the toggles quietly.
                    onTurnedOn: byPlayer => { if (byPlayer) controller.CASINO_sellBuyPotBtn_click(card.pot) }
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
        UIToggle {
            alphaIsOn: 1
            alphaIsOff: 1
            textContent: amount
            colorIsOn: Theme.text
            colorIsOff: Theme.text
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

        // Three seats on either side of the pots, as they sit round the felt.
        TableSeat { id: seat0; index: 0 }
        TableSeat { id: seat1; index: 1 }
        TableSeat { id: seat2; index: 2 }
        TableSeat { id: seat3; index: 3 }
        TableSeat { id: seat4; index: 4 }
        TableSeat { id: seat5; index: 5 }

        // The pots of Bầu Cua: three across, two down, in the pots' own order.
        Item {
            id: bauCua
            objectName: "baucua_pots"
            anchors.fill: parent
            Grid {
                id: pots
                x: (scene.width - width) / 2; y: table.y + 24
                columns: 3
                spacing: 14
                PotCard { id: pot1; pot: 1; animal: "deer"; name: "Hươu" }
                PotCard { id: pot2; pot: 2; animal: "gourd"; name: "Bầu" }
                PotCard { id: pot3; pot: 3; animal: "rooster"; name: "Gà" }
                PotCard { id: pot4; pot: 4; animal: "fish"; name: "Cá" }
                PotCard { id: pot5; pot: 5; animal: "crab"; name: "Cua" }
                PotCard { id: pot6; pot: 6; animal: "shrimp"; name: "Tôm" }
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
        tabkeOnBau: bauCua
        baucuaPots: [pot1.info, pot2.info, pot3.info, pot4.info, pot5.info, pot6.info]
        baucuaSellBuyPotsToggle: bauCuaSell
        anim: tableShown
        // Their own files, not components of this one: the pools make them long after the scene is made.
        chipSpritePrefab: Qt.createComponent("qrc:/qt/qml/Halvex/App/DealerChip.qml")
        textEfxPrefab: Qt.createComponent("qrc:/qt/qml/Halvex/App/DealerText.qml")
        coinBusrtEfxPrefab: Qt.createComponent("qrc:/qt/qml/Halvex/Ui/effects/CoinBurstView.qml")
        gmPrefabs: [
            Component { CasinoGameManager {} },
            Component { CasinoGameManager {} },
            Component { CasinoGameManager {} }
        ]
    }
}
