import QtQuick
import Halvex.Engine
import Halvex.Ui

// A mail of the mailbox: its title, bold while unread, over its date; a tap
// opens it, its button deletes it.
Button {
    id: row
    objectName: "mail_row"
    width: parent ? parent.width : 600
    height: 92
    pressScale: 0.98

    Plate {
        anchors.fill: parent
        face: Theme.panel
        radius: Theme.plateRadius
        edge: Theme.hairline
        shadowDepth: 1
        hairline: false
    }
    Picture {
        x: 20; anchors.verticalCenter: parent.verticalCenter
        width: 44; height: 44
        source: "qrc:/qt/qml/Halvex/Shell/art/icon-letter.svg"
    }
    Label {
        id: title
        objectName: "mail_title"
        x: 84; width: remove.x - x - 16
        y: 10; height: 40
        fontSize: Theme.labelSize
        minimumFontSize: 20
        fit: true
        color: Theme.text
    }
    Label {
        id: date
        x: 84; width: remove.x - x - 16
        y: 52; height: 28
        fontSize: Theme.bodySize - 2
        color: Theme.muted
    }
    ActionButton {
        id: remove
        objectName: "mail_delete"
        kind: "black"
        text: "Xóa"
        x: row.width - width - 16; anchors.verticalCenter: parent.verticalCenter
        width: 110; height: 64
    }
    InforViewAllObjec {
        labels: [title, date]
        buttons: [remove, row]
    }
}
