import QtQuick
import Halvex.Engine
import Halvex.Ui

// The frame of a board over the window: a scrim, a gold-edged lacquer panel,
// its title and its close button. What the board shows goes inside.
Item {
    id: panel
    required property string title
    default property alias content: body.data
    signal closed()
    // Over the window with its scrim: what lies beneath is not seen.
    readonly property bool covers: true

    MouseArea { anchors.fill: parent }
    Rectangle {
        anchors.fill: parent
        radius: Theme.windowRadius
        color: Theme.scrim
        opacity: Theme.scrimOpacity
    }
    Plate {
        id: frame
        anchors.centerIn: parent
        width: 900; height: 540
        face: Theme.darkLacquer
        radius: Theme.windowRadius
        edge: Theme.windowStroke
        shadowDepth: 6
        Label {
            x: 80; y: 14
            width: parent.width - 160; height: 48
            text: panel.title
            fontFamily: Theme.displayFont
            fontSize: Theme.headingSize
            bold: true
            color: "#FFD36A"
            outlineColor: "#5A2A00"
            horizontalAlignment: Text.AlignHCenter
        }
        RoundButton {
            objectName: panel.objectName + "_close"
            x: parent.width - width - 14; y: 8
            source: "qrc:/qt/qml/Halvex/Ui/art/icon-close.svg"
            onTapped: panel.closed()
        }
        Item {
            id: body
            x: 24; y: 76
            width: parent.width - 48; height: parent.height - 96
        }
    }
}
