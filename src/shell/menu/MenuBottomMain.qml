import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell

// The lobby's bottom bar, under the tiles: the entries of the screens the
// lobby opens, each an icon and its name. It shows with the lobby screen and
// goes when a room list or a table takes its place.
UIAnimation {
    id: bar
    objectName: "MenuBottomMain"
    navigation: UIAnimation.Menu
    animationIn: UIAnimation.SlideIn
    startPos: UIAnimation.BottomScreenEdge
    animationOut: UIAnimation.SlideOut
    endPos: UIAnimation.BottomScreenEdge
    y: 720 - height
    width: 1280
    height: 82
    visible: false

    property alias chatButton: chat
    property alias chatIcon: chatGlyph
    /// The gold "Nạp Xu" at the bar's centre was tapped: the top-up opens.
    signal topUp()
    property alias rankingButton: ranking
    /// The friends and the events entries were tapped.
    signal friends()
    signal events()
    /// The count of the event running, on the events entry.
    property alias eventsBadge: eventsBadge.countView

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.panel[0] }
            GradientStop { position: 1.0; color: Theme.panel[1] }
        }
    }
    // The gold edge over the bar.
    Rectangle {
        width: parent.width; height: 3
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Theme.goldLeaf[2] }
            GradientStop { position: 0.5; color: Theme.goldLeaf[0] }
            GradientStop { position: 1.0; color: Theme.goldLeaf[2] }
        }
    }
    MouseArea { anchors.fill: parent }

    // The chat, first of the entries.
    Button {
        id: chat
        objectName: "chat_btn"
        x: Theme.screenMargin + 12; y: 5
        width: chatGlyph.width + chatLabel.implicitWidth + 36; height: 74
        pressScale: 0.95
        picture: chatGlyph
        Picture {
            id: chatGlyph
            x: 8; anchors.verticalCenter: parent.verticalCenter
            width: 44; height: 44
            source: "qrc:/qt/qml/Halvex/Shell/art/icon-chat.svg"
        }
        Label {
            id: chatLabel
            x: chatGlyph.x + chatGlyph.width + 12
            anchors.verticalCenter: parent.verticalCenter
            text: "Trò chuyện"
            fontSize: Theme.labelSize
            bold: true
            color: Theme.text
        }
    }

    // The top-up, in gold at the centre.
    ActionButton {
        id: topUpButton
        objectName: "topup_btn"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        width: 240; height: 72
        text: "Nạp Xu"
        caption.anchors.leftMargin: wallet.x + wallet.width + 4
        onTapped: bar.topUp()
        Picture {
            id: wallet
            x: 30; anchors.verticalCenter: parent.verticalCenter
            width: 40; height: 40
            source: "qrc:/qt/qml/Halvex/Shell/art/icon-wallet.svg"
        }
    }

    // The rankings, beside the chat.
    Button {
        id: ranking
        objectName: "ranking_btn"
        x: chat.x + chat.width + 12; y: 5
        width: rankingGlyph.width + rankingLabel.implicitWidth + 36; height: 74
        pressScale: 0.95
        picture: rankingGlyph
        Picture {
            id: rankingGlyph
            x: 8; anchors.verticalCenter: parent.verticalCenter
            width: 44; height: 44
            source: "qrc:/qt/qml/Halvex/Shell/art/icon-ranking.svg"
        }
        Label {
            id: rankingLabel
            x: rankingGlyph.x + rankingGlyph.width + 12
            anchors.verticalCenter: parent.verticalCenter
            text: "Xếp hạng"
            fontSize: Theme.labelSize
            bold: true
            color: Theme.text
        }
    }

    // The friends and the events, right of the top-up.
    Button {
        id: friendsEntry
        objectName: "friends_btn"
        x: topUpButton.x + topUpButton.width + 24; y: 5
        width: friendsGlyph.width + friendsLabel.implicitWidth + 36; height: 74
        pressScale: 0.95
        picture: friendsGlyph
        onTapped: bar.friends()
        Picture {
            id: friendsGlyph
            x: 8; anchors.verticalCenter: parent.verticalCenter
            width: 48; height: 40
            source: "qrc:/qt/qml/Halvex/Shell/art/icon-people.svg"
        }
        Label {
            id: friendsLabel
            x: friendsGlyph.x + friendsGlyph.width + 12
            anchors.verticalCenter: parent.verticalCenter
            text: "Bạn bè"
            fontSize: Theme.labelSize
            bold: true
            color: Theme.text
        }
    }
    Button {
        id: eventsEntry
        objectName: "events_btn"
        x: friendsEntry.x + friendsEntry.width + 12; y: 5
        width: eventsGlyph.width + eventsLabel.implicitWidth + 36; height: 74
        pressScale: 0.95
        picture: eventsGlyph
        onTapped: bar.events()
        Picture {
            id: eventsGlyph
            x: 8; anchors.verticalCenter: parent.verticalCenter
            width: 44; height: 44
            source: "qrc:/qt/qml/Halvex/Shell/art/icon-events.svg"
            CountBadge {
                id: eventsBadge
                name: "events_badge"
                x: parent.width - width / 2; y: -8
                width: 26; height: 26
            }
        }
        Label {
            id: eventsLabel
            x: eventsGlyph.x + eventsGlyph.width + 12
            anchors.verticalCenter: parent.verticalCenter
            text: "Sự kiện"
            fontSize: Theme.labelSize
            bold: true
            color: Theme.text
        }
    }
}
