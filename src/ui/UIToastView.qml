import QtQuick
import Halvex.Engine
import Halvex.Ui

// The toast: an eggshell bubble with a gold edge that drops in from the top of
// the screen, an icon of its kind, the message, and a turning ring while something loads.
Canvas {
    id: root
    objectName: "toast_canvas"
    width: 1280
    height: 720
    sortingOrder: 200

    UIAnimation {
        id: panel
        objectName: "toast"
        navigation: UIAnimation.Toast
        animationIn: UIAnimation.SlideIn
        startPos: UIAnimation.TopScreenEdge
        animationOut: UIAnimation.SlideOut
        endPos: UIAnimation.TopScreenEdge
        timeAnimationIn: 0.25
        timeAnimationOut: 0.25
        width: root.width
        height: 112
        y: Theme.screenMargin

        Item {
            id: bubble
            objectName: "toast_bubble"
            // Its plate is drawn whole over the screens: nothing beneath reads through it.
            readonly property bool opaque: content.visible
            anchors.horizontalCenter: parent.horizontalCenter
            width: 360
            // One line of text keeps the bubble's own height; a longer message wraps
            // and the bubble grows to hold it whole.
            height: Math.max(84, message.height + 28)

            Item {
                id: content
                anchors.fill: parent
                Plate {
                    anchors.fill: parent
                    face: Theme.eggshell
                    radius: Theme.plateRadius + 6
                    edge: Theme.buttonStroke
                    shadowDepth: 3
                    hairlineColor: "#B97E20"
                }
            }
            Picture {
                id: icon
                objectName: "toast_icon"
                x: 24; width: 46; height: 46
                // A bare loading indicator has nothing left to show once its reply stops the ring.
                visible: content.visible || spinner.visible
                anchors.verticalCenter: parent.verticalCenter
            }
            Picture {
                id: spinner
                objectName: "toast_loading"
                anchors.centerIn: icon
                width: 64; height: 64
                source: "qrc:/qt/qml/Halvex/Ui/art/spinner.svg"
                RotationAnimator on rotation {
                    from: 0; to: 360
                    duration: 900
                    loops: Animation.Infinite
                    running: spinner.visible
                }
            }
            Label {
                id: message
                objectName: "toast_message"
                x: 90
                width: bubble.width - x - 28
                anchors.verticalCenter: parent.verticalCenter
                fontSize: Theme.labelSize
                bold: true
                wrap: true
                color: Theme.ink
            }
        }

        UIToast {
            anim: panel
            icon: icon
            message: message
            deactvie: spinner
            content: content
            paddingLeft: 90
            paddingRight: 28
            maximumWidth: 980
        }
    }
}
