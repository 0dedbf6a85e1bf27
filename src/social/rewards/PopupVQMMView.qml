import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell
import Halvex.Social

// The lucky wheel: the big wheel of prizes and the small one of multipliers
// inside it under one pointer, the tickets left, the prize counter and the spin.
Canvas {
    id: root
    objectName: "popup_vqmm"
    width: 1280
    height: 720

    PopupVQMM {
        root: root
        content: frame.content
    }

    RoomWindow {
        id: frame
        windowName: "wheel_window"
        closeName: "wheel_close"
        title: "Vòng Quay May Mắn"
        windowWidth: 1060
        windowHeight: 660

        WheelDisc {
            id: big
            objectName: "wheel_big"
            x: 44; y: 116
            width: 500; height: 500
            sign: 1
            disc: "qrc:/qt/qml/Halvex/Social/rewards/art/wheel-big.svg"
            labelRadius: 196
            labelWidth: 90
            labelSize: 26
            pictureSize: 64
        }
        WheelDisc {
            id: small
            objectName: "wheel_small"
            x: big.x + (big.width - width) / 2; y: big.y + (big.height - height) / 2
            width: 292; height: 292
            sign: -1
            disc: "qrc:/qt/qml/Halvex/Social/rewards/art/wheel-small.svg"
            labelRadius: 88
            labelWidth: 92
            labelSize: 22
            radial: true
        }
        Picture {
            x: big.x + big.width / 2 - width / 2; y: big.y - 30
            width: 48; height: 64
            source: "qrc:/qt/qml/Halvex/Social/rewards/art/pointer.svg"
        }
        // Each wheel brakes over one turn and a little: from the slice where it
        // starts braking it comes to a crawl just short of its target's window,
        // so a spin rests within a few seconds of its arming.
        CirleRota {
            id: bigTurn
            cirle: big.face
            speedRota: 360
            sign: 1
            // (360² - 10²) / (2 × 372°): braking starts a slice before the target.
            brakingSpeed: 174
            timeStop: 2
        }
        CirleRota {
            id: smallTurn
            cirle: small.face
            speedRota: 300
            sign: -1
            // (300² - 10²) / (2 × 312°): turning the other way, braking starts a slice past the target.
            brakingSpeed: 144
            timeStop: 1.5
        }

        // The tickets, the prize and the spin, right of the wheels.
        Plate {
            id: side
            x: 590; y: 116
            width: frame.windowWidth - x - Theme.windowPadding; height: 330
            face: Theme.well
            radius: Theme.fieldRadius
            edge: Theme.hairline
            shadowDepth: 0
            hairline: false
        }
        Column {
            x: side.x + 24; y: side.y + 18
            width: side.width - 48
            spacing: 6
            Label { width: parent.width; height: 32; text: "Lượt quay miễn phí"; fontSize: Theme.minimumBodySize; color: Theme.muted }
            Label { id: freeTickets; objectName: "wheel_free"; width: parent.width; height: 44; text: "0"; fontSize: 34; bold: true; color: Theme.brand }
            Label { width: parent.width; height: 32; text: "Lượt quay"; fontSize: Theme.minimumBodySize; color: Theme.muted }
            Label { id: paidTickets; objectName: "wheel_paid"; width: parent.width; height: 44; text: "0"; fontSize: 34; bold: true; color: Theme.brand }
            Label { width: parent.width; height: 32; text: "Giải thưởng"; fontSize: Theme.minimumBodySize; color: Theme.muted }
            Label { id: prize; objectName: "wheel_prize"; width: parent.width; height: 48; text: "0"; fontSize: Theme.moneySize; bold: true; color: Theme.text }
        }
        CounterEffect {
            id: counter
            txtNumber: [prize]
            speedCounter: 0.05
        }
        ActionButton {
            id: spin
            objectName: "spin_btn"
            x: side.x + (side.width - width) / 2; y: side.y + side.height + 40
            width: 300; height: 80
            text: "QUAY"
        }

        ManagerVQMM {
            cirleRotaSmall: smallTurn
            cirleRotaBig: bigTurn
            inforCircleSmall: small.info
            inforCircleBig: big.info
            counterEffect: counter
            btplay: spin
            btClose: frame.closeButton
            ticket_Money: paidTickets
            ticket_Free: freeTickets
            panel: frame.content
        }
    }
}
