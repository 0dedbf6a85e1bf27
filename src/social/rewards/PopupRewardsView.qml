import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell
import Halvex.Social

// The rewards of play under three tabs: the achievements, today's missions
// and the month's login calendar with its streak bar and chests. A list is
// live while its tab shows: the calendar asks again at each showing.
Canvas {
    id: root
    objectName: "popup_rewards"
    width: 1280
    height: 720
    sortingOrder: 115

    /// Opens on the missions, the tab the bar's button names.
    function show() {
        missionsTab.isOn = true
        frame.content.Show()
    }

    RoomWindow {
        id: frame
        windowName: "rewards_window"
        closeName: "rewards_close"
        title: "Phần thưởng"
        windowWidth: 1120
        windowHeight: 660

        Row {
            x: Theme.windowPadding; y: 96
            spacing: 12
            ToggleGroup { id: tabGroup }
            TabToggle { id: achievementsTab; objectName: "achievements_tab"; width: 230; height: 56; group: tabGroup; text: "Thành tựu" }
            TabToggle { id: missionsTab; objectName: "missions_tab"; width: 230; height: 56; group: tabGroup; isOn: true; text: "Nhiệm vụ" }
            TabToggle { id: calendarTab; objectName: "calendar_tab"; width: 230; height: 56; group: tabGroup; text: "Điểm danh" }
        }

        RewardsList {
            id: achievements
            objectName: "achievements_page"
            x: Theme.windowPadding; width: frame.windowWidth - 2 * Theme.windowPadding
            y: 168; height: frame.windowHeight - y - Theme.windowPadding
            visible: achievementsTab.isOn
            kind: AchieListView.ACHIEVEMENT
            emptyText: "Bạn đã nhận hết thành tựu"
        }
        RewardsList {
            id: missions
            objectName: "missions_page"
            x: achievements.x; width: achievements.width
            y: achievements.y; height: achievements.height
            visible: missionsTab.isOn
            kind: AchieListView.MISSION
            emptyText: "Bạn đã hoàn thành nhiệm vụ hôm nay"
        }
        DailyCalendarPage {
            objectName: "calendar_page"
            x: achievements.x; width: achievements.width
            y: achievements.y; height: achievements.height
            visible: calendarTab.isOn
        }
        Connections {
            target: achievements.list
            function onLeaving() { frame.content.Hide() }
        }
        Connections {
            target: missions.list
            function onLeaving() { frame.content.Hide() }
        }
    }
}
