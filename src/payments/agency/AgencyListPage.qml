import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Payments

// The agencies the game server names, a row each, while they come.
Item {
    id: page
    objectName: "agency_list"
    property alias rows: rows
    property alias loading: wait

    ScrollView {
        id: scroll
        objectName: "agency_scroll"
        anchors.fill: parent
        vertical: true
        clip: true
        content: VerticalGroup { id: column; width: scroll.width; spacing: 8 }
    }
    Label {
        id: wait
        anchors.centerIn: parent
        width: 400; height: 40
        text: "Đang tải..."
        fontSize: Theme.bodySize
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }
    UIListView {
        id: rows
        scrollRect: scroll
        verticalContent: column
        autoFade: false
        detailView: Component { AgencyRow {} }
    }
}
