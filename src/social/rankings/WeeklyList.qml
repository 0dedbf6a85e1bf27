import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Social

// One list of the weekly top: its rows in a clipped scroll, faded while they
// are built, and the loading mark over it. Its list component is declared in it.
Item {
    id: list
    property alias scroll: scroll
    property alias rows: rows
    property alias fade: fade
    property alias loading: wait

    Item {
        id: fade
        anchors.fill: parent
        ScrollView {
            id: scroll
            anchors.fill: parent
            vertical: true
            clip: true
            content: VerticalGroup { id: column; width: scroll.width; spacing: 4 }
        }
    }
    Label {
        id: wait
        anchors.centerIn: parent
        text: "Đang tải..."
        fontSize: Theme.bodySize
        color: Theme.muted
        visible: false
    }
    UIListView {
        id: rows
        scrollRect: scroll
        verticalContent: column
        autoFade: false
        detailView: Component { TopTuanRow {} }
    }
}
