import QtQuick
import Halvex.Engine
import Halvex.Ui

// A slice's text on its radius, upright as the slice stands under the pointer,
// or along the radius, outwards, on a wheel of narrow slices.
Item {
    id: slice
    anchors.fill: parent
    property int index
    property int sign: 1
    property real labelRadius
    property real labelWidth: 96
    property int labelSize: 26
    property bool radial: false
    property alias label: text
    rotation: -(index * 30 + sign * 7.5)

    Label {
        id: text
        x: (slice.width - width) / 2
        y: slice.height / 2 - slice.labelRadius - height / 2
        width: slice.labelWidth; height: slice.labelSize + 10
        rotation: slice.radial ? -90 : 0
        fontSize: slice.labelSize
        minimumFontSize: 14
        fit: true
        bold: true
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
