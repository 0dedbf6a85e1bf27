import QtQuick
import Halvex.Engine
import Halvex.Ui

// An entry of the lobby's bottom bar: its icon over its name.
Button {
    id: entry
    width: Math.max(96, caption.implicitWidth + 12)
    height: 76
    pressScale: 0.95
    picture: glyph

    /// The icon's picture, and the item a badge or a flash hangs on.
    property alias glyph: glyph
    property alias icon: glyph.source
    property alias text: caption.text
    property real iconWidth: 40

    Picture {
        id: glyph
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        width: entry.iconWidth; height: 40
    }
    Label {
        id: caption
        anchors.horizontalCenter: parent.horizontalCenter
        y: 46
        height: 26
        horizontalAlignment: Text.AlignHCenter
        fontSize: Theme.minimumBodySize
        bold: true
        color: Theme.text
    }
}
