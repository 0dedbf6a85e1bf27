pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Social

// The chat panel, sliding in from the right over the lobby or the table: the
// view's title and a close button, the lines, and below them the field and
// its send button; at a table the five quick texts and the emoticons too.
UIAnimation {
    id: panel
    objectName: "chat_panel"
    navigation: UIAnimation.Popup
    animationIn: UIAnimation.SlideIn
    startPos: UIAnimation.RightScreenEdge
    animationOut: UIAnimation.SlideOut
    endPos: UIAnimation.RightScreenEdge
    x: 1280 - width
    width: 560
    height: 720
    visible: false

    property alias view: chat

    // Taps beside the panel close it.
    MouseArea {
        x: -panel.x; width: panel.x; height: panel.height
        onClicked: chat.Hide()
    }
    Plate {
        anchors.fill: parent
        face: Theme.panel
        radius: Theme.windowRadius
        edge: Theme.windowStroke
        shadowDepth: 4
        hairline: true
    }
    Picture {
        x: 90; y: 200
        width: 360; height: 360
        source: "qrc:/qt/qml/Halvex/Ui/art/drum.svg"
        opacity: Theme.drumOpacity
    }
    MouseArea { anchors.fill: parent }

    Label {
        id: title
        objectName: "chat_title"
        x: Theme.windowPadding; y: 24
        width: parent.width - 2 * Theme.windowPadding - close.width
        height: 56
        fontFamily: Theme.displayFont
        fontSize: 36
        bold: true
        color: Theme.goldText[1]
        outlineColor: "#5A2A06"
        verticalAlignment: Text.AlignVCenter
    }
    RoundButton {
        id: close
        objectName: "chat_close"
        x: parent.width - width - 20; y: 16
        source: "qrc:/qt/qml/Halvex/Ui/art/icon-close.svg"
        onTapped: chat.Hide()
    }

    // The two views, hidden unless a screen asks for them.
    Item {
        id: modes
        visible: false
        ToggleGroup { id: modeTabs }
        TabToggle { id: roomTab; group: modeTabs; text: "Bàn"; onIsOnChanged: if (isOn) chat.updateChatViewGame() }
        TabToggle { id: worldTab; group: modeTabs; text: "Chung"; onIsOnChanged: if (isOn) chat.updateChatViewWorld() }
        UIToggleGroup { id: modeStrip; toggleGroup: modeTabs }
    }

    Plate {
        id: well
        x: 20; y: 92
        width: parent.width - 40
        height: entry.y - y - 12
        face: Theme.well
        radius: Theme.fieldRadius
        edge: Theme.hairline
        shadowDepth: 0
        hairline: false
    }
    ScrollView {
        id: scroll
        objectName: "chat_scroll"
        x: well.x + 6; width: well.width - 12
        y: well.y + 6; height: well.height - 12
        vertical: true
        clip: true
        content: VerticalGroup { id: column; width: scroll.width; spacing: 4 }
    }
    UIListView {
        id: rows
        scrollRect: scroll
        verticalContent: column
        autoFade: false
        detailView: Component { ChatRow {} }
    }
    PlayerChatListView {
        id: lines
        objectName: "chat_lines"
        uiListView: rows
    }

    // At a table: the quick texts, or the emoticons.
    Item {
        id: tableTools
        x: 20; y: entry.y - height - 12
        width: parent.width - 40; height: 64 + 288
        visible: chat.atTableView
        ToggleGroup { id: toolTabs }
        Row {
            spacing: 8
            TabToggle { id: quickTab; objectName: "chat_quick_tab"; width: 200; height: 56; group: toolTabs; isOn: true; text: "Câu nhanh" }
            TabToggle { id: emoTab; objectName: "chat_emo_tab"; width: 200; height: 56; group: toolTabs; text: "Biểu cảm" }
        }
        Flow {
            y: 64
            width: parent.width
            spacing: 8
            visible: quickTab.isOn
            Repeater {
                model: chat.quickTexts
                Button {
                    id: quick
                    required property int index
                    required property string modelData
                    objectName: "quick_" + index
                    width: (tableTools.width - 8) / 2; height: Theme.touchTarget
                    pressScale: 0.95
                    label: quickText
                    onTapped: chat.SendQuickChat(index)
                    Plate {
                        anchors.fill: parent
                        face: Theme.blackFace
                        radius: Theme.buttonRadius
                        edge: Theme.hairline + 1
                        shadowDepth: 2
                        gloss: true
                        glossOpacity: 0.4
                    }
                    Label {
                        id: quickText
                        anchors.fill: parent
                        anchors.leftMargin: 12; anchors.rightMargin: 12
                        text: quick.modelData
                        fontSize: Theme.bodySize
                        minimumFontSize: 18
                        fit: true
                        wrap: true
                        color: Theme.text
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }
        EmoGrid {
            id: emoticons
            objectName: "chat_emoticons"
            y: 64
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 7
            visible: emoTab.isOn
            onChosen: (number) => chat.SendChatEmotion(number)
        }
    }
    // Lifted over the lines while the table's tools show.
    Binding { target: well; property: "height"; value: tableTools.y - well.y - 12; when: tableTools.visible }

    // The field and its send button.
    Item {
        id: entry
        x: 20; y: parent.height - height - 24
        width: parent.width - 40; height: Theme.fieldHeight
        InputField {
            id: input
            objectName: "chat_input"
            width: parent.width - send.width - Theme.gap; height: parent.height
            characterLimit: 200
            placeholder: hint
            Label {
                id: hint
                x: 20; anchors.verticalCenter: parent.verticalCenter
                text: "Nhập tin nhắn"; color: Theme.muted; fontSize: Theme.bodySize
            }
        }
        ActionButton {
            id: send
            objectName: "chat_send"
            x: parent.width - width
            width: 140; height: parent.height
            text: "Gửi"
        }
    }

    ChatView {
        id: chat
        inputChat: input
        buttonSendChat: send
        chatTitle: title
        chatListView: lines
        anim: panel
        toggleGroupChatMode: modeStrip
        modeGroup: modes
    }
}
