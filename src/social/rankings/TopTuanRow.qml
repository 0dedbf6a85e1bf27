import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Social

// A row of the weekly top: a medal or the rank, the avatar in its gold ring,
// the name and this week's winnings; even ranks on a faint gold band.
Item {
    id: row
    objectName: "weekly_row"
    width: parent ? parent.width : 780
    height: 52

    property alias view: rowView
    /// On the own row's gold plate the texts are dark.
    property bool goldPlate: false

    Picture {
        id: band
        anchors.fill: parent
        preserveAspect: false
        source: "qrc:/qt/qml/Halvex/Social/rankings/art/weekly-stripe.svg"
        visible: false
    }
    Item {
        id: rankSpot
        x: 12; width: 72; height: parent.height
        Picture {
            id: medal
            objectName: "weekly_medal"
            anchors.centerIn: parent
            visible: false
        }
        Label {
            id: rankText
            objectName: "weekly_rank"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSize: Theme.labelSize
            bold: true
            color: row.goldPlate ? Theme.goldLabel : Theme.goldText[1]
        }
    }
    Item {
        id: ring
        x: 100; width: 44; height: 44
        anchors.verticalCenter: parent.verticalCenter
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.color: Theme.goldLeaf[0]
            border.width: 2.5
        }
        Picture {
            id: face
            anchors.fill: parent
            anchors.margins: 3
        }
    }
    Label {
        id: nameText
        objectName: "weekly_name"
        x: 164; width: parent.width - x - 230; height: parent.height
        verticalAlignment: Text.AlignVCenter
        fit: true
        fontSize: Theme.bodySize
        bold: true
        color: row.goldPlate ? Theme.goldLabel : Theme.text
    }
    Label {
        id: amountText
        objectName: "weekly_amount"
        x: parent.width - width - 20; width: 200; height: parent.height
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        fit: true
        fontSize: Theme.moneySize
        bold: true
        color: row.goldPlate ? Theme.goldLabel : Theme.goldText[1]
    }
    TopTuanRowView {
        id: rowView
        background: band
        rankIcon: medal
        avatar: face
        txtRankText: rankText
        txtFullname: nameText
        txtSoXuThang: amountText
        m_rankIconList: ["qrc:/qt/qml/Halvex/Social/rankings/art/medal-1.svg", "qrc:/qt/qml/Halvex/Social/rankings/art/medal-2.svg",
            "qrc:/qt/qml/Halvex/Social/rankings/art/medal-3.svg", "qrc:/qt/qml/Halvex/Social/rankings/art/medal-4.svg",
            "qrc:/qt/qml/Halvex/Social/rankings/art/medal-5.svg"]
        medalSize: Qt.size(60, 69)
    }
}
