import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Social

// The card lobby's chat box: its lines over a dark well, the newest at the
// bottom, and the field under them. It stands in the room list and moves into
// the card table with the player.
Item {
    id: box
    objectName: "chat_box"
    width: 300
    height: 200

    property alias mover: mover

    Plate {
        anchors.fill: parent
        face: Theme.well
        radius: Theme.fieldRadius
        edge: Theme.hairline + 0.5
        shadowDepth: 2
        hairline: false
    }
    ScrollView {
        id: scroll
        objectName: "chat_box_scroll"
        x: 16; y: 8
        width: box.width - 32; height: field.y - y - 6
        vertical: true
        clip: true
        content: VerticalGroup { id: column; width: scroll.width; spacing: 2 }
    }
    InputField {
        id: field
        objectName: "chat_box_input"
        x: 6; y: box.height - height - 6
        width: box.width - 12; height: Theme.touchTarget - 8
        characterLimit: 200
        placeholder: hint
        Label {
            id: hint
            x: 16; anchors.verticalCenter: parent.verticalCenter
            text: "Trò chuyện"; color: Theme.muted; fontSize: Theme.bodySize
        }
    }
    TapHandler { onTapped: mover.tapped() }

    ChatBoxGameCard {
        input: field
        viewChatBox: Component {
            Label {
                objectName: "chat_box_line"
                width: parent ? parent.width : 0
                fontSize: Theme.bodySize
                wrap: true
                color: Theme.text
                visible: false
            }
        }
        folderViewChat: column
        scrollRectChat: scroll
    }
    ConnectFrameChatInGame {
        id: mover
        rectTranfromChat: box
    }
}
