import QtQuick
import Halvex.Engine
import Halvex.Ui

// Touches as the lobby will read them: event banners that a swipe turns and
// a press opens, and a floating button that the player drags within the
// table's limits.
Item {
    id: world
    width: 1280
    height: 720

    Backdrop { title: "Cử chỉ" }

    property int banner: 0
    readonly property var banners: ["Nạp lần đầu tặng 100%", "Đua top Tiến Lên", "Vòng quay may mắn"]

    Item {
        id: strip
        objectName: "banners"
        x: Theme.screenMargin; y: 100
        width: 340; height: 260
        Plate {
            anchors.fill: parent
            face: Theme.redFace
            radius: Theme.windowRadius
            edge: Theme.windowStroke
            gloss: true
            glossOpacity: 0.4
        }
        Picture {
            anchors.centerIn: parent
            width: 200; height: 200
            source: "qrc:/qt/qml/Halvex/Ui/art/drum.svg"
            opacity: 0.2
        }
        Label {
            objectName: "banner_title"
            anchors.centerIn: parent
            width: parent.width - 80
            horizontalAlignment: Text.AlignHCenter
            wrap: true
            text: world.banners[world.banner]
            // Numbers in the banners are set in the text face: the display face's figures are old-style.
            fontFamily: Theme.textFont
            fontSize: 36
            bold: true
            color: Theme.brand
            outlineColor: "#640D0E"
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            spacing: 10
            Repeater {
                model: world.banners.length
                Rectangle {
                    required property int index
                    width: 14; height: 14; radius: 7
                    color: index === world.banner ? Theme.brand : Theme.muted
                    opacity: index === world.banner ? 1 : 0.5
                }
            }
        }
        ActionFingerEvent {
            anchors.fill: parent
            onActionRight: world.banner = (world.banner + world.banners.length - 1) % world.banners.length
            onActionLeft: world.banner = (world.banner + 1) % world.banners.length
            onPress: opened.text = "Mở: " + world.banners[world.banner]
        }
    }
    Label {
        id: opened
        objectName: "opened"
        x: strip.x; y: strip.y + strip.height + 20
        fontSize: Theme.bodySize
        color: Theme.muted
        text: "Vuốt để xem sự kiện khác"
    }

    // The area the floating button may move in: x from −3 to 5 and y from
    // −3 to 3 world units around the centre of the canvas.
    Item {
        x: world.width / 2 + 72 * (2 - 5) - 36; y: world.height / 2 - 72 * 3 - 36
        width: 72 * 8 + 72; height: 72 * 6 + 72
        opacity: 0.55
        Plate {
            anchors.fill: parent
            face: Theme.well
            radius: Theme.fieldRadius
            edge: Theme.hairline + 1
            shadowDepth: 0
        }
    }
    Item {
        id: chip
        objectName: "chip"
        x: world.width / 2 - 36; y: world.height / 2 - 36
        width: 72; height: 72
        RoundButton {
            anchors.fill: parent
            source: "qrc:/qt/qml/Halvex/Ui/art/icon-log.svg"
        }
        ObjectDraggingDetech { camera: world; maxX: 5; maxY: 3 }
    }

    UIToastView {}
}
