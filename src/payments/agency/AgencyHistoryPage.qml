pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell
import Halvex.Payments

// The player's orders with the agencies: his buys and his sales, newest first.
Item {
    id: page
    property alias buyRows: buyRows
    property alias sellRows: sellRows
    property alias buyRow: buyRow
    property alias sellRow: sellRow
    property alias loading: busy
    property var buttons
    /// Opens on the buys, asked for afresh.
    function showBuys() {
        if (buyToggle.isOn)
            page.buttons.GetHistoryCashInAgent()
        buyToggle.isOn = true
    }

    Row {
        spacing: 12
        ToggleGroup { id: sideGroup }
        TabToggle {
            id: buyToggle
            objectName: "agency_history_buy"
            width: 220; height: 56
            group: sideGroup
            isOn: true
            text: "Mua"
            onIsOnChanged: if (isOn) { buyView.visible = true; sellView.visible = false; page.buttons.GetHistoryCashInAgent() }
        }
        TabToggle {
            objectName: "agency_history_sell"
            width: 220; height: 56
            group: sideGroup
            text: "Bán"
            onIsOnChanged: if (isOn) { buyView.visible = false; sellView.visible = true; page.buttons.GetHistoryCashOutAgent() }
        }
    }
    Component { id: buyRow; AgencyOrderRow { width: buyView.width } }
    Component { id: sellRow; AgencyOrderRow { width: sellView.width; sale: true } }
    Plate {
        y: 72
        width: parent.width; height: parent.height - y
        face: Theme.well
        radius: Theme.fieldRadius
        edge: Theme.hairline
        shadowDepth: 0
        ScrollView {
            id: buyView
            x: 8; y: 8
            width: parent.width - 16; height: parent.height - 16
            content: VerticalGroup { id: buyRows; objectName: "agency_history_buys"; width: buyView.width; spacing: 2 }
        }
        ScrollView {
            id: sellView
            x: 8; y: 8
            width: parent.width - 16; height: parent.height - 16
            visible: false
            content: VerticalGroup { id: sellRows; objectName: "agency_history_sales"; width: sellView.width; spacing: 2 }
        }
        Label {
            id: busy
            anchors.centerIn: parent
            width: 300; height: 48
            text: "Đang tải…"
            fontSize: Theme.bodySize
            color: Theme.muted
        }
    }
}
