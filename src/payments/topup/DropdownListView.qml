pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Payments

// A drop-down of the look: a field that shows the chosen entry with a gold
// chevron; a tap opens the entries beneath it, above the window's other parts.
DropdownList {
    id: root
    implicitWidth: 420
    implicitHeight: Theme.fieldHeight
    list: entries
    /// Where the open list is drawn: an item above everything it must cover, the page by default.
    property Item listParent: root
    onExpandedChanged: {
        if (!expanded)
            return
        entries.parent = listParent
        const at = root.mapToItem(listParent, 0, root.height + 6)
        entries.x = at.x
        entries.y = at.y
    }

    Button {
        id: face
        objectName: root.objectName + "_face"
        anchors.fill: parent
        pressScale: 0.98
        onTapped: root.toggle()
        Plate {
            anchors.fill: parent
            face: Theme.well
            radius: Theme.fieldRadius
            edge: Theme.hairline + 0.5
            shadowDepth: 0
            hairlineColor: root.expanded ? Theme.brand : Theme.ornament
        }
        Label {
            x: 24; width: parent.width - 88
            anchors.verticalCenter: parent.verticalCenter
            height: 40
            text: root.shownText
            fontSize: Theme.labelSize
            bold: true
            fit: true
            horizontalAlignment: Text.AlignLeft
        }
        Label {
            x: parent.width - 56; width: 40
            anchors.verticalCenter: parent.verticalCenter
            height: 40
            text: root.expanded ? "▲" : "▼"
            fontSize: 22
            color: Theme.brand
        }
    }

    Item {
        id: entries
        y: root.height + 6
        width: root.width
        height: Math.ceil(root.options.length / 2) * 56 + 12
        visible: root.expanded
        z: 100
        MouseArea { anchors.fill: parent }
        // A plain face: the list changes size with its entries, which a plate's drawn-once art would not follow.
        Rectangle {
            anchors.fill: parent
            radius: Theme.fieldRadius
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.panel[0] }
                GradientStop { position: 1.0; color: Theme.panel[1] }
            }
            border.width: 2
            border.color: Theme.ornament
        }
        // Two entries a row, so that a list of amounts stays within the window.
        Grid {
            id: column
            x: 6; y: 6
            width: parent.width - 12
            columns: 2
            Repeater {
                model: root.expanded ? root.options : []
                Button {
                    id: entry
                    required property string modelData
                    required property int index
                    objectName: root.objectName + "_" + index
                    width: column.width / 2
                    height: 56
                    pressScale: 0.98
                    onTapped: root.choose(entry.index)
                    Rectangle {
                        anchors.fill: parent
                        radius: 10
                        color: entry.index === root.value ? Qt.rgba(1, 0.78, 0, 0.18) : "transparent"
                    }
                    Label {
                        x: 18; width: parent.width - 36
                        anchors.verticalCenter: parent.verticalCenter
                        height: 36
                        text: entry.modelData
                        fontSize: Theme.labelSize
                        color: entry.index === root.value ? Theme.brand : Theme.text
                        horizontalAlignment: Text.AlignLeft
                    }
                }
            }
        }
    }
}
