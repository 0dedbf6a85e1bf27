import QtQuick
import Halvex.Engine
import Halvex.Ui

// A telco's button of the card page: its plate, lit while chosen, and its name.
Button {
    id: button
    property alias picture: plate
    property alias name: caption.text
    width: 220; height: 84
    pressScale: 0.96

    Picture {
        id: plate
        anchors.fill: parent
        preserveAspect: false
    }
    Label {
        id: caption
        anchors.centerIn: parent
        width: parent.width - 32; height: 44
        fontFamily: Theme.displayFont
        fontSize: 32
        minimumFontSize: 24
        fit: true
        bold: true
        color: Theme.text
        outlineColor: "#10251C"
        horizontalAlignment: Text.AlignHCenter
    }
}
