import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Table

// A bet chip of the look, Ø 88, with its amount on it; the chosen one is ringed in gold.
Toggle {
    id: chip
    readonly property string dealerArt: "qrc:/qt/qml/Halvex/Table/dealer/art/"
    required property int index
    required property string face
    /// The table that takes the chosen chip's amount.
    required property IGUIM_Casino casino
    objectName: "chip_" + index
    width: 88; height: 88
    x: 24 + (index - 1) * 112
    y: 12
    graphic: ring
    // The first chip starts chosen, before the table is made.
    onIsOnChanged: if (isOn && chip.casino) chip.casino.CASINO_betSelect(index)

    Rectangle {
        id: ring
        anchors.centerIn: parent
        width: 104; height: 104; radius: 52
        color: "transparent"
        border.color: Theme.brand
        border.width: 5
    }
    Picture {
        id: chipFace
        anchors.fill: parent
        source: chip.dealerArt + "chip-" + chip.face + ".svg"
    }
    Label {
        id: amount
        anchors.centerIn: parent
        width: 54; height: 32
        fontSize: 22
        minimumFontSize: 14
        fit: true
        bold: true
        color: Theme.text
        outlineColor: "#80000000"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    ChipButton {
        toggle: chip
        image: chipFace
        text: amount
    }
    UIToggle {
        alphaIsOn: 1
        alphaIsOff: 1
        textContent: amount
        colorIsOn: Theme.text
        colorIsOff: Theme.text
    }
}
