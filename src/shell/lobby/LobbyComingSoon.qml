import QtQuick
import Halvex.Engine
import Halvex.Ui

// The cover over a game that comes with a later release: the tile darkened,
// its counts hidden, and the words that say so.
Item {
    id: cover
    visible: false
    /// Where the tile's picture ends and its panel begins.
    property real pictureHeight: height / 2

    Rectangle {
        anchors.fill: parent
        radius: Theme.buttonRadius
        color: Theme.scrim
        opacity: 0.55
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (cover.pictureHeight - height) / 2
        width: Math.min(parent.width - 24, 200); height: 44
        radius: Theme.fieldRadius
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.redFace[0] }
            GradientStop { position: 1.0; color: Theme.redFace[2] }
        }
        border.color: Theme.ornament
        border.width: Theme.hairline
        Label {
            anchors.fill: parent
            text: "COMMING SOON"
            fontSize: Theme.minimumBodySize
            bold: true
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
    // Taps end here while the game waits.
    MouseArea { anchors.fill: parent }
}
