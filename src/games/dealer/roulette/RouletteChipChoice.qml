import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Games

// A chip on the tray: its face and amount, ringed in gold when chosen.
Toggle {
    id: chip
    required property int index
    required property string face
    readonly property string chipArt: "qrc:/qt/qml/Halvex/Table/dealer/art/chip-"
    /// The roulette whose bet the chosen chip sets.
    required property RoulltetGameManager game
    objectName: "chip_" + index
    width: 88; height: 88
    x: 24 + (index - 1) * 112
    y: 12
    graphic: ring
    onIsOnChanged: if (isOn && chip.game) chip.game.SellectCurrentBet(index - 1)
    Rectangle {
        id: ring
        anchors.centerIn: parent
        width: 104; height: 104; radius: 52
        color: "transparent"
        border.color: Theme.brand
        border.width: 5
    }
    Picture {
        anchors.fill: parent
        source: chip.chipArt + chip.face + ".svg"
    }
    Label {
        anchors.centerIn: parent
        width: 54; height: 32
        text: chip.face
        fontSize: 22
        minimumFontSize: 14
        fit: true
        bold: true
        color: Theme.text
        outlineColor: "#80000000"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
