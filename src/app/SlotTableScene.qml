import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Games

// The slot machines' scene, loaded over the main scene and drawn beneath its
// popups and toasts: the dark lacquer with its drum, and the machine's screen.
Item {
    id: scene
    objectName: "_Scene_DapHu"
    width: 1280
    height: 720
    z: -1

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.darkLacquer[0] }
            GradientStop { position: 0.6; color: Theme.darkLacquer[1] }
            GradientStop { position: 1.0; color: Theme.darkLacquer[2] }
        }
    }
    Picture {
        x: -160; y: 260
        width: 560; height: 560
        source: "qrc:/qt/qml/Halvex/Ui/art/drum.svg"
        opacity: Theme.drumOpacity
    }
    Picture {
        x: 900; y: -140
        width: 520; height: 520
        source: "qrc:/qt/qml/Halvex/Ui/art/drum.svg"
        opacity: Theme.drumOpacity
    }
    // Taps on the machine stay in its scene.
    MouseArea { anchors.fill: parent }

    SlotScreen { anchors.fill: parent }
}
