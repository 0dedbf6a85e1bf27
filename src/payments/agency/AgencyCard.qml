import QtQuick
import Halvex.Engine
import Halvex.Ui

// The chosen agency's card on its buy and sell tabs: six lines under their
// captions, "Chưa có" where the agency gave none.
Plate {
    id: card
    face: Theme.well
    radius: Theme.fieldRadius
    edge: Theme.hairline
    shadowDepth: 0

    /// The six values, in the order the trade side fills them.
    readonly property var lines: [nicknameLine.value, nameLine.value, phoneLine.value, pageLine.value,
                                  firstLine.value, secondLine.value]

    component Line: Item {
        id: line
        property alias caption: captionLabel.text
        property alias value: valueLabel
        property string valueName
        property bool strong: false
        width: 442; height: 50
        Label {
            id: captionLabel
            width: 170; height: 50
            fontSize: Theme.minimumBodySize
            color: Theme.muted
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
        }
        Label {
            id: valueLabel
            objectName: line.valueName
            x: 180; width: 262; height: 50
            fontSize: Theme.minimumBodySize
            minimumFontSize: 16
            fit: true
            bold: line.strong
            color: line.strong ? Theme.goldText[1] : Theme.text
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
        }
    }
    Column {
        x: 24; y: 16
        Line { id: nicknameLine; caption: "Đại lý"; valueName: "agency_card_nickname"; strong: true }
        Line { id: nameLine; caption: "Tên" }
        Line { id: phoneLine; caption: "Điện thoại"; valueName: "agency_card_phone" }
        Line { id: pageLine; caption: "Trang" }
        Line { id: firstLine; caption: "Liên hệ 1" }
        Line { id: secondLine; caption: "Liên hệ 2" }
    }
}
