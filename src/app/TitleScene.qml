import QtQuick
import Halvex.Engine

// The first thing a player sees while the client gets ready.
Item {
    id: scene
    objectName: "title_scene"

    Picture {
        anchors.centerIn: parent
        width: 620; height: 620
        source: "qrc:/qt/qml/Halvex/App/art/drum.svg"
        opacity: 0.18
    }
    Label {
        objectName: "brand"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 236
        text: "Halvex"
        fontFamily: "Vollkorn"
        fontSize: 124
        fontWeight: 900
        color: "#FFC800"
        outlineColor: "#640D0E"
    }
    Label {
        objectName: "version"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 430
        text: "Phiên bản " + Qt.application.version
        fontFamily: "Roboto"
        fontSize: 24
        color: "#D9BF9A"
    }
}
