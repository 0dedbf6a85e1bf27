import QtQuick
import Halvex.Engine
import Halvex.Ui

// The dark lacquer of the screens with the drum faint on it, a heading, and
// the UI manager and toast that every screen has.
Item {
    id: backdrop
    property alias title: heading.text
    width: 1280
    height: 720

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.darkLacquer[0] }
            GradientStop { position: 0.55; color: Theme.darkLacquer[1] }
            GradientStop { position: 1.0; color: Theme.darkLacquer[2] }
        }
    }
    Picture {
        anchors.centerIn: parent
        width: 620; height: 620
        source: "qrc:/qt/qml/Halvex/Ui/art/drum.svg"
        opacity: Theme.drumOpacity
    }
    Label {
        id: heading
        x: Theme.screenMargin; y: 14
        fontFamily: Theme.displayFont
        fontSize: Theme.headingSize
        fontWeight: 900
        color: Theme.goldLeaf[3]
    }
    UIManager { objectName: "ui_manager" }
}
