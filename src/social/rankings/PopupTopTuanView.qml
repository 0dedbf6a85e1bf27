import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell
import Halvex.Social

// The weekly top: this week's ranking, the rules and last week's, under their
// tabs in a window of the look; the player's own row on a gold plate below
// while his row is out of view.
Canvas {
    id: root
    objectName: "popup_toptuan"
    width: 1280
    height: 720

    PopupTopTuan {
        root: root
        content: frame.content
    }

    RoomWindow {
        id: frame
        windowName: "toptuan_window"
        closeName: "toptuan_close"
        title: "Top Tuần"
        windowWidth: 900
        windowHeight: 620

        Row {
            id: tabs
            x: 60; y: 96
            spacing: 12
            ToggleGroup { id: tabGroup }
            TabToggle { id: thisWeekTab; objectName: "toptuan_tab_week"; width: 250; height: 52; group: tabGroup; isOn: true; text: "TOP TUẦN" }
            TabToggle { id: rulesTab; objectName: "toptuan_tab_rules"; width: 250; height: 52; group: tabGroup; text: "THỂ LỆ" }
            TabToggle { id: lastWeekTab; objectName: "toptuan_tab_last"; width: 250; height: 52; group: tabGroup; text: "TUẦN TRƯỚC" }
        }

        // The lists' column header.
        Item {
            id: columns
            objectName: "toptuan_columns"
            x: 60; y: 156
            width: frame.windowWidth - 120; height: 34
            Label { x: 12; width: 72; height: parent.height; text: "Hạng"; horizontalAlignment: Text.AlignHCenter; fontSize: Theme.minimumBodySize; color: Theme.muted }
            Label { x: 164; width: 300; height: parent.height; text: "Người chơi"; fontSize: Theme.minimumBodySize; color: Theme.muted }
            Label { x: parent.width - width - 20; width: 200; height: parent.height; text: "Xu thắng"; horizontalAlignment: Text.AlignRight; fontSize: Theme.minimumBodySize; color: Theme.muted }
            Rectangle { y: parent.height; width: parent.width; height: 2; color: Theme.goldLeaf[2] }
        }

        WeeklyList {
            id: thisWeek
            objectName: "toptuan_list"
            x: 60; y: 194
            width: frame.windowWidth - 120; height: 336
            TopTuanListView {
                id: thisWeekList
                uiListView: thisWeek.rows
                loading: thisWeek.loading
                canvasGroup: thisWeek.fade
                m_topTuanMe: own.view
                ownRow: ownPlate
                scrollView: thisWeek.scroll
                m_itemHeight: 56
            }
        }
        WeeklyList {
            id: lastWeek
            objectName: "toptuan_last_list"
            x: thisWeek.x; y: thisWeek.y
            width: thisWeek.width; height: thisWeek.height
            visible: false
            TopTuanDSTuanTruocListView {
                id: lastWeekList
                uiListView: lastWeek.rows
                loading: lastWeek.loading
                canvasGroup: lastWeek.fade
                m_topTuanMe: own.view
                ownRow: ownPlate
                scrollView: lastWeek.scroll
                m_itemHeight: 56
            }
        }

        // The rules, as the portal counts the week.
        Item {
            id: rules
            objectName: "toptuan_rules"
            x: 60; y: 160
            width: frame.windowWidth - 120; height: 420
            visible: false
            Label {
                anchors.fill: parent
                anchors.margins: 12
                wrap: true
                verticalAlignment: Text.AlignTop
                fontSize: Theme.bodySize
                color: Theme.text
                text: "• Mỗi tuần tính từ 00:00 thứ Hai đến hết 23:59 Chủ Nhật.\n"
                      + "• Số Xu thắng của một người chơi là tổng số Xu anh ấy thắng ở các ván trong tuần; ván thua không bị trừ.\n"
                      + "• 20 người thắng nhiều Xu nhất đứng trên bảng; bằng Xu nhau thì người mở tài khoản trước đứng trên.\n"
                      + "• Năm hạng đầu đeo huy chương. Bảng tuần trước xem ở thẻ \"TUẦN TRƯỚC\"."
            }
        }

        // The player's own row, on a gold plate, while his row is out of view.
        Item {
            id: ownPlate
            objectName: "toptuan_own"
            x: 60; y: 538
            width: thisWeek.width; height: 52
            visible: false
            Rectangle {
                anchors.fill: parent
                radius: 10
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0.0; color: Theme.goldFace[0] }
                    GradientStop { position: 1.0; color: Theme.goldFace[1] }
                }
            }
            TopTuanRow {
                id: own
                anchors.fill: parent
                goldPlate: true
            }
        }

        TopTuanHeader {
            m_toggleTopTuan: thisWeekTab
            m_toggleTheLe: rulesTab
            m_toggleDSTuanTruoc: lastWeekTab
            m_topTuanScrollView: thisWeek
            m_topTuanTheLe: rules
            m_topTuanDSTuanTruocScrollView: lastWeek
            m_topTuanMe: ownPlate
            m_titleHeader: columns
            m_topTuanListView: thisWeekList
            m_topTuanDSTuanTruocListView: lastWeekList
        }
    }
}
