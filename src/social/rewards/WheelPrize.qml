import QtQuick
import Halvex.Engine
import Halvex.Ui

// A slice's prize picture, shown for a card, where the slice's text would stand.
Item {
    id: slice
    anchors.fill: parent
    property int index
    property int sign: 1
    property real labelRadius
    property real pictureSize: 56
    property alias picture: prize
    rotation: -(index * 30 + sign * 7.5)

    Picture {
        id: prize
        x: (slice.width - width) / 2
        y: slice.height / 2 - slice.labelRadius - height / 2
        width: slice.pictureSize; height: slice.pictureSize * 0.7
        visible: false
    }
}
