pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui

// A strip of tabs: the chosen one on gold, the others on black.
Row {
    id: tabs
    required property var names
    required property int chosen
    /// Names each tab for the drive: the prefix, then its index.
    property string tabName: objectName + "_"
    property int tabWidth: 150
    signal picked(int index)
    spacing: 8
    Repeater {
        model: tabs.names
        delegate: Button {
            id: tab
            required property string modelData
            required property int index
            objectName: tabs.tabName + index
            width: tabs.tabWidth; height: 48
            pressScale: 0.96
            Plate {
                anchors.fill: parent
                face: tabs.chosen === tab.index ? Theme.goldFace : Theme.blackFace
                radius: 12
                edge: Theme.buttonStroke
                shadowDepth: 1
                gloss: true
                glossOpacity: 0.4
            }
            Label {
                anchors.fill: parent
                text: tab.modelData
                fontSize: Theme.minimumBodySize
                bold: true
                color: tabs.chosen === tab.index ? Theme.ink : Theme.text
                horizontalAlignment: Text.AlignHCenter
            }
            onTapped: tabs.picked(tab.index)
        }
    }
}
