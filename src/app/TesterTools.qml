import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Net
import Halvex.App
import Halvex.Table

// The testers' tools over the main scene: the overlay with the frame rate and
// the connection at the left, and under its buttons the two inputs of the
// effect bench and the switch of the debug log, which takes effect at the
// next start. The strip sits below the screens' top bars and brand, clear of
// the player's own widgets. Players never see the tools; the switch still
// carries the stored setting, so the log follows it for everyone.
Item {
    anchors.fill: parent
    property alias debugSwitch: debugSwitch

    GameTestManager {
        objectName: "test_bench"
        anchors.fill: parent
        fire: fire
        jump: jump
        chips: chips
        coinEffect: Component { CoinBurstView {} }
        chipEffect: Component {
            Item {
                width: 44; height: 44
                Picture {
                    anchors.fill: parent
                    source: "qrc:/qt/qml/Halvex/Table/dealer/art/chip-50K.svg"
                }
                ChipEffect {}
            }
        }
        cardTemplate: Component {
            Picture {
                width: 76
                height: 104
            }
        }
    }

    component ToolButton: Button {
        property alias text: caption.text
        width: 200; height: 30
        label: caption
        // The tools' own small layout, as the overlay's buttons have it.
        minimumTouchSize: 30
        Plate { anchors.fill: parent; face: Theme.blackFace; radius: 8; edge: 1.5; shadowDepth: 1 }
        Label { id: caption; anchors.fill: parent; fontSize: 20; color: Theme.text; horizontalAlignment: Text.AlignHCenter }
    }

    Item {
        id: strip
        x: 0; y: 232
        width: 200; height: 200

        FPSDisplayNewView {
            objectName: "developer_overlay"
        }
        ToolButton { id: fire; objectName: "test_coins"; x: 0; y: 110; width: 96; text: "Coins" }
        ToolButton { id: chips; objectName: "test_chips"; x: 104; y: 110; width: 96; text: "Chips" }
        ToolButton { id: jump; objectName: "test_card"; x: 0; y: 140; text: "Card" }
        TabToggle {
            id: debugSwitch
            objectName: "debug_switch"
            x: 0; y: 170
            width: 200; height: 30
            text: "Debug log"
        }
    }
}
