pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui

// The message popup: a window of the look over a scrim, its title in gold
// capitals, the message (scrolling when long), one or two buttons, a close
// button and the switch for table invitations.
Canvas {
    id: root
    objectName: "popup_messenger"
    width: 1280
    height: 720

    PopupMessenger {
        root: box
        content: content
        m_toggleInvite: invite
    }

    UIMessageBox {
        id: box
        objectName: "message_box"
        width: root.width
        height: root.height
        popupOverlay: overlay
        popupContent: content
        title: title
        messager: message
        scrollRect: scroll
        buttonClose: close
        button_1: first
        text_1: first.caption
        button_2: second
        text_2: second.caption
        toggle: invite

        UIAnimation {
            id: overlay
            objectName: "message_overlay"
            // The scrim covers the screens: the scenery beneath stands still.
            covers: true
            width: box.width
            height: box.height
            animationIn: UIAnimation.FadeIn
            animationOut: UIAnimation.FadeOut
            timeAnimationIn: 0.2
            timeAnimationOut: 0.2

            Rectangle {
                anchors.fill: parent
                color: Theme.scrim
                opacity: Theme.scrimOpacity
            }
            // The scrim takes the taps meant for the screen beneath.
            MouseArea { anchors.fill: parent }
        }

        UIAnimation {
            id: content
            objectName: "message_content"
            navigation: UIAnimation.Popup
            animationIn: UIAnimation.SlideIn
            startPos: UIAnimation.TopScreenEdge
            animationOut: UIAnimation.SlideOut
            endPos: UIAnimation.BottomScreenEdge
            width: 760
            height: 530
            x: (box.width - width) / 2
            y: (box.height - height) / 2

            MouseArea { anchors.fill: parent }

            Plate {
                id: window
                anchors.fill: parent
                face: Theme.panel
                radius: Theme.windowRadius
                edge: Theme.windowStroke
            }
            Picture {
                anchors.centerIn: parent
                width: 420; height: 420
                source: "qrc:/qt/qml/Halvex/Ui/art/drum.svg"
                color: Qt.rgba(Theme.ornament.r, Theme.ornament.g, Theme.ornament.b, Theme.drumOpacity)
            }
            Repeater {
                model: 4
                Picture {
                    id: corner
                    required property int index
                    width: 36; height: 36
                    x: index % 2 === 0 ? 18 : content.width - 18 - width
                    y: index < 2 ? 18 : content.height - 18 - height
                    source: "qrc:/qt/qml/Halvex/Ui/art/corner.svg"
                    transform: Scale {
                        origin.x: 18; origin.y: 18
                        xScale: corner.index % 2 === 0 ? 1 : -1
                        yScale: corner.index < 2 ? 1 : -1
                    }
                }
            }

            Label {
                id: title
                objectName: "message_title"
                x: 96; width: content.width - 192
                y: 34; height: 64
                fontFamily: Theme.displayFont
                fontSize: Theme.headingSize
                minimumFontSize: 26
                bold: true
                fit: true
                color: Theme.goldText[1]
                outlineColor: "#5A2A06"
                horizontalAlignment: Text.AlignHCenter
            }
            Rectangle {
                x: 120; width: content.width - 240
                y: title.y + title.height + 6; height: 1.5
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0.0; color: "#00E9B949" }
                    GradientStop { position: 0.5; color: Theme.icon }
                    GradientStop { position: 1.0; color: "#00E9B949" }
                }
            }

            Plate {
                id: well
                x: Theme.windowPadding + 8; width: content.width - 2 * x
                y: 118; height: invite.visible ? 186 : 260
                face: Theme.well
                radius: Theme.fieldRadius
                edge: Theme.hairline
                shadowDepth: 0
                hairline: false
            }
            ScrollView {
                id: scroll
                x: well.x + 16; width: well.width - 32
                y: well.y + 6; height: well.height - 12
                clip: true
                content: Item {
                    width: scroll.width
                    height: Math.max(scroll.height, message.implicitHeight)
                    Label {
                        id: message
                        objectName: "message_text"
                        width: parent.width
                        y: Math.max(0, (parent.height - implicitHeight) / 2)
                        wrap: true
                        fontSize: Theme.labelSize
                        color: Theme.text
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }

            Toggle {
                id: invite
                objectName: "message_invite"
                x: well.x + 6; y: well.y + well.height + 8
                width: 420; height: Theme.touchTarget
                graphic: tick
                Plate {
                    id: tickBox
                    width: 40; height: 40
                    anchors.verticalCenter: parent.verticalCenter
                    face: Theme.well
                    radius: 10
                    edge: 2
                    shadowDepth: 1
                    hairline: false
                    Picture {
                        id: tick
                        anchors.centerIn: parent
                        width: 34; height: 34
                        source: "qrc:/qt/qml/Halvex/Ui/art/check.svg"
                    }
                }
                Label {
                    anchors.left: tickBox.right; anchors.leftMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Nhận lời mời vào bàn"
                    fontSize: Theme.bodySize
                    color: Theme.muted
                }
            }

            Row {
                id: buttons
                anchors.horizontalCenter: parent.horizontalCenter
                y: content.height - Theme.windowPadding - height
                spacing: 28
                ActionButton {
                    id: first
                    objectName: "message_button_1"
                    kind: "gold"
                    width: 260
                }
                ActionButton {
                    id: second
                    objectName: "message_button_2"
                    kind: "jade"
                    width: 260
                }
            }

            RoundButton {
                id: close
                objectName: "message_close"
                x: content.width - width + 14
                y: -14
                source: "qrc:/qt/qml/Halvex/Ui/art/icon-close.svg"
            }
        }
    }
}
