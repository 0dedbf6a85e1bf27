pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Games

// The roulette of lobby 36 over the dealer scene's backdrop: the wheel on the
// left, the felt board of numbers, splits, corners, columns, dozens and the
// six outside areas on the right, the strip of past numbers above it, the
// four chips and the spin along the bottom.
Item {
    id: board
    objectName: "roulette_board"
    width: 1280
    height: 720

    readonly property string chipArt: "qrc:/qt/qml/Halvex/Table/dealer/art/chip-"
    readonly property color red: wheelFrame.red
    readonly property color black: wheelFrame.black
    readonly property color jade: wheelFrame.jade
    // The number grid: twelve columns of three, 3 on top.
    readonly property real gx: 566
    readonly property real gy: 214
    readonly property real cw: 51
    readonly property real ch: 62

    function colourOf(n: int): color { return wheelFrame.colourOf(n) }
    function cellX(n: int): real { return gx + Math.floor((n - 1) / 3) * cw }
    function cellY(n: int): real { return gy + (2 - (n - 1) % 3) * ch }

    // The wheel and the ball over it.
    RouletteWheel {
        id: wheelFrame
        x: 58; y: 196
    }

    // The total of the bets on the board, left of the chip tray and level with it.
    Item {
        x: 24; y: chips.y + (chips.height - height) / 2
        width: 294; height: 44
        Plate {
            anchors.fill: parent
            face: Theme.panel
            radius: height / 2
            edge: Theme.hairline
            shadowDepth: 2
            hairline: false
        }
        Label {
            x: 18; width: 112; height: parent.height
            text: "Tổng cược"
            fontSize: Theme.minimumBodySize
            color: Theme.muted
            verticalAlignment: Text.AlignVCenter
        }
        Label {
            id: totalBet
            objectName: "roulette_total"
            x: 124; width: 152; height: parent.height
            fontSize: 24
            bold: true
            color: Theme.brand
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
        }
    }

    // The felt in its red lacquer and gold frame, and on it the areas' looks: one image, drawn once
    // as the table is made ahead and again when a caption or a glow changes, never under a chip.
    Item {
        id: felt
        objectName: "board_art"
        x: 470; y: 190
        width: 790; height: 350
        Plate {
            anchors.fill: parent
            face: Theme.redFace
            radius: 30
            edge: 5
            shadowDepth: 0
            gloss: true
            glossOpacity: 0.35
            hairlineColor: Theme.goldLeaf[0]
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 12
            radius: 22
            color: Theme.goldLeaf[2]
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 15
            radius: 20
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.felt[0] }
                GradientStop { position: 1.0; color: Theme.felt[2] }
            }
        }
    }
    StillLayer {
        id: boardArt
        objectName: "board_art_image"
        anchors.fill: felt
        source: felt
        // A change shows the board as it stood until the new image is in, not the board drawn live.
        holdsLast: true
        // The captions read in the image: the driving tool sees them there.
        readable: true
    }

    RouletteArea {
        objectName: "roulette_0"
        game: manager
        art: boardArt
        order: 1
        x: board.gx - 62; y: board.gy
        width: 62; height: board.ch * 3
        value: 0
        fill: board.jade
        caption: "0"
        potKind: 0
    }
    // The numbers, the splits and the corners by thirds or halves, each a repeater of its own: a repeater's
    // areas go together when the board is deleted, in one step.
    Repeater {
        model: 3
        Item {
            id: third
            required property int index
            Repeater {
                model: 12
                delegate: RouletteArea {
                    required property int index
                    readonly property int number: third.index * 12 + index + 1
                    objectName: "roulette_" + number
                    game: manager
                    art: boardArt
                    order: 1 + number
                    x: board.cellX(number); y: board.cellY(number)
                    width: board.cw; height: board.ch
                    value: number
                    fill: board.colourOf(number)
                    caption: number
                    potKind: number
                }
            }
        }
    }
    // Splits across a column line: n and n + 3.
    Repeater {
        model: 3
        Item {
            id: splitThird
            required property int index
            Repeater {
                model: 11
                delegate: RouletteArea {
                    required property int index
                    readonly property int number: splitThird.index * 11 + index + 1
                    objectName: "roulette_" + number + "_" + (number + 3)
                    game: manager
                    art: boardArt
                    order: 99 + number
                    x: board.cellX(number) + board.cw - 9; y: board.cellY(number) + 14
                    width: 18; height: board.ch - 28
                    kind: 1
                    numbers: number + "," + (number + 3)
                    framed: false
                    potKind: -6
                    potNumbers: [number, number + 3]
                }
            }
        }
    }
    // Splits across a row line: n and the n + 1 above it.
    Repeater {
        model: 2
        Item {
            id: rowHalf
            required property int index
            Repeater {
                model: 12
                delegate: RouletteArea {
                    required property int index
                    readonly property int line: rowHalf.index * 12 + index
                    readonly property int number: Math.floor(line / 2) * 3 + line % 2 + 1
                    objectName: "roulette_" + number + "_" + (number + 1)
                    game: manager
                    art: boardArt
                    order: 200 + line
                    x: board.cellX(number) + 12; y: board.cellY(number) - 9
                    width: board.cw - 24; height: 18
                    kind: 1
                    numbers: number + "," + (number + 1)
                    framed: false
                    potKind: -6
                    potNumbers: [number, number + 1]
                }
            }
        }
    }
    // Corners where four numbers meet.
    Repeater {
        model: 2
        Item {
            id: cornerHalf
            required property int index
            Repeater {
                model: 11
                delegate: RouletteArea {
                    required property int index
                    readonly property int corner: cornerHalf.index * 11 + index
                    readonly property int number: Math.floor(corner / 2) * 3 + corner % 2 + 1
                    objectName: "roulette_" + number + "_" + (number + 1) + "_" + (number + 3) + "_" + (number + 4)
                    game: manager
                    art: boardArt
                    order: 300 + corner
                    x: board.cellX(number) + board.cw - 11; y: board.cellY(number) - 11
                    width: 22; height: 22
                    kind: 1
                    numbers: number + "," + (number + 1) + "," + (number + 3) + "," + (number + 4)
                    framed: false
                    potKind: -6
                    potNumbers: [number, number + 1, number + 3, number + 4]
                }
            }
        }
    }
    Repeater {
        model: 3
        delegate: RouletteArea {
            required property int index
            objectName: "roulette_col" + (index + 1)
            game: manager
            art: boardArt
            order: 400 + index
            x: board.gx + 12 * board.cw; y: board.gy + (2 - index) * board.ch
            width: 58; height: board.ch
            kind: 3
            value: index
            caption: "2:1"
            potKind: -2
            colPot: index
        }
    }
    Repeater {
        model: 3
        delegate: RouletteArea {
            required property int index
            objectName: "roulette_dozen" + (index + 1)
            game: manager
            art: boardArt
            order: 500 + index
            x: board.gx + index * 4 * board.cw; y: board.gy + 3 * board.ch + 6
            width: 4 * board.cw; height: 46
            kind: 4
            value: index
            caption: (index * 12 + 1) + " - " + (index * 12 + 12)
            potKind: -1
            groupPot: index
        }
    }
    // The six outside areas, each two columns wide: the kind, its name, and how the pot view reads it.
    Repeater {
        model: [
            {name: "low", kind: 12, caption: "1 - 18", area: -3, flag: true},
            {name: "even", kind: 10, caption: "CHẴN", area: -5, flag: true},
            {name: "red", kind: 8, caption: "", area: -4, flag: true},
            {name: "black", kind: 9, caption: "", area: -4, flag: false},
            {name: "odd", kind: 11, caption: "LẺ", area: -5, flag: false},
            {name: "high", kind: 13, caption: "19 - 36", area: -3, flag: false}
        ]
        delegate: RouletteArea {
            required property int index
            required property var modelData
            objectName: "roulette_" + modelData.name
            game: manager
            art: boardArt
            order: 600 + index
            x: board.gx + index * 2 * board.cw; y: board.gy + 3 * board.ch + 58
            width: 2 * board.cw; height: 46
            kind: 2
            value: modelData.kind
            caption: modelData.caption
            potKind: modelData.area
            halfDown: modelData.area === -3 && modelData.flag
            evenPot: modelData.area === -5 && modelData.flag
            redColor: modelData.area === -4 && modelData.flag
            marker: modelData.area !== -4 ? "transparent" : modelData.flag ? board.red : board.black
        }
    }

    // The last bet's amount when it lies on a line between numbers, whose chip is too small to carry
    // it: a tag over the board's top edge, above the line, naming the line's numbers and all it
    // holds. Over the grid it would cover a number.
    Item {
        id: lineTag
        objectName: "roulette_line_bet"
        visible: manager.lineBetAmount !== ""
        readonly property real gap: 12
        width: lineNumbers.contentWidth + lineAmount.contentWidth + 3 * gap
        height: 34
        x: Math.max(felt.x + 18, Math.min(felt.x + felt.width - 18 - width, manager.lineBetX - width / 2))
        y: board.gy - height - 4
        Plate {
            anchors.fill: parent
            face: Theme.redFace
            radius: height / 2
            edge: 2
            shadowDepth: 2
            hairlineColor: Theme.goldLeaf[0]
        }
        Label {
            id: lineNumbers
            objectName: "roulette_line_numbers"
            x: lineTag.gap; height: parent.height
            text: manager.lineBetNumbers
            fontSize: Theme.minimumBodySize
            color: Theme.text
            verticalAlignment: Text.AlignVCenter
        }
        Label {
            id: lineAmount
            objectName: "roulette_line_amount"
            x: lineNumbers.x + lineNumbers.contentWidth + lineTag.gap; height: parent.height
            text: manager.lineBetAmount
            fontSize: 24
            bold: true
            color: Theme.brand
            verticalAlignment: Text.AlignVCenter
        }
    }

    // The numbers of this visit, the newest at the right.
    Item {
        id: strip
        objectName: "roulette_strip"
        x: 470; y: 110
        width: 700; height: 64
        Plate {
            anchors.fill: parent
            face: Theme.panel
            radius: 22
            edge: Theme.hairline
            shadowDepth: 2
            hairline: false
        }
        ScrollView {
            id: stripScroll
            x: 14; y: 8
            width: parent.width - 28; height: 48
            horizontal: true
            content: HorizontalGroup { id: stripRow; height: 48; spacing: 6 }
        }
        UIListView {
            id: stripList
            scrollRect: stripScroll
            horizontalContent: stripRow
            autoFade: false
            detailView: Component {
                Item {
                    width: 48; height: 48
                    Rectangle {
                        id: disc
                        anchors.fill: parent
                        radius: 24
                        border.color: Theme.goldLeaf[1]
                        border.width: 2
                    }
                    Label {
                        id: discNumber
                        anchors.fill: parent
                        fontSize: Theme.minimumBodySize
                        bold: true
                        color: Theme.text
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    RoulletItemHistoryView {
                        image: disc
                        txtNumber: discNumber
                        spriteVis: [board.red, board.black, board.jade]
                    }
                }
            }
        }
        RoulletHistoryListView {
            id: history
            uiListView: stripList
            shownItems: 13
        }
    }

    // The four chips on a dark tray.
    Item {
        id: chips
        objectName: "roulette_chips"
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
        RouletteChipChoice { index: 1; face: "500"; group: chipGroup; game: manager; isOn: true }
        RouletteChipChoice { index: 2; face: "10K"; group: chipGroup; game: manager }
        RouletteChipChoice { index: 3; face: "50K"; group: chipGroup; game: manager }
        RouletteChipChoice { index: 4; face: "500K"; group: chipGroup; game: manager }
        Item { id: spawnSpot; anchors.centerIn: parent; width: 1; height: 1 }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: Theme.screenMargin
        y: 612
        spacing: 14
        layoutDirection: Qt.RightToLeft
        ActionButton {
            objectName: "spin_btn"
            width: 210; height: 80
            implicitWidth: 210
            text: "Quay"
            onTapped: manager.OnClickSpin()
        }
        ActionButton {
            objectName: "cancel_btn"
            kind: "black"
            width: 210; height: 80
            implicitWidth: 210
            text: "Hủy cược"
            onTapped: manager.OnClickCancelBet()
        }
    }

    // Where won chips go: the player's own money, at the bottom left.
    Item { id: winSpot; x: 120; y: 660; width: 1; height: 1 }

    // The own plays of the roulette, in the shell's history.
    RoundButton {
        objectName: "history_btn"
        x: strip.x + strip.width + 14
        y: strip.y + (strip.height - height) / 2
        source: "qrc:/qt/qml/Halvex/Social/art/icon-history.svg"
        onTapped: manager.ShowUserHistory()
    }

    RoulltetGameManager {
        id: manager
        anchors.fill: parent
        // Its own file: the board makes chips long after it is made.
        chipTemplate: Qt.createComponent("qrc:/qt/qml/Halvex/Games/dealer/roulette/RouletteChip.qml")
        posSpawnChip: spawnSpot
        posWinChip: winSpot
        txtTotalMoneyBet: totalBet
        wheelView: wheelFrame.view
        historyListView: history
        lstSpriteChipBet: [board.chipArt + "500.svg", board.chipArt + "10K.svg", board.chipArt + "50K.svg", board.chipArt + "500K.svg"]
    }
}
