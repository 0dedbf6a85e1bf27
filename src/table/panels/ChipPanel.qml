import QtQuick
import Halvex.Engine
import Halvex.Ui

// The chip games' own parts of the felt: the stake slider by the player's
// seat, stepped by the room's bet, and Ba Cây Gà's chicken pot.
Item {
    id: root
    width: 1280
    height: 720

    property alias sliderBet: stake
    property alias gaMoneyTxt: potAmount
    property alias stakePanel: stakePanel
    property alias pot: pot

    // The stake: a gold slider of one to ten room bets, the amount over it;
    // low by the player's seat, under the hand he showed last.
    Item {
        id: stakePanel
        objectName: "stake_panel"
        x: 236; y: 586
        width: 420; height: 110
        visible: false
        Plate {
            anchors.fill: parent
            face: Theme.panel
            radius: Theme.fieldRadius
            edge: 2.5
            shadowDepth: 3
        }
        Label {
            x: 24; y: 10
            width: 150; height: 34
            text: "Mức cược"
            fontSize: Theme.labelSize
            bold: true
            color: Theme.muted
            verticalAlignment: Text.AlignVCenter
        }
        Label {
            id: stakeAmount
            objectName: "stake_amount"
            x: 170; y: 10
            width: parent.width - 194; height: 34
            fontSize: Theme.moneySize
            minimumFontSize: Theme.minimumBodySize
            fit: true
            bold: true
            color: Theme.brand
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
        }
        Slider {
            id: stakeSlider
            objectName: "stake_slider"
            x: 24; y: 50
            width: parent.width - 48; height: 52
            minimum: 1
            maximum: 10
            wholeNumbers: true
            UISlider { id: stake; sliderValue: stakeAmount }
        }
    }

    // The chicken pot: the chips of every hand's stake, and their amount; under
    // the table's buttons beside the seat across, clear of the hands shown on the felt.
    Item {
        id: pot
        objectName: "chicken_pot"
        x: 822; y: 180
        width: 300; height: 84
        visible: false
        Plate {
            anchors.fill: parent
            face: Theme.well
            radius: 18
            edge: 2.5
            shadowDepth: 3
        }
        Picture {
            x: 14; y: 10
            width: 64; height: 64
            source: "qrc:/qt/qml/Halvex/Table/panels/art/chicken.svg"
        }
        Repeater {
            model: 3
            Picture {
                required property int index
                x: 238 + index * 4; y: 32 - index * 8
                width: 40; height: 40
                source: "qrc:/qt/qml/Halvex/Table/panels/art/chip.svg"
            }
        }
        Label {
            id: potAmount
            objectName: "chicken_pot_amount"
            x: 84; y: 0
            width: 140; height: parent.height
            fontSize: Theme.moneySize
            minimumFontSize: Theme.minimumBodySize
            fit: true
            bold: true
            color: Theme.brand
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
