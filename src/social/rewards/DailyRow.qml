import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Social

// A day of the login calendar: "Ngày N" over the day's reward, and a gold
// tick on the days the player logged in.
Item {
    id: cell
    objectName: "daily_cell"
    width: 118
    height: 96

    Plate {
        anchors.fill: parent
        face: check.visible ? Theme.redFace : Theme.panel
        radius: Theme.plateRadius
        edge: Theme.hairline
        shadowDepth: 1
        hairline: false
    }
    Label {
        id: day
        x: 6; y: 4
        width: cell.width - 12; height: 30
        fontSize: Theme.minimumBodySize
        bold: true
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
    }
    Label {
        id: reward
        x: 6; y: 32
        width: cell.width - 12; height: 30
        fontSize: Theme.minimumBodySize
        minimumFontSize: 16
        fit: true
        bold: true
        color: Theme.brand
        horizontalAlignment: Text.AlignHCenter
    }
    Picture {
        id: check
        objectName: "daily_tick"
        x: (cell.width - width) / 2; y: 62
        width: 30; height: 30
        source: "qrc:/qt/qml/Halvex/Ui/art/check.svg"
        visible: false
    }
    DailyItemView {
        dayLabel: day
        rewardLabel: reward
        checkImage: check
    }
}
