pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Table

// The dealer's Tài Xỉu: Tài and Xỉu either side of the dice, which show on a
// plate of their own, with the time left to bet and the player's bets. Made
// as a part of its own when the table is made ahead, a step apart from the
// rest of the table.
Item {
    id: pots
    readonly property string art: "qrc:/qt/qml/Halvex/Table/dealer/art/"
    /// The table whose pots these are.
    required property IGUIM_Casino casino
    /// The felt's place, which says where the pots stand.
    required property Item tableArea
    readonly property alias tai: tai
    readonly property alias xiu: xiu
    readonly property alias time: taiXiuTime
    readonly property alias bets: taiXiuBets
    readonly property alias dicePanel: dicePanel
    readonly property alias die1: die1
    readonly property alias die2: die2
    readonly property alias die3: die3

    // The bets name Xỉu 0 and Tài 1: Xỉu is pot 1, Tài pot 2, as the plaques lie in the look.
    PotCard {
        id: tai; pot: 2; casino: pots.casino; name: "Tài"; word: "TÀI"; showsTotal: false
        x: pots.tableArea.x + 40; y: pots.tableArea.y + 60
        width: 380; height: 256
        paper: [Theme.redFace[0], Theme.redFace[2]]
        wordColor: Theme.brand
    }
    PotCard {
        id: xiu; pot: 1; casino: pots.casino; name: "Xỉu"; word: "XỈU"; showsTotal: false
        x: pots.tableArea.x + pots.tableArea.width - 40 - 380; y: pots.tableArea.y + 60
        width: 380; height: 256
        paper: [Theme.jadeFace[0], Theme.jadeFace[2]]
        wordColor: Theme.brand
    }
    // The time left to bet.
    Label {
        id: taiXiuTime
        objectName: "taixiu_time"
        x: (pots.width - width) / 2; y: pots.tableArea.y + 14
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
        x: (pots.width - width) / 2; y: pots.tableArea.y + 80
        width: 250; height: 250
        visible: false
        Picture { anchors.fill: parent; source: pots.art + "bowl-plate.svg" }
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
        x: (pots.width - width) / 2; y: pots.tableArea.y + pots.tableArea.height - 48
        width: 300; height: 40
        fontSize: 26
        bold: true
        color: Theme.brand
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
