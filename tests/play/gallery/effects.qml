import QtQuick
import Halvex.Engine
import Halvex.Ui

// The small effects as a table will use them: coins that burst from the pot
// and gather into the winner's money, a turn ring and the table's rim drawn
// as circles, and the cool-down over a reward button.
Item {
    id: page
    width: 1280
    height: 720

    Backdrop { title: "Hiệu ứng" }

    // The felt with its rim drawn around it.
    Item {
        id: table
        x: 220; y: 120
        width: 440; height: 440
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.felt[0] }
                GradientStop { position: 0.6; color: Theme.felt[1] }
                GradientStop { position: 1.0; color: Theme.felt[2] }
            }
        }
        Picture {
            anchors.centerIn: parent
            width: 300; height: 300
            source: "qrc:/qt/qml/Halvex/Ui/art/drum.svg"
            opacity: Theme.drumOpacity
        }
        LineRenderer {
            objectName: "rim"
            anchors.centerIn: parent
            width: 1; height: 1
            lineWidth: 8
            UIDrawCircle { segments: 90; horizRadius: table.width / 2 - 6; vertRadius: table.height / 2 - 6 }
        }

        // The pot the coins come from.
        Item {
            id: pot
            x: (table.width - width) / 2; y: 188
            width: 180; height: 64
            Plate {
                anchors.fill: parent
                face: Theme.redFace
                radius: 18
                edge: Theme.buttonStroke
                shadowDepth: 2
                gloss: true
                glossOpacity: 0.4
            }
            Label {
                anchors.centerIn: parent
                text: "250.000"
                fontSize: Theme.moneySize
                bold: true
                color: Theme.brand
            }
        }
        CoinBurstView {
            id: burst
            objectName: "coin_burst"
            x: pot.x + pot.width / 2; y: pot.y + pot.height / 2
            visible: false
        }
    }

    // The winner's seat: avatar, turn ring and money.
    Item {
        id: seat
        x: 880; y: 150
        width: 300; height: 300
        Rectangle {
            id: avatar
            x: (seat.width - width) / 2; y: 20
            width: 90; height: 90
            radius: 45
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.jadeFace[0] }
                GradientStop { position: 1.0; color: Theme.jadeFace[2] }
            }
            border.color: Theme.ornament
            border.width: 3
            Label {
                anchors.centerIn: parent
                text: "H"
                fontFamily: Theme.displayFont
                fontSize: 48
                fontWeight: 900
                color: Theme.text
            }
        }
        LineRenderer {
            objectName: "turn_ring"
            x: avatar.x + avatar.width / 2; y: avatar.y + avatar.height / 2
            width: 1; height: 1
            lineWidth: 7
            color: Theme.turnRing
            UIDrawCircle { segments: 60; horizRadius: 53; vertRadius: 53 }
        }
        Item {
            id: plaque
            x: (seat.width - width) / 2; y: 140
            width: 200; height: 62
            Plate {
                anchors.fill: parent
                face: Theme.panel
                radius: Theme.plateRadius
                edge: Theme.buttonStroke - 1
                shadowDepth: 2
            }
            Label {
                anchors.centerIn: parent
                text: "Hương"
                fontSize: Theme.labelSize
                bold: true
                color: Theme.text
            }
        }
        Label {
            id: money
            anchors.horizontalCenter: plaque.horizontalCenter
            y: plaque.y + plaque.height + 10
            text: "1.250.000"
            fontSize: Theme.moneySize
            bold: true
            color: Theme.brand
        }
    }

    // A reward button that cools down for thirty seconds once pressed.
    Item {
        x: 960; y: 520
        width: 140; height: 140
        RoundButton {
            id: reward
            objectName: "reward"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 88; height: 88
            source: "qrc:/qt/qml/Halvex/Ui/art/icon-log.svg"
            onTapped: cooling.visible = true
        }
        Item {
            id: cooling
            objectName: "cooldown"
            anchors.fill: reward
            visible: false
            Picture {
                id: left
                anchors.fill: parent
                anchors.margins: 3
                radius: width / 2
                color: "#C8070101"
                fillMethod: Picture.Radial
            }
            CooldownScript { leftImage: left }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 96
            text: "Quà miễn phí"
            fontSize: Theme.minimumBodySize
            color: Theme.muted
        }
    }

    ActionButton {
        x: table.x + (table.width - width) / 2; y: 600
        text: "Trả thưởng"
        kind: "gold"
        onTapped: burst.coins.SetDestination(money.mapToItem(null, money.width / 2, money.height / 2))
    }

    UIToastView {}
}
