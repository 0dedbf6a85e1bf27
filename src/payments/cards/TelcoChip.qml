import QtQuick
import Halvex.Engine
import Halvex.Ui

// One telco of a card list: a tab-like switch with the telco's name, one of
// its list's group. The list builder names it and fills its name.
Item {
    id: chip
    property alias group: toggle.group
    width: 220; height: 72

    Label {
        id: name
        visible: false
    }
    TabToggle {
        id: toggle
        anchors.fill: parent
        text: name.text
    }
    InforViewAllObjec {
        labels: [name]
        toggles: [toggle]
    }
}
