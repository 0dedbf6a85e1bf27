import QtQuick
import Halvex.Engine
import Halvex.Core

// The window's root: the 1280×720 design canvas, scaled to fit, on a backdrop
// that fills whatever the screen's shape is.
Item {
    id: root
    required property Wallet wallet

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#5E0F0E" }
            GradientStop { position: 0.55; color: "#32090A" }
            GradientStop { position: 1.0; color: "#100404" }
        }
    }

    Item {
        id: canvas
        objectName: "canvas"
        width: 1280
        height: 720
        anchors.centerIn: parent
        scale: Math.min(root.width / width, root.height / height)
        // Scenes are loaded into the canvas by the scene manager.
    }
}
