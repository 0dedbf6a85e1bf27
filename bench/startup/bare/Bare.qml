import QtQuick

// One screen's worth of items: a backdrop, a title and a button.
Rectangle {
    width: 1280; height: 720
    color: "#100404"
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 200
        text: "Halvex"
        color: "#f2d38a"
        font.pixelSize: 72
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 420; width: 320; height: 88; radius: 44
        color: "#c8302a"
        Text { anchors.centerIn: parent; text: "Chơi ngay"; color: "white"; font.pixelSize: 34 }
        TapHandler { }
    }
}
