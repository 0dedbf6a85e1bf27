import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Social

// The day's winners: who gained most today, the most first, in the well of
// the ranking panel.
Item {
    id: board
    objectName: "winners_board"
    width: 560
    height: 520

    property alias board: winners

    ScrollView {
        id: scroll
        objectName: "winners_scroll"
        anchors.fill: parent
        vertical: true
        clip: true
        content: VerticalGroup { id: column; width: scroll.width; spacing: 4 }
    }
    Label {
        id: wait
        objectName: "winners_loading"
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
        detailView: Component { TopRow {} }
    }
    RankingTopWiner {
        id: winners
        loading: wait
        uiListView: rows
        maxItem: 20
        timeOpenList: 0
    }
}
