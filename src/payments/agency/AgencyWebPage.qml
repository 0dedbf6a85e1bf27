import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Payments

// The portal's dealer page: its agencies, numbered, with a call, a page and a
// transfer each. Where the device cannot dial, a call shows the number to copy.
Item {
    id: page
    objectName: "agency_web"
    required property TopUpTransfer transferForm
    onVisibleChanged: if (visible) directory.Get_Data(false)

    ScrollView {
        id: scroll
        objectName: "agency_web_scroll"
        anchors.fill: parent
        vertical: true
        clip: true
        content: VerticalGroup { id: column; width: scroll.width; spacing: 4 }
    }
    UIListView {
        id: rows
        scrollRect: scroll
        verticalContent: column
        autoFade: false
        detailView: Component { AgencyWebRow {} }
    }
    TopUpAgencyListView {
        id: directory
        uiListView: rows
        transfer: page.transferForm
        numberPanel: numberPanel
        numberText: number
    }
    // The number of the agency called, to copy into a phone.
    Plate {
        id: numberPanel
        objectName: "agency_number"
        anchors.centerIn: parent
        width: 560; height: 200
        face: Theme.panel
        radius: Theme.windowRadius
        edge: Theme.windowStroke
        visible: false
        z: 10
        MouseArea { anchors.fill: parent }
        Label {
            x: 32; y: 20; width: parent.width - 120; height: 40
            text: "Số điện thoại của đại lý"
            fontSize: Theme.bodySize
            color: Theme.muted
            horizontalAlignment: Text.AlignLeft
        }
        RoundButton {
            objectName: "agency_number_close"
            x: parent.width - width - 14; y: 14
            source: "qrc:/qt/qml/Halvex/Ui/art/icon-close.svg"
            onTapped: numberPanel.visible = false
        }
        Label {
            id: number
            objectName: "agency_number_text"
            x: 32; y: 96; width: 280; height: Theme.touchTarget
            fontFamily: Theme.displayFont
            fontSize: Theme.headingSize
            bold: true
            color: Theme.goldText[1]
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
        }
        ActionButton {
            objectName: "agency_copy"
            x: parent.width - width - 32; y: 96
            width: 200; height: Theme.touchTarget
            text: "Sao chép"
            onTapped: directory.copyNumber()
        }
    }
}
