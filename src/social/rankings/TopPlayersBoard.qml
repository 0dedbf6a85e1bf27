import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Social

// The top players' board: the list in its well, the loading mark over it, and
// the player's own row on a gold plate below while his row is out of view.
Item {
    id: board
    objectName: "top_players_board"
    width: 560
    height: 520

    property alias board: trumVand
    property alias scroll: scroll

    Item {
        id: fade
        width: parent.width
        height: parent.height - own.height - 8
        ScrollView {
            id: scroll
            objectName: "top_players_scroll"
            anchors.fill: parent
            vertical: true
            clip: true
            content: VerticalGroup { id: column; width: scroll.width; spacing: 4 }
        }
    }
    Label {
        id: wait
        objectName: "top_players_loading"
        anchors.centerIn: fade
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
    Rectangle {
        y: own.y; width: parent.width; height: own.height
        radius: 10
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Theme.goldFace[0] }
            GradientStop { position: 1.0; color: Theme.goldFace[1] }
        }
        visible: own.visible
    }
    TopRow {
        id: own
        objectName: "top_players_own"
        y: parent.height - height
        width: parent.width
        visible: false
    }
    BangTrumVand {
        id: trumVand
        canvasGroup: fade
        loading: wait
        uiListView: rows
        maxItem: 20
        trumVandMe: own.view
        m_scrollRect: scroll
        m_itemHeight: 76
    }
}
