import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell
import Halvex.Social

// The history window: a window of the look with the own plays of a game on
// its first tab and every player's jackpot wins there on the second, each a
// header bar over the game's columns and a striped list, newest first.
RoomWindow {
    id: frame
    // The names its parts go by: the shell's window is "history", the registry's its own.
    property string name: "history"
    windowName: name + "_window"
    closeName: name + "_close"
    title: "Lịch sử"
    windowWidth: 1040
    windowHeight: 620

    property alias strip: strip
    property alias ownList: ownPage.list
    property alias jackpotList: jackpotPage.list
    property bool followsFront: true

    readonly property real inner: windowWidth - 2 * Theme.windowPadding

    Item {
        id: tabsRow
        x: Theme.windowPadding; y: 96
        width: frame.inner; height: 64
        ToggleGroup { id: tabGroup }
        TabToggle {
            id: ownTab
            objectName: frame.name + "_tab_0"
            width: 240; height: 64
            group: tabGroup
            text: "Lịch sử chơi"
        }
        TabToggle {
            id: jackpotTab
            objectName: frame.name + "_tab_1"
            x: ownTab.width + 12
            width: 240; height: 64
            group: tabGroup
            text: "Đập hũ"
        }
        UIToggleGroup { id: strip; toggleGroup: tabGroup }
    }

    HistoryPage {
        id: ownPage
        name: frame.name
        x: Theme.windowPadding; y: tabsRow.y + tabsRow.height + 12
        width: frame.inner; height: frame.windowHeight - y - Theme.windowPadding
        visible: ownTab.isOn
        kind: 0
        followsFront: frame.followsFront
    }
    HistoryPage {
        id: jackpotPage
        name: frame.name + "_jackpot"
        x: ownPage.x; y: ownPage.y
        width: ownPage.width; height: ownPage.height
        visible: jackpotTab.isOn
        kind: 1
        followsFront: frame.followsFront
    }
}
