import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Social

// The registry's history window: the same window as the shell's tabs, for a
// game that names itself; its lists keep that game whatever lies beneath.
Canvas {
    id: root
    objectName: "popup_history_registry"
    width: 1280
    height: 720

    PopupHistory {
        root: root
        content: frame.content
        tabs: frame.strip
        ownList: frame.ownList
        jackpotList: frame.jackpotList
    }

    HistoryWindow {
        id: frame
        name: "game_history"
        followsFront: false
    }
}
