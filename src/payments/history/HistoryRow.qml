import QtQuick
import Halvex.Engine
import Halvex.Ui

// A payment of the history: its number, when, how much, the card's code
// (masked) and serial, what paid and how it ended. Its list tints every
// second row dark red; the others keep this ground.
Picture {
    id: row
    width: parent ? parent.width : 1036
    height: 56
    color: "#2A0606"

    component Cell: Label {
        height: 56
        fontSize: Theme.minimumBodySize
        minimumFontSize: 16
        fit: true
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    Row {
        x: 8
        Cell { objectName: "Stt_text"; width: 52; bold: true; color: Theme.goldText[1] }
        Cell { objectName: "Time_Text"; width: 186 }
        Cell { objectName: "Money_Text"; width: 124; bold: true; color: Theme.goldText[1] }
        Cell { objectName: "Code_Text"; width: 182 }
        Cell { objectName: "Serial_Text"; width: 182 }
        Cell { objectName: "Type_Text"; width: 142 }
        Cell { objectName: "Status_Text"; width: 152 }
    }
}
