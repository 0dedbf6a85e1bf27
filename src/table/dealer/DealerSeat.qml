import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell
import Halvex.Table

// The dealer's seat: one of the house's pictures in the gold ring, with the plate beside it.
Item {
    id: root
    readonly property string dealerArt: "qrc:/qt/qml/Halvex/Table/dealer/art/"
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
                source: root.dealerArt + "dealer-1.svg"
            }
            Picture {
                id: face2
                anchors.centerIn: parent
                width: 96; height: 96
                source: root.dealerArt + "dealer-2.svg"
            }
            Picture {
                id: face3
                anchors.centerIn: parent
                width: 96; height: 96
                source: root.dealerArt + "dealer-3.svg"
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
                fontSize: Theme.minimumBodySize
                minimumFontSize: Theme.minimumBodySize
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
                minimumFontSize: Theme.minimumBodySize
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
                source: root.dealerArt + "dealer-1.svg"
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
