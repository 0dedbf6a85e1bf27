import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Web

// The loading scene: the brand over lacquer, a turning drum, and a window
// with the bar that fills as the bundles arrive, its percentage, and the
// welcome tips beneath it.
Item {
    id: scene
    objectName: "loading_scene"
    width: 1280
    height: 720

    // The backdrop: lacquer lit from above the drum, one raster of the
    // screen's size, copied each frame; the app starts it before the scene.
    Picture {
        objectName: "loading_backdrop"
        anchors.fill: parent
        source: loader.backdrop
    }

    // The great drum turns slowly behind everything.
    Picture {
        id: drum
        width: 820; height: 820
        x: (scene.width - width) / 2; y: -230
        source: "qrc:/qt/qml/Halvex/Ui/art/drum.svg"
        color: Qt.rgba(Theme.ornament.r, Theme.ornament.g, Theme.ornament.b, 0.16)
        LoadingCircle { rotateSpeed: 3 }
    }
    Repeater {
        model: [[1010, 96, 0.9, 1], [1118, 150, 0.62, 1], [1052, 208, 0.46, 1], [150, 120, 0.7, -1], [228, 186, 0.48, -1]]
        Picture {
            id: bird
            required property var modelData
            x: modelData[0]; y: modelData[1]
            width: 140 * modelData[2]; height: 60 * modelData[2]
            source: "qrc:/qt/qml/Halvex/Web/art/loading/lac-bird.svg"
            opacity: 0.55
            transform: Scale { origin.x: 70 * bird.modelData[2]; xScale: bird.modelData[3] }
        }
    }
    Repeater {
        model: [[-40, 560, 1.3, 1], [1080, 575, 1.15, -1]]
        Picture {
            id: cloud
            required property var modelData
            x: modelData[0]; y: modelData[1]
            width: 240 * modelData[2]; height: 120 * modelData[2]
            source: "qrc:/qt/qml/Halvex/Web/art/loading/cloud.svg"
            opacity: 0.75
            transform: Scale { origin.x: 120 * cloud.modelData[2]; xScale: cloud.modelData[3] }
        }
    }

    Row {
        id: brand
        anchors.horizontalCenter: parent.horizontalCenter
        y: 132
        Label {
            objectName: "brand"
            text: "Halvex"
            fontFamily: Theme.displayFont
            fontSize: 124
            fontWeight: 900
            color: Theme.brand
            outlineColor: "#640D0E"
        }
        Label {
            y: 62
            text: ".COM"
            fontFamily: Theme.displayFont
            fontSize: 54
            fontWeight: 900
            color: Theme.eggshell[0]
            outlineColor: "#640D0E"
        }
    }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: brand.y + 168
        width: 720; height: 40
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            x: 0; width: 190; height: 1.5
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: "#00E9B949" }
                GradientStop { position: 1.0; color: Theme.ornament }
            }
        }
        Label {
            anchors.centerIn: parent
            text: "Hội bài dân gian Việt"
            fontFamily: Theme.displayFont
            fontSize: 30
            bold: true
            color: Theme.goldText[0]
            outlineColor: "#3A0A06"
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            x: parent.width - width; width: 190; height: 1.5
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: Theme.ornament }
                GradientStop { position: 1.0; color: "#00E9B949" }
            }
        }
    }

    Item {
        id: window
        objectName: "loading_window"
        width: 900; height: 176
        x: (scene.width - width) / 2; y: 452

        Plate {
            anchors.fill: parent
            face: Theme.panel
            radius: Theme.windowRadius
            edge: Theme.windowStroke
            gloss: true
            glossOpacity: 0.25
        }
        Label {
            objectName: "loading_caption"
            x: 0; width: parent.width
            y: 24; height: 40
            text: "Đang tải tài nguyên trò chơi"
            fontFamily: Theme.displayFont
            fontSize: 30
            bold: true
            color: Theme.goldText[1]
            outlineColor: "#5A2A06"
            horizontalAlignment: Text.AlignHCenter
        }
        Plate {
            id: well
            x: 70; y: 86
            width: 760; height: 44
            face: Theme.well
            radius: 22
            edge: Theme.buttonStroke
            shadowDepth: 1
            Picture {
                id: bar
                objectName: "loading_bar"
                x: 8; y: 8
                width: parent.width - 16; height: parent.height - 16
                source: "qrc:/qt/qml/Halvex/Web/art/loading/bar-fill.svg"
                preserveAspect: false
                fillMethod: Picture.Horizontal
                fillOrigin: Picture.Left
                fillAmount: 0
            }
            Label {
                id: percent
                objectName: "loading_percent"
                anchors.fill: parent
                anchors.rightMargin: 20
                fontFamily: Theme.textFont
                fontSize: Theme.labelSize
                bold: true
                fit: true
                minimumFontSize: 14
                color: Theme.text
                outlineColor: "#2E100C"
                horizontalAlignment: Text.AlignRight
            }
        }
        Picture {
            objectName: "loading_drum"
            width: 76; height: 76
            x: well.x - width / 2 - 4; y: well.y + (well.height - height) / 2
            source: "qrc:/qt/qml/Halvex/Web/art/loading/drum-coin.svg"
            LoadingCircle { rotateSpeed: 120 }
        }
    }

    Label {
        id: tip
        objectName: "loading_tip"
        x: 140; width: scene.width - 280
        y: window.y + window.height + 18; height: 60
        fontFamily: Theme.textFont
        fontSize: Theme.bodySize
        wrap: true
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }

    // Where the test action shows a tile of the lobby bundle.
    Item {
        id: holder
        objectName: "loading_tile_holder"
        x: 40; y: 300; width: 160; height: 250
    }

    LoadAssetBundles {
        id: loader
        objectName: "load_asset_bundles"
        // A warm start has nothing to wait for: its bar fills in a quarter of a second.
        speedFill: 4
        imgProcess: bar
        process: percent
        tipView: tip
        rectTransform: holder
    }
}
