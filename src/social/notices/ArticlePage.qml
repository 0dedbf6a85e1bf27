import QtQuick
import Halvex.Engine
import Halvex.Ui

// One tab of articles: their list, and the article opened over it with the
// way on to the next one and back to the list.
Item {
    id: page
    property string name
    property alias list: rows
    property alias detail: detailView
    signal nextTapped()
    signal backTapped()

    Plate {
        anchors.fill: parent
        face: Theme.well
        radius: Theme.fieldRadius
        edge: Theme.hairline
        shadowDepth: 0
        hairline: false
    }
    ScrollView {
        id: scroll
        objectName: page.name + "_list"
        x: 8; width: parent.width - 16
        y: 8; height: parent.height - 16
        vertical: true
        clip: true
        content: VerticalGroup { id: column; width: scroll.width; spacing: 8 }
    }
    UIListView {
        id: rows
        scrollRect: scroll
        verticalContent: column
        autoFade: false
        detailView: Component { ArticleRow {} }
    }

    Item {
        id: detail
        objectName: page.name + "_detail"
        anchors.fill: parent
        visible: false
        Label {
            id: title
            objectName: page.name + "_detail_title"
            x: 28; width: parent.width - 56
            y: 18; height: 44
            fontSize: Theme.labelSize + 2
            minimumFontSize: 20
            fit: true
            bold: true
            color: Theme.goldText[1]
        }
        Label {
            id: date
            x: 28; width: parent.width - 56
            y: 62; height: 28
            fontSize: Theme.bodySize - 2
            color: Theme.muted
        }
        Label {
            id: content
            objectName: page.name + "_detail_content"
            x: 28; width: parent.width - 56
            y: 100; height: next.y - y - 12
            fontSize: Theme.bodySize
            wrap: true
            color: Theme.text
            verticalAlignment: Text.AlignTop
        }
        ActionButton {
            id: back
            objectName: page.name + "_back"
            kind: "black"
            text: "Quay lại"
            x: 28; y: parent.height - height - 16
            width: 200; height: 64
            onTapped: page.backTapped()
        }
        ActionButton {
            id: next
            objectName: page.name + "_next"
            kind: "jade"
            text: "Tiếp theo"
            x: parent.width - width - 28; y: parent.height - height - 16
            width: 220; height: 64
            onTapped: page.nextTapped()
        }
    }
    InforViewAllObjec {
        id: detailView
        contents: detail
        labels: [title, date, content]
    }
}
