import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell

// The lobby's bottom bar, under the tiles: the entries of the screens the
// lobby opens, each an icon over its name, and the gold top-up at its centre.
// It shows with the lobby screen and goes when a room list or a table takes
// its place.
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
    property alias chatIcon: chat.glyph
    property alias rankingButton: ranking
    /// The gold "Nạp Xu" at the bar's centre was tapped: the top-up opens.
    signal topUp()
    /// "Két sắt" was tapped: the safe opens.
    signal safe()
    /// The friends and the events entries were tapped.
    signal friends()
    signal events()
    /// The count of the event running, on the events entry.
    property alias eventsBadge: eventsBadge.countView
    /// The rewards of play and the lucky wheel were tapped.
    signal missions()
    signal wheel()
    /// The wheel tickets' badge: the dot and its count.
    property alias wheelBadge: wheelBadge
    /// "Đại lý", the agency directory; it shows while the server says so.
    property alias agencyButton: agency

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

    // Left of the top-up: the chat, the rankings and the events.
    Row {
        x: Theme.screenMargin + 12; y: 4
        spacing: 6
        BarEntry {
            id: chat
            objectName: "chat_btn"
            icon: "qrc:/qt/qml/Halvex/Shell/art/icon-chat.svg"
            text: "Trò chuyện"
        }
        BarEntry {
            id: ranking
            objectName: "ranking_btn"
            icon: "qrc:/qt/qml/Halvex/Shell/art/icon-ranking.svg"
            text: "Xếp hạng"
        }
        BarEntry {
            objectName: "events_btn"
            icon: "qrc:/qt/qml/Halvex/Shell/art/icon-events.svg"
            text: "Sự kiện"
            onTapped: bar.events()
            CountBadge {
                id: eventsBadge
                name: "events_badge"
                x: parent.width / 2 + 12; y: 0
                width: 26; height: 26
            }
        }
        BarEntry {
            objectName: "missions_btn"
            icon: "qrc:/qt/qml/Halvex/Shell/art/icon-missions.svg"
            text: "Nhiệm vụ"
            onTapped: bar.missions()
        }
    }

    // The top-up, in gold at the centre.
    ActionButton {
        id: topUpButton
        objectName: "topup_btn"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        width: 180; height: 72
        text: "Nạp Xu"
        caption.anchors.leftMargin: wallet.x + wallet.width + 4
        onTapped: bar.topUp()
        Picture {
            id: wallet
            x: 18; anchors.verticalCenter: parent.verticalCenter
            width: 40; height: 40
            source: "qrc:/qt/qml/Halvex/Shell/art/icon-wallet.svg"
        }
    }

    // Right of the top-up: the friends and the safe; the floating MINI button keeps the corner.
    Row {
        x: topUpButton.x + topUpButton.width + 8; y: 4
        spacing: 2
        BarEntry {
            objectName: "wheel_btn"
            icon: "qrc:/qt/qml/Halvex/Shell/art/icon-wheel.svg"
            text: "Vòng quay"
            onTapped: bar.wheel()
            Rectangle {
                id: ticketDot
                objectName: "wheel_badge"
                x: parent.width / 2 + 10; y: 0
                width: 30; height: 30
                radius: width / 2
                color: Theme.suitRed
                border.color: "#FFE9A8"
                border.width: 2
                visible: false
                Label {
                    id: ticketCount
                    objectName: "wheel_badge_count"
                    anchors.fill: parent
                    fontSize: 18
                    minimumFontSize: 12
                    fit: true
                    bold: true
                    color: "#FFFFFF"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
            InforViewAllObjec {
                id: wheelBadge
                objs: [ticketDot]
                labels: [ticketCount]
            }
        }
        BarEntry {
            objectName: "friends_btn"
            icon: "qrc:/qt/qml/Halvex/Shell/art/icon-people.svg"
            iconWidth: 48
            text: "Bạn bè"
            onTapped: bar.friends()
        }
        BarEntry {
            objectName: "safe_button"
            icon: "qrc:/qt/qml/Halvex/Shell/art/icon-safe.svg"
            text: "Két sắt"
            onTapped: bar.safe()
        }
        BarEntry {
            id: agency
            objectName: "agency_button"
            icon: "qrc:/qt/qml/Halvex/Shell/art/icon-agency.svg"
            text: "Đại lý"
            visible: false
        }
    }
}
