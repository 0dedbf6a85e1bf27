pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Table

// A pot: its art on paper, its name and total on a dark band, the
// player's own bet in a badge, the lucky multiplier, the win glow and the
// toggle with which the dealer sells it and the others buy it.
Button {
    id: card
    readonly property string dealerArt: "qrc:/qt/qml/Halvex/Table/dealer/art/"
    required property int pot
    required property string name
    /// The table whose pot this is: a tap bets on it.
    required property IGUIM_Casino casino
    /// The animal's picture, or none for a pot that draws its own art.
    property string animal: ""
    /// A Xóc Đĩa side pot's four coins, red as 1; a main pot's single word.
    property var coins: []
    property string word: ""
    /// The word stands at the pot's left rather than its middle.
    property bool wordAside: false
    property color wordColor: Theme.redFace[1]
    property list<color> paper: ["#FFF8E2", Theme.paper]
    property alias info: potInfo
    property alias sellLook: sellLook
    property bool showsTotal: true
    objectName: "pot_" + pot
    width: 220; height: 166
    pressScale: 0.97
    onTapped: casino.CASINO_potBtn_Click(pot)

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
        source: card.animal !== "" ? card.dealerArt + "pot-" + card.animal + ".svg" : ""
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
                source: card.dealerArt + (modelData === 1 ? "coin-red.svg" : "coin-white.svg")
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
        horizontalAlignment: card.wordAside ? Text.AlignLeft : Text.AlignHCenter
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
    // A small pot's name is short ("3Đ1T"): its total takes the room, whole at the body size.
    readonly property real nameWidth: card.width < 200 ? 58 : 84
    Label {
        x: 14; y: band.y + 4
        width: card.nameWidth; height: 34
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
        x: card.nameWidth + 16; y: band.y + 4
        width: card.width - x - 12; height: 34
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
        width: ownBet.width; height: 36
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
        // Sized by its text's natural width, which its own width never changes.
        x: card.width - 8 - width; y: 8
        width: Math.max(64, implicitWidth + 24); height: 36
        opacity: text === "0" ? 0 : 1
        fontSize: Theme.minimumBodySize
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
    // Where the chips lie, as the look stacks them: right of the art and the word, under the own bet's badge
    // and over the band, so that no chip covers a word of the pot.
    Item {
        id: chipBed
        objectName: "pot_chips"
        x: card.width - 8 - width; y: 46
        width: card.word !== "" ? 76 : 64; height: band.y - y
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
                fontSize: Theme.minimumBodySize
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
        chipBed: chipBed
    }
}
