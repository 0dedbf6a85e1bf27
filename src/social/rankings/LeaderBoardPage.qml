import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Social

// The leaderboards: a strip of tabs (the richest, the highest levels, each
// game), the chosen board's subtitle and its rows.
Item {
    id: page
    objectName: "leader_board_page"
    width: 560
    height: 420

    ToggleGroup { id: tabGroup }
    ScrollView {
        id: strip
        objectName: "leader_board_tabs"
        width: parent.width; height: 52
        horizontal: true
        vertical: false
        clip: true
        content: HorizontalGroup { id: tabRow; height: 52; spacing: 8 }
    }
    UIListView {
        id: tabs
        scrollRect: strip
        horizontalContent: tabRow
        autoFade: false
        detailView: Component { LeaderTab {} }
    }
    Label {
        id: subtitle
        objectName: "leader_board_title"
        y: 60; width: parent.width; height: 36
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fit: true
        fontSize: Theme.labelSize
        bold: true
        color: Theme.goldText[1]
    }
    ScrollView {
        id: scroll
        objectName: "leader_board_scroll"
        y: 102; width: parent.width; height: parent.height - y
        vertical: true
        clip: true
        content: VerticalGroup { id: column; width: scroll.width; spacing: 4 }
    }
    UIListView {
        id: rows
        scrollRect: scroll
        verticalContent: column
        autoFade: false
        detailView: Component { LeaderRow {} }
    }
    PlayersInLeaderBoard {
        id: board
        subTitle: subtitle
        uiListView: rows
    }
    LobbyTitleListView {
        uiListView: tabs
        leaderBoard: board
        group: tabGroup
    }
}
