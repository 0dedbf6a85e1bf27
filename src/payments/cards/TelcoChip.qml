import QtQuick
import Halvex.Engine
import Halvex.Ui

// One telco of a card list: a tab-like switch with the telco's name, one of
// its list's group. The list builder names it and fills its name.
Item {
    id: chip
    property alias group: toggle.group
    width: 220; height: 72

    TabToggle {
        id: toggle
        anchors.fill: parent
    }
    // Its own caption, which shrinks to fit a narrow chip.
    Label {
        id: name
        anchors.centerIn: parent
        width: parent.width - 16; height: parent.height - 16
        fontSize: Theme.bodySize
        minimumFontSize: 16
        fit: true
        bold: true
        horizontalAlignment: Text.AlignHCenter
        color: toggle.isOn ? Theme.goldLabel : Theme.text
    }
    InforViewAllObjec {
        labels: [name]
        toggles: [toggle]
    }
}
