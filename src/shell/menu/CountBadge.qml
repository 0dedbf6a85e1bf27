import QtQuick
import Halvex.Engine
import Halvex.Ui

// A count on a button's corner, in a red dot that goes at zero.
Item {
    id: badge
    width: 34; height: 34
    property alias countView: view
    property string name

    Rectangle {
        id: dot
        objectName: badge.name
        anchors.fill: parent
        radius: width / 2
        color: Theme.suitRed
        border.color: "#FFE9A8"
        border.width: 2
        visible: false
        Label {
            id: number
            objectName: badge.name + "_count"
            anchors.fill: parent
            fontSize: 18
            minimumFontSize: 12
            fit: true
            bold: true
            color: "#FFFFFF"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
    NumberAddEffect {
        id: effect
        number: number
    }
    CountView {
        id: view
        circle: dot
        countNumb: effect
    }
}
