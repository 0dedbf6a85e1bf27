import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Net

// The tester's overlay: frame time, frame rate and the connection's state in
// red, and the two buttons that work the connection. The scene places it.
Item {
    id: root
    width: 200
    height: 110

    Label {
        id: status
        objectName: "fps_status"
        x: 0; y: 0
        width: 600; height: 40
        // A fiftieth of the screen's height.
        fontSize: Math.max(14, Math.floor((root.Window.height > 0 ? root.Window.height : 720) / 50))
        color: "red"
        // A dark edge keeps the red legible on the red lacquer of the screens.
        outlineColor: "#100404"
    }
    Button {
        id: connectButton
        objectName: "fps_connect"
        x: 0; y: 50; width: 200; height: 30
        label: connectCaption
        // The overlay's own small layout: each button takes just its own strip.
        minimumTouchSize: 30
        Plate { anchors.fill: parent; face: Theme.blackFace; radius: 8; edge: 1.5; shadowDepth: 1 }
        Label { id: connectCaption; anchors.fill: parent; text: "Connect"; fontSize: 20; color: Theme.text; horizontalAlignment: Text.AlignHCenter }
    }
    Button {
        id: disconnectButton
        objectName: "fps_disconnect"
        x: 0; y: 80; width: 200; height: 30
        label: disconnectCaption
        // The overlay's own small layout: each button takes just its own strip.
        minimumTouchSize: 30
        Plate { anchors.fill: parent; face: Theme.blackFace; radius: 8; edge: 1.5; shadowDepth: 1 }
        Label { id: disconnectCaption; anchors.fill: parent; text: "Disconnect"; fontSize: 20; color: Theme.text; horizontalAlignment: Text.AlignHCenter }
    }
    FPSDisplayNew {
        status: status
        connectButton: connectButton
        disconnectButton: disconnectButton
    }
}
