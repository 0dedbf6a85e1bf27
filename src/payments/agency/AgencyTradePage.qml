import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Payments

// One side of the trade with the chosen agency, buying or selling: whom with
// and the service fee (shown once the server names it), beside the card.
Item {
    id: page
    property alias side: tab
    /// What the trade's steps give the side: the amount typed, its money, the total, the done step's message and the steps.
    property alias numberWin: tab.numberWin
    property alias numberVND: tab.numberVND
    property alias totalPayment: tab.totalPayment
    property alias showInforAgent: tab.showInforAgent
    property alias steps: tab.tabs
    property string title
    property bool chosen: false

    Label {
        x: 520; width: parent.width - 520; height: 56
        text: page.title
        fontFamily: Theme.displayFont
        fontSize: Theme.headingSize
        minimumFontSize: 26
        fit: true
        bold: true
        color: Theme.goldText[1]
        horizontalAlignment: Text.AlignLeft
    }
    Column {
        x: 520; y: 72
        width: parent.width - 520
        spacing: 8
        visible: page.chosen
        Row {
            spacing: 12
            Label {
                width: 190; height: 48
                text: "Đại lý"
                fontSize: Theme.labelSize
                color: Theme.muted
                horizontalAlignment: Text.AlignLeft
            }
            Label {
                id: agencyName
                objectName: page.objectName + "_name"
                width: 300; height: 48
                fontSize: Theme.labelSize
                fit: true
                bold: true
                color: Theme.text
                horizontalAlignment: Text.AlignLeft
            }
        }
        Row {
            spacing: 12
            visible: fee.text !== ""
            Label {
                width: 190; height: 48
                text: "Phí dịch vụ"
                fontSize: Theme.labelSize
                color: Theme.muted
                horizontalAlignment: Text.AlignLeft
            }
            Label {
                id: fee
                objectName: page.objectName + "_fee"
                width: 300; height: 48
                fontSize: Theme.labelSize
                bold: true
                color: Theme.goldText[1]
                horizontalAlignment: Text.AlignLeft
            }
        }
    }
    Label {
        x: 520; y: 72
        width: parent.width - 520; height: 96
        visible: !page.chosen
        text: "Chọn một đại lý ở thẻ \"Đại lý\" để giao dịch"
        wrap: true
        fontSize: Theme.bodySize
        color: Theme.muted
        horizontalAlignment: Text.AlignLeft
    }
    InfoTabAgent {
        id: tab
        nameAgent: agencyName
        serveiceCharge: fee
    }
}
