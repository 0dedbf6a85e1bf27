import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Social

// Mini Tài Xỉu's news strip: the top three, new VIP players and new winners,
// each line once across it.
Item {
    id: strip
    objectName: "taixiu_headline"
    clip: true
    Item {
        id: moving
        height: parent.height
        // It scrolls on as long as the window shows: a drive's calm does not wait for it.
        readonly property bool endless: true
        Label {
            id: line
            objectName: "taixiu_headline_line"
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height
            fontSize: Theme.bodySize - 2
            color: Theme.goldText[1]
        }
    }
    HeadlineTaiXiu {
        textHeadline: line
        rectHeadline: moving
        mRect: strip
        speed: 1.5
    }
}
