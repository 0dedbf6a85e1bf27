import QtQuick
import Halvex.Engine
import Halvex.Ui

// The diagnostic log: a round control at the left opens a panel that
// slides in from the left with the newest lines on top, errors in red.
// The whole of it shows only while the debug switch is on.
UIAnimation {
    id: root
    objectName: "log_view"
    width: 1280
    height: 720
    animationIn: UIAnimation.FadeIn
    animationOut: UIAnimation.FadeOut

    RoundButton {
        id: open
        objectName: "log_open"
        x: Theme.screenMargin
        // Above the bottom bars and the hotline of the screens beneath.
        y: root.height - height - 200
        source: "qrc:/qt/qml/Halvex/Ui/art/icon-log.svg"
        onTapped: log.Show()
    }

    UIAnimation {
        id: panel
        objectName: "log_panel"
        navigation: UIAnimation.Popup
        animationIn: UIAnimation.SlideIn
        startPos: UIAnimation.LeftScreenEdge
        animationOut: UIAnimation.SlideOut
        endPos: UIAnimation.LeftScreenEdge
        x: Theme.screenMargin
        y: Theme.screenMargin
        width: 620
        height: root.height - 2 * Theme.screenMargin

        MouseArea { anchors.fill: parent }
        Plate {
            anchors.fill: parent
            face: Theme.panel
            radius: Theme.windowRadius - 4
        }
        Label {
            id: heading
            x: Theme.windowPadding; y: 26
            height: 56
            text: "Nhật ký"
            fontFamily: Theme.displayFont
            fontSize: 36
            bold: true
            color: Theme.goldText[1]
            outlineColor: "#5A2A06"
        }
        RoundButton {
            id: clear
            objectName: "log_clear"
            x: panel.width - 2 * width - 34
            y: 18
            source: "qrc:/qt/qml/Halvex/Ui/art/icon-clear.svg"
            onTapped: log.ClearLog()
        }
        RoundButton {
            id: hide
            objectName: "log_close"
            x: panel.width - width - 22
            y: 18
            source: "qrc:/qt/qml/Halvex/Ui/art/icon-close.svg"
            onTapped: log.Hide()
        }
        Plate {
            id: well
            x: 22; y: 104
            width: panel.width - 44
            height: panel.height - y - 22
            face: Theme.well
            radius: Theme.fieldRadius
            edge: Theme.hairline
            shadowDepth: 0
            hairline: false
        }
        ScrollView {
            id: scroll
            x: well.x + 14; y: well.y + 10
            width: well.width - 28
            height: well.height - 20
            clip: true
            content: Item {
                id: lines
                width: scroll.width
                Label {
                    id: text
                    objectName: "log_text"
                    width: parent.width
                    wrap: true
                    fontSize: Theme.minimumBodySize
                    color: Theme.text
                }
            }
        }
    }

    UILogView {
        id: log
        anim: panel
        content: lines
        textLog: text
        iconShow: open.icon
        iconHide: hide.icon
    }
}
