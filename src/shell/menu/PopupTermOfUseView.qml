import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell

// The terms of use: a tall window of the look over a scrim, the terms
// scrolling inside it, and one button that closes it.
Canvas {
    id: root
    objectName: "popup_terms"
    width: 1280
    height: 720

    PopupTermOfUse {
        root: dialog
        content: content
    }

    UIMessengerTermOfUse {
        id: dialog
        objectName: "terms_dialog"
        width: root.width
        height: root.height
        popupOverlay: overlay
        popupContent: content
        title: title
        messager: message
        submessenger: more
        scrollRect: scroll
        buttonClose: close
        button_1: agree

        UIAnimation {
            id: overlay
            covers: true
            width: dialog.width
            height: dialog.height
            animationIn: UIAnimation.FadeIn
            animationOut: UIAnimation.FadeOut
            timeAnimationIn: 0.2
            timeAnimationOut: 0.2
            Rectangle {
                anchors.fill: parent
                color: Theme.scrim
                opacity: Theme.scrimOpacity
            }
            MouseArea { anchors.fill: parent }
        }

        UIAnimation {
            id: content
            objectName: "terms_content"
            navigation: UIAnimation.Popup
            animationIn: UIAnimation.SlideIn
            startPos: UIAnimation.TopScreenEdge
            animationOut: UIAnimation.SlideOut
            endPos: UIAnimation.BottomScreenEdge
            width: 980
            height: 640
            x: (dialog.width - width) / 2
            y: (dialog.height - height) / 2

            MouseArea { anchors.fill: parent }
            Plate {
                anchors.fill: parent
                face: Theme.panel
                radius: Theme.windowRadius
                edge: Theme.windowStroke
            }
            Picture {
                anchors.centerIn: parent
                width: 460; height: 460
                source: "qrc:/qt/qml/Halvex/Ui/art/drum.svg"
                color: Qt.rgba(Theme.ornament.r, Theme.ornament.g, Theme.ornament.b, Theme.drumOpacity)
            }
            Label {
                id: title
                objectName: "terms_title"
                x: 96; width: content.width - 192
                y: 26; height: 60
                fontFamily: Theme.displayFont
                fontSize: Theme.headingSize
                minimumFontSize: 26
                bold: true
                fit: true
                color: Theme.goldText[1]
                outlineColor: "#5A2A06"
                horizontalAlignment: Text.AlignHCenter
            }
            Plate {
                id: well
                x: Theme.windowPadding; width: content.width - 2 * x
                y: 100; height: content.height - y - 120
                face: Theme.well
                radius: Theme.fieldRadius
                edge: Theme.hairline
                shadowDepth: 0
                hairline: false
            }
            ScrollView {
                id: scroll
                x: well.x + 24; width: well.width - 48
                y: well.y + 8; height: well.height - 16
                clip: true
                vertical: true
                content: Column {
                    width: scroll.width
                    Label {
                        id: message
                        objectName: "terms_text"
                        width: parent.width
                        wrap: true
                        fontSize: Theme.bodySize
                        color: Theme.text
                    }
                    Label {
                        id: more
                        objectName: "terms_more"
                        width: parent.width
                        wrap: true
                        fontSize: Theme.bodySize
                        color: Theme.text
                    }
                }
            }
            ActionButton {
                id: agree
                objectName: "terms_agree"
                kind: "gold"
                width: 300; height: 76
                x: (content.width - width) / 2
                y: content.height - height - 24
            }
            RoundButton {
                id: close
                objectName: "terms_close"
                x: content.width - width + 14
                y: -14
                source: "qrc:/qt/qml/Halvex/Ui/art/icon-close.svg"
            }
        }
    }
}
