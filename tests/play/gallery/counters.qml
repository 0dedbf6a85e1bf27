import QtQuick
import Halvex.Engine
import Halvex.Ui

// Counting labels as the tables and boards will use them: a seat's money that
// counts up to a win, a jackpot board, the short forms, an unread badge, and
// the floating text of a win over the seat.
Item {
    id: page
    width: 1280
    height: 720

    Backdrop { title: "Số đếm" }

    // A seat's money plaque, with the win floating above it.
    Item {
        id: seat
        x: 120; y: 170
        width: 460; height: 150
        Plate {
            anchors.fill: parent
            face: Theme.redFace
            radius: Theme.plateRadius
            edge: Theme.buttonStroke
            gloss: true
            glossOpacity: 0.4
        }
        Label {
            x: 28; y: 18
            text: "Tiền của bạn"
            fontSize: Theme.labelSize
            bold: true
            color: Theme.text
        }
        Label {
            id: money
            objectName: "money"
            x: 28; y: 62
            width: parent.width - 56
            fontSize: 54
            bold: true
            color: Theme.brand
            NumberAddEffect { id: counting; type: NumberAddEffect.ToFull }
            // The seat sits down with its money; a win counts up from there.
            Component.onCompleted: counting.FillData(1000000, "Xu", 1, true, true, true)
        }
    }
    Item {
        id: floating
        x: seat.x + 80; y: seat.y - 84
        width: 300; height: 64
        // The backdrop fades as one picture, its plate with it.
        Picture {
            id: floatBack
            anchors.fill: parent
            color: "transparent"
            Plate {
                anchors.fill: parent
                face: Theme.jadeFace
                radius: 32
                edge: Theme.hairline + 1
                shadowDepth: 2
                hairline: false
            }
        }
        Label {
            id: floatText
            anchors.centerIn: parent
            fontSize: 34
            bold: true
            color: Theme.brand
        }
        TextEffext { id: win; contentTxt: floatText; backgroundImg: floatBack; totalTimeAnimation: 2.5 }
    }

    // The jackpot board.
    Item {
        x: 700; y: 170
        width: 460; height: 150
        Plate {
            anchors.fill: parent
            radius: Theme.plateRadius
            edge: Theme.buttonStroke
        }
        Label {
            x: 28; y: 18
            text: "Hũ Tài Xỉu"
            fontSize: Theme.labelSize
            bold: true
            color: Theme.muted
        }
        Label {
            id: jackpot
            objectName: "jackpot"
            x: 28; y: 62
            fontSize: 54
            bold: true
            color: Theme.brand
            text: "0"
        }
        CounterEffect { id: board; txtNumber: [jackpot]; speedCounter: 0.4; typerun: CounterEffect.single; valueNext: 2468013579 }
    }

    // Short forms and the unread badge.
    Item {
        x: 120; y: 380
        width: 1040; height: 150
        Plate {
            anchors.fill: parent
            radius: Theme.plateRadius
            edge: Theme.buttonStroke
        }
        Label {
            x: 40; y: 24
            text: "Gọn theo nghìn"
            fontSize: Theme.bodySize
            color: Theme.muted
        }
        Label {
            x: 40; y: 64
            fontSize: 40
            bold: true
            color: Theme.brand
            NumberAddEffect { id: thousands; type: NumberAddEffect.ToK }
        }
        Label {
            x: 380; y: 24
            text: "Gọn theo triệu"
            fontSize: Theme.bodySize
            color: Theme.muted
        }
        Label {
            x: 380; y: 64
            fontSize: 40
            bold: true
            color: Theme.brand
            NumberAddEffect { id: millions; type: NumberAddEffect.ToM }
        }
        RoundButton {
            id: mail
            x: 820; y: 39
            source: "qrc:/qt/qml/Halvex/Ui/art/icon-log.svg"
            Item {
                id: badge
                x: parent.width - 30; y: -8
                width: 38; height: 38
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: Theme.redFace[0] }
                        GradientStop { position: 1.0; color: Theme.redFace[2] }
                    }
                    border.color: Theme.ornament
                    border.width: 2
                }
                Label {
                    anchors.centerIn: parent
                    fontSize: Theme.minimumBodySize
                    bold: true
                    color: Theme.text
                    NumberAddEffect { id: unread; type: NumberAddEffect.ToFull }
                }
            }
            CountView { id: mailCount; circle: badge; countNumb: unread }
        }
        Label {
            x: 920; y: 64
            text: "Thư"
            fontSize: Theme.bodySize
            color: Theme.muted
        }
    }

    ActionButton {
        x: (page.width - width) / 2; y: 600
        text: "Thắng ván"
        kind: "gold"
        onTapped: {
            counting.FillData(121000000, "Xu", 1, false, true, true);
            win.SetData("+120.000.000", 0, 2.5);
            board.Run();
            thousands.FillData(15900, "", 1, true, false, true);
            millions.FillData(1234567, "", 1, true, false, true);
            mailCount.FillData(3);
        }
    }

    UIToastView {}
}
