import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Social

// The rows of the achievements or of today's missions in their well.
Item {
    id: page
    property int kind: AchieListView.ACHIEVEMENT
    property alias list: list
    property string emptyText

    Plate {
        id: well
        anchors.fill: parent
        face: Theme.well
        radius: Theme.fieldRadius
        edge: Theme.hairline
        shadowDepth: 0
        hairline: false
    }
    ScrollView {
        id: scroll
        x: 8; width: page.width - 16
        y: 8; height: page.height - 16
        vertical: true
        clip: true
        content: VerticalGroup { id: column; width: scroll.width; spacing: 4 }
    }
    UIListView {
        id: rows
        scrollRect: scroll
        verticalContent: column
        autoFade: false
        detailView: Component { AchieRow {} }
    }
    AchieListView {
        id: list
        type: page.kind
        uiListView: rows
    }
    Label {
        anchors.centerIn: parent
        height: 40
        visible: list.count === 0
        text: page.emptyText
        fontSize: Theme.labelSize
        color: Theme.muted
    }
}
