import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Social

// A row of the top players' board: the rank or a medal, the avatar in its
// gold ring, the name and the amount; the first three on plates of their own.
// A tap opens the player's profile.
Item {
    id: row
    objectName: "top_row"
    width: parent ? parent.width : 520
    height: 72

    property alias view: rowView
    property bool striped: false

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: row.striped ? "#1affffff" : "#0dffffff"
    }
    // A tap opens the player's profile.
    TapHandler { onTapped: rowView.ShowPlayer() }
    Picture {
        id: plate
        anchors.fill: parent
        preserveAspect: false
        visible: false
    }
    Picture {
        id: medal
        x: 14; anchors.verticalCenter: parent.verticalCenter
        width: 40; height: 46
    }
    Label {
        id: rankText
        objectName: "top_rank"
        x: 8; width: 56; height: parent.height
        horizontalAlignment: Text.AlignHCenter
        fontSize: Theme.headingSize
        bold: true
        color: Theme.goldText[1]
    }
    Item {
        id: frame
        x: 72; y: 6
        width: 60; height: 60
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.color: Theme.goldLeaf[0]
            border.width: 3
        }
        Picture {
            id: face
            anchors.fill: parent
            anchors.margins: 4
        }
    }
    Label {
        id: nameText
        objectName: "top_name"
        x: 146; width: parent.width - x - 176; height: parent.height
        fit: true
        fontSize: Theme.bodySize
        bold: true
        color: Theme.text
    }
    Label {
        id: amountText
        objectName: "top_amount"
        x: parent.width - width - 16; width: 160; height: parent.height
        horizontalAlignment: Text.AlignRight
        fontSize: Theme.moneySize
        bold: true
        color: Theme.goldText[1]
    }
    TopItemListView {
        id: rowView
        background: plate
        tileName: nameText
        icon: face
        avatar: frame
        amount: amountText
        iconTop: medal
        rank: rankText
        sprites: ["qrc:/qt/qml/Halvex/Social/rankings/art/medal-1.svg", "qrc:/qt/qml/Halvex/Social/rankings/art/medal-2.svg",
            "qrc:/qt/qml/Halvex/Social/rankings/art/medal-3.svg"]
        bgSprites: ["qrc:/qt/qml/Halvex/Social/rankings/art/plate-1.svg", "qrc:/qt/qml/Halvex/Social/rankings/art/plate-2.svg",
            "qrc:/qt/qml/Halvex/Social/rankings/art/plate-3.svg"]
    }
}
