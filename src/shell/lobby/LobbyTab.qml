import QtQuick
import Halvex.Engine
import Halvex.Ui

// One tab of the lobby screen, with the mark that points at the games while it is chosen.
Item {
    id: slot
    required property int index
    required property string text
    required property string glyph
    property alias group: tab.group
    property alias isOn: tab.isOn
    property alias mark: pointer
    signal chosen(int index)
    width: 150; height: 106

    TabToggle {
        id: tab
        objectName: "lobby_tab_" + slot.index
        width: 136; height: 106
        text: slot.text
        icon: "qrc:/qt/qml/Halvex/Shell/lobby/art/" + slot.glyph + ".svg"
        onIsOnChanged: if (isOn) slot.chosen(slot.index)
    }
    Picture {
        id: pointer
        x: 134; y: 41
        width: 14; height: 24
        visible: false
        source: "qrc:/qt/qml/Halvex/Shell/lobby/art/tab-mark.svg"
    }
}
