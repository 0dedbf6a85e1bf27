import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Social

// A line of the chat list: the sender's name in his colour and the message
// beside it, wrapping under it; an emoticon plays in place of its number; how
// long ago it came below, small and faint.
Item {
    id: row
    width: parent ? parent.width : 460
    height: Math.max(message.height, emotion.visible ? emotion.height : 0) + when.height + 14

    Label {
        id: name
        objectName: "chat_row_name"
        x: 8; y: 6
        fontSize: Theme.bodySize
        bold: true
    }
    Label {
        id: message
        objectName: "chat_row_message"
        x: name.x + name.width + 5; y: 6
        width: row.width - x - 8
        fontSize: Theme.bodySize
        wrap: true
        color: Theme.text
    }
    Picture {
        id: emotion
        objectName: "chat_row_emoticon"
        x: message.x; y: 2
        width: 56; height: 56
        visible: false
    }
    SpriteAnimator {
        id: emotionPlayer
        target: emotion
    }
    Label {
        id: when
        objectName: "chat_row_time"
        x: message.x; y: Math.max(message.height, emotion.visible ? emotion.height : 0) + 8
        fontSize: 18
        color: Theme.muted
    }
    PlayerChatView {
        inListView: true
        message: message
        displayName: name
        time: when
        emotion: emotion
        emotionPlayer: emotionPlayer
        myColor: "#5CF0B0"
        otherColor: Theme.brand
    }
}
