import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell
import Halvex.Social

// The shell's history tabs over the tables: the own plays and the jackpot
// wins of the game in front, each tab reloading as it comes into view.
Canvas {
    id: root
    objectName: "popup_history"
    width: 1280
    height: 720
    // Over the floating mini games, under the registry's popups.
    sortingOrder: 119

    property alias tabs: popup

    UIPopupTabs {
        id: popup
        anim: frame.content
        uiToggleGroup: frame.strip
    }

    HistoryWindow { id: frame }
}
