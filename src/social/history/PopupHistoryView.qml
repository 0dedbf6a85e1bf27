import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell
import Halvex.Social

// The shell's history tabs: a window of the look with the own plays of the
// game in front on its first tab, a header bar over the game's columns and a
// striped list of the plays, newest first. Each opening of the tab reloads it.
Canvas {
    id: root
    objectName: "popup_history"
    width: 1280
    height: 720
    sortingOrder: 115

    property alias tabs: popup

    UIPopupTabs {
        id: popup
        anim: frame.content
        uiToggleGroup: strip
    }

    RoomWindow {
        id: frame
        windowName: "history_window"
        closeName: "history_close"
        title: "Lịch sử"
        windowWidth: 1040
        windowHeight: 620

        readonly property real inner: windowWidth - 2 * Theme.windowPadding

        Item {
            id: tabsRow
            x: Theme.windowPadding; y: 96
            width: frame.inner; height: 64
            ToggleGroup { id: tabGroup }
            TabToggle {
                id: ownTab
                objectName: "history_tab_0"
                width: 240; height: 64
                group: tabGroup
                text: "Lịch sử chơi"
            }
            UIToggleGroup { id: strip; toggleGroup: tabGroup }
        }

        // The own plays, loaded each time the tab comes into view.
        Item {
            id: ownPage
            x: Theme.windowPadding; y: tabsRow.y + tabsRow.height + 12
            width: frame.inner; height: frame.windowHeight - y - Theme.windowPadding
            visible: ownTab.isOn
            onVisibleChanged: if (visible) ownList.Get_Data(true)

            HistoryCells {
                id: header
                objectName: "history_header"
                width: parent.width
                heading: true
            }
            Plate {
                id: well
                y: header.height + 8
                width: parent.width; height: parent.height - y
                face: Theme.well
                radius: Theme.fieldRadius
                edge: Theme.hairline
                shadowDepth: 0
                hairline: false
            }
            ScrollView {
                id: scroll
                objectName: "history_scroll"
                x: well.x + 6; width: well.width - 12
                y: well.y + 6; height: well.height - 12
                vertical: true
                clip: true
                content: VerticalGroup { id: column; width: scroll.width; spacing: 2 }
            }
            HistoryListView {
                id: ownList
                uiListView: rows
                labels: [header.cell0, header.cell1, header.cell2, header.cell3, header.cell4, header.cell5]
            }
            UIListView {
                id: rows
                scrollRect: scroll
                verticalContent: column
                autoFade: false
                detailView: Component { HistoryRow {} }
            }
        }
    }
}
