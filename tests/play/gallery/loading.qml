import QtQuick
import Halvex.Engine
import Halvex.Ui

// The splash loaders: a bar that loads a scene behind it, ten percent a frame,
// with its loading text and percentage, and the loading circle of a cover.
Item {
    id: page
    width: 1280
    height: 720

    Backdrop { title: "Màn chờ" }

    Item {
        id: window
        x: 190; y: 170
        width: 900; height: 210
        Plate {
            anchors.fill: parent
            face: Theme.panel
            radius: Theme.windowRadius
            edge: Theme.windowStroke
            gloss: true
            glossOpacity: 0.25
        }
        Label {
            x: 0; width: parent.width
            y: 24; height: 40
            text: "Đang vào sảnh"
            fontFamily: Theme.displayFont
            fontSize: 30
            bold: true
            color: Theme.goldText[1]
            outlineColor: "#5A2A06"
            horizontalAlignment: Text.AlignHCenter
        }
        // A loading bar takes no finger: a filled well, without a knob.
        Plate {
            x: 70; y: 84
            width: 760; height: 44
            face: Theme.well
            radius: 22
            edge: Theme.buttonStroke
            shadowDepth: 1
            Slider {
                id: track
                objectName: "splash_bar"
                anchors.fill: parent
                anchors.margins: 8
                maximum: 100
                enabled: false
                fill: Picture {
                    parent: track
                    anchors.fill: parent
                    source: "qrc:/qt/qml/Halvex/Web/art/loading/bar-fill.svg"
                    preserveAspect: false
                    fillOrigin: Picture.Left
                }
                UISlider { id: bar; statusLeft: left; statusRight: right }
            }
        }
        Label {
            id: left
            x: 70; y: 140; width: 560; height: 40
            fontSize: Theme.bodySize
            color: Theme.muted
        }
        Label {
            id: right
            x: 630; y: 140; width: 200; height: 40
            fontSize: Theme.labelSize
            bold: true
            color: Theme.text
            horizontalAlignment: Text.AlignRight
        }
    }

    Picture {
        id: spinner
        objectName: "splash_circle"
        x: (page.width - width) / 2; y: 450
        width: 96; height: 96
        source: "qrc:/qt/qml/Halvex/Ui/art/spinner.svg"
        LoadingCircle { rotateSpeed: -400 }
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: spinner.y + spinner.height + 24
        text: "Đang kết nối lại..."
        fontSize: Theme.labelSize
        bold: true
    }

    // Lets the title in once the bar has run its course.
    UISplashLoadScene { sceneName: "Title"; loadingBar: bar }
}
