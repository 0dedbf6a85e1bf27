pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Ui
import Halvex.Table

// The banker's check: the felt dims and each occupied seat bears a button
// that checks that seat; the one in the middle checks every seat left.
Item {
    id: root

    required property IGUIM table
    /// The other seats, in the table's order of its players.
    required property list<PlayerSeat> seats
    /// The felt the scrim covers.
    required property Item felt
    readonly property Item scrim: fade
    readonly property Item group: buttons

    Rectangle {
        id: fade
        objectName: "xidach_check_cover"
        x: root.felt.x; y: root.felt.y
        width: root.felt.width; height: root.felt.height
        radius: height / 2
        color: "#070101"
        opacity: 0.6
        visible: false
        // The felt under it takes no tap while the banker picks.
        TapHandler {}
    }
    Item {
        id: buttons
        anchors.fill: parent
        visible: false
        Repeater {
            model: root.seats.length
            ActionButton {
                required property int index
                readonly property PlayerSeat seat: root.seats[index]
                objectName: "XIDACH_check_" + seat.objectName
                kind: "jade"
                width: 150; height: 64
                implicitWidth: 150
                x: seat.x + (seat.width - width) / 2
                y: seat.y + seat.height + 8
                text: "Xét"
                visible: seat.taken
                onTapped: root.table.CheckCardUserPos(index)
            }
        }
        ActionButton {
            objectName: "XIDACH_check_all_btn"
            kind: "jade"
            width: 220; height: 80
            implicitWidth: 220
            x: (root.width - width) / 2; y: root.felt.y + root.felt.height / 2 - height / 2
            text: "Xét tất cả"
            onTapped: root.table.OnXiDach_CheckUserCard()
        }
    }
}
