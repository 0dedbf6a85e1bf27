pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Social

// The 24 emoticons, `columns` a row, each playing while the grid shows; a tap
// chooses one by its number.
Item {
    id: grid
    signal chosen(int number)
    property string prefix: "emo_"
    property int columns: 6
    width: columns * 72
    height: Math.ceil(24 / columns) * 72

    Grid {
        id: buttons
        columns: grid.columns
        Repeater {
            id: cells
            model: 24
            Button {
                id: cell
                required property int index
                objectName: grid.prefix + (index + 1)
                width: 72; height: 72
                pressScale: 0.9
                Picture {
                    id: face
                    anchors.centerIn: parent
                    width: 58; height: 58
                }
                SpriteAnimator { id: animator; target: face }
                onTapped: grid.chosen(index + 1)
            }
        }
    }
    EmoChatView { buttons: buttons }
}
