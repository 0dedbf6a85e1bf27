import QtQuick
import Halvex.Engine
import Halvex.Ui

// A mail of the mailbox: its title, bold while unread, over its date, with
// the buttons that open it and delete it.
Item {
    id: row
    objectName: "mail_row"
    width: parent ? parent.width : 600
    height: 92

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
        x: 84; width: open.x - x - 16
        y: 10; height: 40
        fontSize: Theme.labelSize
        minimumFontSize: 20
        fit: true
        color: Theme.text
    }
    Label {
        id: date
        x: 84; width: open.x - x - 16
        y: 52; height: 28
        fontSize: Theme.bodySize - 2
        color: Theme.muted
    }
    ActionButton {
        id: open
        objectName: "mail_open"
        kind: "jade"
        text: "Xem"
        x: remove.x - width - 12; anchors.verticalCenter: parent.verticalCenter
        width: 130; height: 64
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
        buttons: [remove, open]
    }
}
