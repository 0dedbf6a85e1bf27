import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Social

// The login calendar: the count of days logged in this month, the streak
// bar under its five chests (2, 5, 10, 20 days and the whole month) and a
// cell for each day with its reward and a tick.
Item {
    id: page

    Plate {
        id: head
        width: page.width; height: 176
        face: Theme.well
        radius: Theme.fieldRadius
        edge: Theme.hairline
        shadowDepth: 0
        hairline: false
    }
    Label {
        x: 20; y: 16
        width: 200; height: 30
        text: "Đã điểm danh"
        fontSize: Theme.minimumBodySize
        color: Theme.muted
    }
    Label {
        id: count
        objectName: "daily_count"
        x: 20; y: 48
        width: 90; height: 64
        fontSize: 54
        bold: true
        color: Theme.brand
    }
    Label {
        x: 112; y: 70
        width: 80; height: 34
        text: "ngày"
        fontSize: Theme.labelSize
        color: Theme.text
    }

    // The streak bar: its well the whole length, its gold the share of the month.
    Item {
        id: track
        x: 280; y: 128
        width: page.width - x - 90; height: 18
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: "#080202"
            border.color: Theme.goldLeaf[2]
            border.width: 1.5
        }
        Rectangle {
            id: bar
            objectName: "daily_bar"
            x: 2; y: 2
            width: track.width - 4; height: track.height - 4
            radius: height / 2
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: Theme.goldFace[2] }
                GradientStop { position: 1.0; color: Theme.goldFace[0] }
            }
        }
    }
    ChestPair { id: chest0; index: 0; threshold: "2"; x: track.x + track.width * 0 / 4 - 70; y: -6; onHint: (i) => list.OnHintTouch(i) }
    ChestPair { id: chest1; index: 1; threshold: "5"; x: track.x + track.width * 1 / 4 - 70; y: -6; onHint: (i) => list.OnHintTouch(i) }
    ChestPair { id: chest2; index: 2; threshold: "10"; x: track.x + track.width * 2 / 4 - 70; y: -6; onHint: (i) => list.OnHintTouch(i) }
    ChestPair { id: chest3; index: 3; threshold: "20"; x: track.x + track.width * 3 / 4 - 70; y: -6; onHint: (i) => list.OnHintTouch(i) }
    ChestPair { id: chest4; index: 4; threshold: "All"; x: track.x + track.width * 4 / 4 - 70; y: -6; onHint: (i) => list.OnHintTouch(i) }

    Plate {
        id: well
        y: head.height + 10
        width: page.width; height: page.height - y
        face: Theme.well
        radius: Theme.fieldRadius
        edge: Theme.hairline
        shadowDepth: 0
        hairline: false
    }
    ScrollView {
        id: scroll
        objectName: "daily_list"
        x: 12; width: page.width - 24
        y: well.y + 10; height: well.height - 20
        vertical: true
        clip: true
        content: GridGroup {
            id: grid
            width: scroll.width
            columns: 8
            cellWidth: 118; cellHeight: 96
            spacing: 10
            leftPadding: (scroll.width - 8 * 118 - 7 * 10) / 2
            topPadding: 8
        }
    }
    UIListView {
        id: rows
        scrollRect: scroll
        verticalContent: grid
        autoFade: false
        detailView: Component { DailyRow {} }
    }
    AchieListView {
        id: list
        type: AchieListView.DAILY
        uiListView: rows
        dayLogin: count
        progressBar: bar
        open_chest: [chest0.openChest, chest1.openChest, chest2.openChest, chest3.openChest, chest4.openChest]
        close_chest: [chest0.closeChest, chest1.closeChest, chest2.closeChest, chest3.closeChest, chest4.closeChest]
    }
}
