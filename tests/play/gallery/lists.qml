import QtQuick
import Halvex.Engine
import Halvex.Ui

// A ranking window as the ranking screens will build it: the list builder
// fills a scroll view one row a frame, the first three crowned, each row
// fading and sliding in after the one before; an empty ranking tells the player.
Item {
    id: page
    width: 1280
    height: 720

    readonly property var players: [
        ["Phạm Thị Hương", 128450000], ["Nguyễn Đức Khôi", 96120000], ["Trần Quốc Việt", 75300000],
        ["Lê Hoàng Yến", 51990000], ["Võ Minh Nhật", 42000000], ["Đặng Thuỳ Dương", 38750000],
        ["Bùi Gia Huy", 21400000], ["Hồ Ngọc Ánh", 9870000]
    ]

    Backdrop { title: "Bảng xếp hạng" }

    Item {
        id: window
        x: 140; y: 86
        width: 1000; height: 520

        Plate {
            anchors.fill: parent
            radius: Theme.windowRadius
            edge: Theme.windowStroke
        }
        ScrollView {
            id: view
            x: 30; y: 30
            width: parent.width - 60; height: parent.height - 60
            content: VerticalGroup {
                id: rows
                objectName: "rows"
                width: view.width
                spacing: 8
            }
        }
        Picture {
            id: spinner
            anchors.centerIn: parent
            width: 96; height: 96
            visible: false
            source: "qrc:/qt/qml/Halvex/Ui/art/spinner.svg"
        }
        ListViewItem {
            id: builder
            folderParent: rows
            loading: spinner
            isCrow: true
            itemView: Component { ListRow { width: view.width } }
        }
    }

    HorizontalGroup {
        x: (page.width - width) / 2; y: 626
        spacing: Theme.gap
        ActionButton {
            text: "Xếp hạng"
            kind: "gold"
            onTapped: builder.fill(page.players.length, (holder, index) => {
                holder.labels[0].text = String(index + 1);
                holder.labels[1].text = page.players[index][0];
                holder.labels[2].text = Number(page.players[index][1]).toLocaleString(Qt.locale("vi_VN"), "f", 0);
            })
        }
        ActionButton {
            text: "Danh sách rỗng"
            kind: "jade"
            onTapped: builder.fill(0)
        }
    }

    UIToastView {}
}
