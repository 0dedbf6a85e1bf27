import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Games

// One game of the radial menu: its drawn icon on a dark round plate and its
// name beneath, placed round the menu's centre at `angle` degrees. A game
// without its window shows the icon tinted and takes no tap.
Item {
    id: slot
    required property MiniGameLayer host
    required property int kind
    required property string name
    required property string picture
    required property string title
    required property real angle
    readonly property real radius: 116

    width: 96
    height: 96
    x: parent.width / 2 + Math.cos(angle * Math.PI / 180) * radius - width / 2
    y: parent.height / 2 + Math.sin(angle * Math.PI / 180) * radius - height / 2

    Button {
        id: press
        objectName: slot.name
        anchors.fill: parent
        pressScale: 0.92
        onTapped: slot.host.showGame(slot.kind)

        Plate {
            anchors.fill: parent
            face: Theme.blackFace
            radius: width / 2
            edge: Theme.buttonStroke
            shadowDepth: 3
            gloss: true
            glossOpacity: 0.45
            hairline: false
        }
        Picture {
            id: art
            anchors.centerIn: parent
            width: 80
            height: 80
            source: slot.picture
            // Tinted by its switch, and faint too while its game waits for its window.
            opacity: info.isOn ? 1 : 0.6
        }
    }
    // The game's name on a ribbon across the plate's foot.
    Plate {
        id: ribbon
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 26
        width: 144
        height: 30
        face: info.isOn ? Theme.redFace : Theme.blackFace
        radius: height / 2
        edge: 2
        shadowDepth: 1
        hairline: false
    }
    Label {
        anchors.fill: ribbon
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: slot.title
        fontSize: Theme.minimumBodySize
        bold: true
        color: info.isOn ? Theme.text : Theme.muted
    }
    InfoIconMinigame {
        id: info
        button: press
        icon: art
        kind: slot.kind
        color: "#7A6A5C"
    }
}
