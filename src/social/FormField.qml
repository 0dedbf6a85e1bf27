import QtQuick
import Halvex.Engine
import Halvex.Ui

// A field of the social forms: its hint in the well until something is typed.
InputField {
    id: field
    property alias hint: hintLabel.text
    height: Theme.fieldHeight
    padding: 24
    placeholder: hintLabel
    Label {
        id: hintLabel
        x: 24; anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 48; height: 36
        color: Theme.muted
        fontSize: Theme.bodySize
        fit: true
    }
}
