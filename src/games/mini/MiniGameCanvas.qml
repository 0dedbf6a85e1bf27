import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Games

// The floating mini games: one layer over the lobby and the tables, under the
// message popup, the toasts and the covers. The round "MINI" button floats at
// a side edge; the finger drags it, and a tap opens the radial menu of the
// games around it. The games' windows, their floating texts and the panel
// of a fund won share it.
Canvas {
    id: root
    objectName: "miniGameCanvas"
    width: 1280
    height: 720
    sortingOrder: 118

    readonly property UIAnimation group: group
    /// Where the scene makes the lottery's panel, which the lottery's first opening asks for.
    property alias lotteryPanel: layer.lotteryPanel
    readonly property string art: "qrc:/qt/qml/Halvex/Games/mini/art/"

    MiniGameLayer {
        id: layer
        textEffectRoot: texts
        textSource: "qrc:/qt/qml/Halvex/Table/FloatingText.qml"
        jackpotPanel: fundWon
        miniPokerWindow: miniPoker
        taiXiuWindow: taiXiu
        highLowWindow: highLow
    }

    // Shown with the lobby, and over the tables the player enters from it.
    // A game's window stands at the bottom's middle.
    function placeWindow(window: Item) {
        window.x = Qt.binding(() => (root.width - window.width) / 2)
        window.y = Qt.binding(() => root.height - window.height - 24)
    }

    UIAnimation {
        id: group
        objectName: "miniGameGroup"
        animationIn: UIAnimation.FadeIn
        animationOut: UIAnimation.FadeOut
        timeAnimationIn: 0.2
        timeAnimationOut: 0.2
        width: root.width
        height: root.height

        // The radial menu, centred on the button; it fades in and grows from it.
        Item {
            id: menu
            objectName: "minigame_menu"
            visible: opacity > 0 && !layer.overCardTable
            width: 400
            height: 400
            x: button.x + button.width / 2 - width / 2
            y: button.y + button.height / 2 - height / 2
            opacity: layer.menuIsShow ? 1 : 0
            scale: layer.menuIsShow ? 1 : 0.4
            Behavior on opacity { NumberAnimation { duration: 180 } }
            Behavior on scale { NumberAnimation { duration: 220; easing.type: Easing.OutBack } }

            ControlIconMiniGame {}

            // A lacquer disc under the games, with the drum faint on it.
            Plate {
                anchors.fill: parent
                face: Theme.panel
                radius: width / 2
                edge: Theme.windowStroke
                shadowDepth: 4
                opacity: 0.96
            }
            Picture {
                anchors.centerIn: parent
                width: 340
                height: 340
                source: "qrc:/qt/qml/Halvex/Ui/art/drum.svg"
                opacity: Theme.drumOpacity
            }

            MiniGameIcon { host: layer; kind: 2; name: "mini_icon_2"; picture: root.art + "mini-taixiu.svg"; title: "Tài Xỉu"; angle: -135 }
            MiniGameIcon { host: layer; kind: 0; name: "mini_icon_0"; picture: root.art + "mini-poker.svg"; title: "Mini Poker"; angle: -45 }
            MiniGameIcon { host: layer; kind: 3; name: "mini_icon_3"; picture: root.art + "mini-trenduoi.svg"; title: "Trên Dưới"; angle: 135 }
            MiniGameIcon { host: layer; kind: 4; name: "mini_icon_4"; picture: root.art + "mini-lottery.svg"; title: "Xổ Số"; angle: 45 }
        }

        // The round button: red lacquer, a gold edge and the drum's star, "MINI" on its ribbon.
        Item {
            id: button
            objectName: "minigame_menu_btn"
            visible: !layer.overCardTable
            width: 120
            height: 120
            x: root.width - width
            y: root.height - height

            Picture {
                anchors.fill: parent
                source: root.art + "mini-button.svg"
            }
            Plate {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 74
                width: 84
                height: 30
                face: Theme.redFace
                radius: 15
                edge: 2
                shadowDepth: 1
                hairline: false
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 74
                width: 84
                height: 30
                horizontalAlignment: Text.AlignHCenter
                text: "MINI"
                fontSize: Theme.minimumBodySize
                bold: true
                color: Theme.text
            }
            MouseArea {
                anchors.fill: parent
                drag.target: button
                drag.minimumX: 0
                drag.maximumX: root.width - button.width
                drag.minimumY: 0
                drag.maximumY: root.height - button.height
                onPressed: mover.pointerDown()
                onPositionChanged: if (drag.active) mover.dragged()
                onReleased: mover.pointerUp()
                onCanceled: mover.pointerUp()
            }
            AutoMoveMenuMiniGame {
                id: mover
                mRectTransfrom: button
                canvas: group
                radiaLayout: menu
                onTapEvent: layer.showMenuGame(true)
            }
            // At the house's tables the bottom corners hold the table's buttons: the button rests at the
            // head of the table, between its name and what the table shows there, and goes back after.
            // A slot machine's reels fill the head: there it rests at the right edge, past the line markers.
            property point beforeHouseTable
            Connections {
                target: layer
                function onOverHouseTableChanged() {
                    if (layer.overHouseTable) {
                        button.beforeHouseTable = Qt.point(button.x, button.y)
                        mover.glideTo(layer.overSlotMachine ? Qt.point(root.width - button.width, 300) : Qt.point(300, 96))
                    } else {
                        mover.glideTo(button.beforeHouseTable)
                    }
                }
            }
        }

        // The games' windows, over the menu and under the floating texts, each made, and its document read,
        // when its game first opens.
        ScreenHolder {
            id: taiXiu
            screenSource: "qrc:/qt/qml/Halvex/Games/mini/taixiu/MiniTaiXiuWindow.qml"
            onMade: root.placeWindow(item)
        }
        ScreenHolder {
            id: miniPoker
            screenSource: "qrc:/qt/qml/Halvex/Games/mini/minipoker/MiniPokerWindow.qml"
            onMade: root.placeWindow(item)
        }
        ScreenHolder {
            id: highLow
            screenSource: "qrc:/qt/qml/Halvex/Games/mini/trenduoi/TrenDuoiWindow.qml"
            onMade: root.placeWindow(item)
        }

        // The fund won, celebrated over every window, made when first won; the win floats above it.
        ScreenHolder {
            id: fundWon
            screenSource: "qrc:/qt/qml/Halvex/Games/mini/slot/SlotBigWin.qml"
            onMade: screen.objectName = "mini_jackpot"
        }

        // The mini games' floating texts, over the panel (which stands high over a machine's reels,
        // at 40).
        Item {
            id: texts
            anchors.fill: parent
            z: 41
        }
    }
}
