import QtQuick
import Halvex.Engine
import Halvex.Ui

// The window of the room popups over their scrim: a panel of the look with
// the drum behind, the title in gold and a close button.
Item {
    id: root
    width: 1280
    height: 720

    property alias content: window
    property alias title: heading.text
    /// The close button, for a window whose closing has more to do than hide.
    property alias closeButton: close
    default property alias body: place.data
    property string windowName
    property string closeName: "room_popup_close"
    property int windowWidth: 720
    property int windowHeight: 460

    Rectangle {
        anchors.fill: parent
        visible: window.visible
        color: Theme.scrim
        opacity: Theme.scrimOpacity
        MouseArea { anchors.fill: parent }
    }

    UIAnimation {
        id: window
        objectName: root.windowName
        navigation: UIAnimation.Popup
        // Its scrim covers the screens: the scenery beneath stands still.
        covers: true
        animationIn: UIAnimation.SlideIn
        startPos: UIAnimation.TopScreenEdge
        animationOut: UIAnimation.SlideOut
        endPos: UIAnimation.BottomScreenEdge
        width: root.windowWidth
        height: root.windowHeight
        x: (root.width - width) / 2
        y: (root.height - height) / 2
        visible: false

        MouseArea { anchors.fill: parent }
        Plate {
            anchors.fill: parent
            face: Theme.panel
            radius: Theme.windowRadius
            edge: Theme.windowStroke
        }
        Picture {
            anchors.centerIn: parent
            width: 380; height: 380
            source: "qrc:/qt/qml/Halvex/Ui/art/drum.svg"
            color: Qt.rgba(Theme.ornament.r, Theme.ornament.g, Theme.ornament.b, Theme.drumOpacity)
        }
        Label {
            id: heading
            x: 96; width: window.width - 192
            y: 30; height: 60
            fontFamily: Theme.displayFont
            fontSize: Theme.headingSize
            minimumFontSize: 26
            bold: true
            fit: true
            color: Theme.goldText[1]
            outlineColor: "#5A2A06"
            horizontalAlignment: Text.AlignHCenter
        }
        RoundButton {
            id: close
            objectName: root.closeName
            x: window.width - width - 18; y: 18
            source: "qrc:/qt/qml/Halvex/Ui/art/icon-close.svg"
            onTapped: window.Hide()
        }
        UndoEventElement { btnUndo: close }
        Item {
            id: place
            anchors.fill: parent
        }
    }
}
