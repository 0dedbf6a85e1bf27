import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Social

// A tab of the leaderboard's strip: the game's short name in capitals.
TabToggle {
    id: tab
    objectName: "leader_board_tab"
    width: 170
    height: 48

    LobbyTitleItemView { uiToggle: tab }
}
