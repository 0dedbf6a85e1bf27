import QtQuick
import Halvex.Engine
import Halvex.Ui

// An article of a category list on the events panel: its title and date;
// a tap opens it in the notices popup.
Button {
    id: row
    objectName: "category_row"
    width: parent ? parent.width : 320
    height: 82
    pressScale: 0.98

    Plate {
        anchors.fill: parent
        face: Theme.panel
        radius: Theme.plateRadius
        edge: Theme.hairline
        shadowDepth: 1
        hairline: false
    }
    Label {
        id: title
        objectName: "category_title"
        x: 16; width: row.width - 32
        y: 8; height: 36
        fontSize: Theme.bodySize
        minimumFontSize: 16
        fit: true
        bold: true
        color: Theme.text
    }
    Label {
        id: date
        x: 16; width: row.width - 32
        y: 46; height: 26
        fontSize: Theme.bodySize - 4
        color: Theme.muted
    }
    InforViewAllObjec {
        labels: [title, date]
        buttons: [row]
    }
}
