import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Social
import Halvex.Table

// A card table's chat: the button that opens the chat panel on the table's
// lines and the one whose emoticons play over the own seat, left of
// `rightEdge` at the top; the relay that puts the others' emoticons and lines
// on their seats; and the spot the lobby's chat box comes into, shown while
// the player keeps it open with its own button, since over the felt it would
// lie on a seat's cards.
Item {
    id: root
    /// Where the buttons end on the right.
    property real rightEdge: width - Theme.screenMargin
    /// The leftmost button.
    readonly property Item leftmost: boxToggle
    /// The lobby's chat box shows over the felt.
    property bool boxShown: false

    RoundButton {
        id: chat
        objectName: "chat_btn"
        x: root.rightEdge - width - Theme.gap; y: 104
        source: "qrc:/qt/qml/Halvex/Shell/art/icon-chat.svg"
    }
    ChatOpener { button: chat; icon: chat.icon }
    RoundButton {
        id: emoticon
        objectName: "emo_btn"
        x: chat.x - width - Theme.gap; y: 104
        source: "qrc:/qt/qml/Halvex/Table/art/icon-emoticon.svg"
        onTapped: emoticons.visible = !emoticons.visible
    }
    RoundButton {
        id: boxToggle
        objectName: "table_chat_box_btn"
        x: emoticon.x - width - Theme.gap; y: 104
        source: "qrc:/qt/qml/Halvex/Shell/art/icon-people.svg"
        onTapped: root.boxShown = !root.boxShown
    }
    Item {
        id: emoticons
        objectName: "table_emoticons"
        x: root.width - width - Theme.screenMargin; y: 188
        width: grid.width + 24; height: grid.height + 24
        z: 5
        visible: false
        Plate {
            anchors.fill: parent
            face: Theme.panel
            radius: Theme.windowRadius
            edge: Theme.windowStroke
            shadowDepth: 4
            hairline: true
        }
        EmoGrid {
            id: grid
            x: 12; y: 12
            prefix: "table_emo_"
            onChosen: (number) => {
                emoticons.visible = false
                relay.sendIcon(number)
            }
        }
    }
    // The others' emoticons and chat lines reach their seats.
    ChatIconGameCard { id: relay }

    // The lobby's chat box, brought in from the room list: under the table's
    // buttons, between the seat across and the right one.
    ChatBoxSpot {
        objectName: "table_chat_box"
        visible: root.boxShown
        x: 800; y: 180
        width: 270; height: 150
    }
}
