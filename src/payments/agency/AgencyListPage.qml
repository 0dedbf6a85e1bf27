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
    signal byCountry()

    ScrollView {
        id: scroll
        objectName: "agency_scroll"
        width: parent.width; height: parent.height - 84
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
    ActionButton {
        objectName: "agency_by_country"
        kind: "jade"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: 420; height: 72
        text: "Đại lý theo quốc gia"
        onTapped: page.byCountry()
    }
    UIListView {
        id: rows
        scrollRect: scroll
        verticalContent: column
        autoFade: false
        detailView: Component { AgencyRow {} }
    }
}
