import QtQuick
import Halvex.Engine
import Halvex.Ui

// An article of a list: its title over its date on a plate; a tap opens it.
Button {
    id: row
    objectName: "article_row"
    width: parent ? parent.width : 600
    height: 88
    pressScale: 0.98

    Plate {
        anchors.fill: parent
        face: Theme.panel
        radius: Theme.plateRadius
        edge: Theme.hairline
        shadowDepth: 1
        hairline: false
    }
    Rectangle {
        x: 18; anchors.verticalCenter: parent.verticalCenter
        width: 8; height: 48; radius: 4
        color: Theme.brand
    }
    Label {
        id: title
        objectName: "article_title"
        x: 42; width: row.width - x - 24
        y: 10; height: 38
        fontSize: Theme.labelSize
        minimumFontSize: 20
        fit: true
        bold: true
        color: Theme.text
    }
    Label {
        id: date
        x: 42; width: row.width - x - 24
        y: 50; height: 28
        fontSize: Theme.bodySize - 2
        color: Theme.muted
    }
    Label { id: content; visible: false }
    InforViewAllObjec {
        labels: [title, date, content]
        buttons: [row]
    }
}
