import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Web

// The frame of the in-app web page: a window of the look over a scrim, its
// title and a close button; the native page covers the window's inner area.
Item {
    id: root
    objectName: "web_page"
    width: 1280
    height: 720
    property alias title: caption.text
    property alias page: page

    Item {
        anchors.fill: parent
        visible: page.isOpen

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
            opacity: Theme.scrimOpacity
        }
        // The scrim takes the taps meant for the screen beneath.
        MouseArea { anchors.fill: parent }

        Item {
            id: window
            x: 60; y: 28
            width: root.width - 120; height: root.height - 56
            Plate {
                anchors.fill: parent
                face: Theme.panel
                radius: Theme.windowRadius
                edge: Theme.windowStroke
            }
            Label {
                id: caption
                objectName: "web_page_title"
                x: 96; width: window.width - 192
                y: 14; height: 64
                text: "Hướng dẫn"
                fontFamily: Theme.displayFont
                fontSize: Theme.headingSize
                bold: true
                fit: true
                color: Theme.goldText[1]
                outlineColor: "#5A2A06"
                horizontalAlignment: Text.AlignHCenter
            }
            RoundButton {
                objectName: "web_page_close"
                x: window.width - width - 18; y: 12
                source: "qrc:/qt/qml/Halvex/Ui/art/icon-close.svg"
                onTapped: page.CloseWebView()
            }
            Plate {
                id: area
                objectName: "web_page_area"
                // Centred in the screen: the native page covers this rectangle.
                x: (window.width - width) / 2; y: (window.height - height) / 2
                width: window.width - 60; height: window.height - 176
                face: Theme.well
                radius: Theme.fieldRadius
                edge: Theme.hairline + 1
                shadowDepth: 1
            }
        }
    }

    SampleWebView {
        id: page
        rectCanvas: root
        background: area
    }
}
