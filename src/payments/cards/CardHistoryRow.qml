import QtQuick
import Halvex.Engine
import Halvex.Ui

// A card of the history: what it was and the Xu it brought above, its PIN
// (masked), its serial and when below.
Item {
    id: row
    width: 692
    height: 84

    Picture {
        id: back
        anchors.fill: parent
        preserveAspect: false
        source: "qrc:/qt/qml/Halvex/Ui/art/widgets/row.svg"
    }
    Label {
        id: description
        x: 20; y: 8; width: row.width * 0.6; height: 34
        fontSize: Theme.bodySize
        bold: true
        color: Theme.text
        horizontalAlignment: Text.AlignLeft
    }
    Label {
        id: win
        x: row.width * 0.6 + 20; y: 8; width: row.width * 0.4 - 40; height: 34
        fontSize: Theme.moneySize
        bold: true
        horizontalAlignment: Text.AlignRight
    }
    Label {
        id: pin
        x: 20; y: 44; width: row.width * 0.25; height: 30
        fontSize: Theme.minimumBodySize
        color: Theme.muted
        horizontalAlignment: Text.AlignLeft
    }
    Label {
        id: serial
        x: row.width * 0.25 + 24; y: 44; width: row.width * 0.27; height: 30
        fontSize: Theme.minimumBodySize
        color: Theme.muted
        horizontalAlignment: Text.AlignLeft
    }
    Label {
        id: when
        x: row.width * 0.52 + 24; y: 44; width: row.width * 0.48 - 44; height: 30
        fontSize: Theme.minimumBodySize
        color: Theme.muted
        horizontalAlignment: Text.AlignRight
    }
    InforViewAllObjec {
        labels: [description, pin, win, serial, when]
        images: [back]
    }
}
