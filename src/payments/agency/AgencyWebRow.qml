import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Payments

// An agency of the portal's dealer page: its number, name, phone and
// address, and the ways to reach it: a call, its page, Xu sent to it. Its
// list leaves every second row on a clear ground.
Item {
    id: row
    width: parent ? parent.width : 1036
    height: 88

    property bool clear: false

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: row.clear ? "transparent" : "#2A0606"
    }
    component Cell: Label {
        height: 88
        fontSize: Theme.minimumBodySize
        minimumFontSize: 16
        fit: true
        color: Theme.text
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }
    Cell { id: numberPart; x: 8; width: 48; bold: true; color: Theme.goldText[1]; horizontalAlignment: Text.AlignHCenter }
    Cell { id: namePart; x: 64; width: 250; bold: true }
    Cell { id: phonePart; x: 322; width: 150 }
    Cell { id: locationPart; x: 480; width: 200; color: Theme.muted }
    ActionButton {
        objectName: "call_" + view.number
        x: 690; anchors.verticalCenter: parent.verticalCenter
        width: 90; height: Theme.touchTarget
        kind: "jade"
        text: "Gọi"
        onTapped: view.Call()
    }
    ActionButton {
        objectName: "page_" + view.number
        x: 786; anchors.verticalCenter: parent.verticalCenter
        width: 90; height: Theme.touchTarget
        kind: "black"
        text: "Trang"
        onTapped: view.FacebookPage()
    }
    ActionButton {
        objectName: "transfer_" + view.number
        x: 882; anchors.verticalCenter: parent.verticalCenter
        width: 150; height: Theme.touchTarget
        text: "Chuyển Xu"
        onTapped: view.Transfer()
    }
    TopUpAgencyItemView {
        id: view
        stt: numberPart
        name: namePart
        phone: phonePart
        location: locationPart
    }
}
