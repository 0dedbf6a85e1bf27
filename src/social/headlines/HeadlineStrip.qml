import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Social

// The lobby's news strip under the menu bar: a horn, then the line that
// scrolls across from the right, a big win or one of the portal's headlines.
Item {
    id: strip
    objectName: "headline_strip"
    width: 1232
    height: 40

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: "#0C0303"
        opacity: 0.85
        border.color: "#7A5426"
        border.width: 1
    }
    Picture {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 28; height: 28
        source: "qrc:/qt/qml/Halvex/Social/headlines/art/icon-horn.svg"
    }
    // The line moves within the strip's inner room only.
    Item {
        id: room
        x: 56; width: parent.width - x - 20
        height: parent.height
        clip: true
        // The line moves on whole pixels; small text drawn from the glyph cache costs less than a texture of it.
        Item {
            id: moving
            objectName: "headline_moving"
            // It scrolls on as long as the strip shows: a drive's calm does not wait for it.
            readonly property bool endless: true
            x: 1000
            width: Math.ceil(line.width); height: parent.height
            Label {
                id: line
                objectName: "headline_line"
                anchors.verticalCenter: parent.verticalCenter
                height: 32
                fontSize: Theme.bodySize
                color: Theme.text
            }
        }
    }
    HeadlineManager {
        contentTxt: line
        rect: moving
        defaultMaxTextLength: 100
    }
}
