import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell

// One table of the room list: its number, stake, the money it asks, the
// seats taken and a lock; every other row carries the lacquer bar.
Item {
    id: row
    width: 974
    height: 76

    Plate {
        id: bar
        anchors.fill: parent
        anchors.topMargin: 3; anchors.bottomMargin: 3
        face: Theme.panel
        radius: Theme.plateRadius
        edge: Theme.hairline
        shadowDepth: 0
        hairline: false
    }
    Button {
        id: tap
        objectName: "room_" + number.text
        anchors.fill: parent
        pressScale: 0.98
        onTapped: view.JoinRoom()
    }
    Label {
        id: number
        x: 8; width: 150
        anchors.verticalCenter: parent.verticalCenter
        fontSize: Theme.labelSize
        bold: true
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
    }
    Label {
        id: stake
        x: 170; width: 190
        anchors.verticalCenter: parent.verticalCenter
        fontSize: Theme.moneySize
        bold: true
        color: Theme.brand
        horizontalAlignment: Text.AlignHCenter
    }
    Label {
        id: least
        x: 370; width: 240
        anchors.verticalCenter: parent.verticalCenter
        fontSize: Theme.moneySize
        bold: true
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
    }
    Label {
        id: seats
        x: 620; width: 170
        anchors.verticalCenter: parent.verticalCenter
        fontSize: Theme.labelSize
        bold: true
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
    }
    Picture {
        id: lock
        objectName: "room_lock"
        x: 860; width: 40; height: 40
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/qt/qml/Halvex/Shell/art/icon-lock.svg"
        color: Theme.icon
    }

    RoomView {
        id: view
        background: bar
        txtIDBan: number
        txtMucCuoc: stake
        txtXuToiThieu: least
        txtSoNguoi: seats
        imgKeyIcon: lock
    }
}
