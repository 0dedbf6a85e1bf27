import QtQuick
import Halvex.Engine
import Halvex.Ui

// An amount box of the look, with its hint while empty.
InputField {
    id: field
    property alias hint: hintLabel.text
    height: Theme.fieldHeight
    padding: 24
    characterLimit: 15
    contentType: InputField.Integer
    placeholder: hintLabel
    Label {
        id: hintLabel
        x: 24; anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 48
        color: Theme.muted; fontSize: Theme.bodySize
        horizontalAlignment: Text.AlignLeft
    }
}
