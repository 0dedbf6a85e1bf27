pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Web

// The testers' configuration screen: which configuration document, the web
// API's key and secret (masked), what the document says, whether the game
// server and the token call answer, and the way on to the loading scene.
Item {
    id: scene
    objectName: "config_scene"
    width: 1280
    height: 720
    // A key of 32 characters shows whole, masked, in the field.
    readonly property int maskSize: 15

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.darkLacquer[0] }
            GradientStop { position: 0.55; color: Theme.darkLacquer[1] }
            GradientStop { position: 1.0; color: Theme.darkLacquer[2] }
        }
    }
    Picture {
        anchors.centerIn: parent
        width: 760; height: 760
        source: "qrc:/qt/qml/Halvex/Ui/art/drum.svg"
        color: Qt.rgba(Theme.ornament.r, Theme.ornament.g, Theme.ornament.b, Theme.drumOpacity)
    }

    Item {
        id: window
        x: Theme.screenMargin; y: Theme.screenMargin
        width: scene.width - 2 * Theme.screenMargin
        height: scene.height - 2 * Theme.screenMargin

        Plate {
            anchors.fill: parent
            face: Theme.panel
            radius: Theme.windowRadius
            edge: Theme.windowStroke
        }
        Repeater {
            model: 4
            Picture {
                id: corner
                required property int index
                width: 36; height: 36
                x: index % 2 === 0 ? 18 : window.width - 18 - width
                y: index < 2 ? 18 : window.height - 18 - height
                source: "qrc:/qt/qml/Halvex/Ui/art/corner.svg"
                transform: Scale {
                    origin.x: 18; origin.y: 18
                    xScale: corner.index % 2 === 0 ? 1 : -1
                    yScale: corner.index < 2 ? 1 : -1
                }
            }
        }

        // Centred: the tester's overlay holds the top left corner.
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 26; height: 60
            text: "Cấu hình máy chủ"
            fontFamily: Theme.displayFont
            fontSize: Theme.headingSize
            bold: true
            color: Theme.goldText[1]
            outlineColor: "#5A2A06"
        }
        Label {
            id: versionLabel
            objectName: "config_version"
            x: window.width - 72 - width; y: 40
            text: "Phiên bản"
            fontSize: Theme.labelSize
            color: Theme.muted
        }

        // The address chooser.
        ToggleGroup { id: choices }
        Row {
            id: chooser
            x: 60; y: 104
            spacing: Theme.gap
            TabToggle { id: option0; objectName: "config_option_0"; width: 176; height: 72; group: choices; isOn: true; text: config.listconfig[0] }
            TabToggle { id: option1; objectName: "config_option_1"; width: 176; height: 72; group: choices; text: config.listconfig[1] }
            TabToggle { id: option2; objectName: "config_option_2"; width: 176; height: 72; group: choices; text: config.listconfig[2] }
        }

        Column {
            x: 60; y: 196
            width: 560
            spacing: Theme.gap
            Label { text: "Địa chỉ cấu hình"; fontSize: Theme.bodySize; color: Theme.muted; height: 28 }
            InputField {
                id: url
                objectName: "config_url"
                width: 560; height: Theme.fieldHeight
                text: "https://127.0.0.1/config.json"
                fontSize: Theme.bodySize
            }
            Label { text: "API key"; fontSize: Theme.bodySize; color: Theme.muted; height: 28 }
            InputField {
                id: key
                objectName: "config_key"
                width: 560; height: Theme.fieldHeight
                contentType: InputField.Password
                fontSize: scene.maskSize
            }
            Label { text: "API secret"; fontSize: Theme.bodySize; color: Theme.muted; height: 28 }
            InputField {
                id: secret
                objectName: "config_secret"
                width: 560; height: Theme.fieldHeight
                contentType: InputField.Password
                fontSize: scene.maskSize
            }
        }

        // What the chosen address gave.
        Plate {
            id: dataWell
            x: 660; y: 104
            width: window.width - x - 60; height: 432
            face: Theme.well
            radius: Theme.fieldRadius
            edge: Theme.hairline + 1
            shadowDepth: 1
            Label {
                objectName: "config_link"
                id: link
                x: 22; y: 14; width: parent.width - 44; height: 32
                fontSize: Theme.minimumBodySize
                bold: true
                color: Theme.icon
            }
            Label {
                id: data
                objectName: "config_data"
                x: 22; y: 50; width: parent.width - 44; height: parent.height - 60
                fontSize: 16
                wrap: true
                verticalAlignment: Text.AlignTop
                color: Theme.text
            }
        }
        Item {
            x: 60; y: window.height - height - 50
            width: 560; height: 48
            Picture {
                id: status
                objectName: "config_token_status"
                width: 28; height: 28
                anchors.verticalCenter: parent.verticalCenter
                radius: 14
                color: "#C0161A"
            }
            Label {
                id: token
                objectName: "config_token"
                x: 44; width: parent.width - 44; height: parent.height
                fontSize: Theme.bodySize
                bold: true
                color: Theme.text
            }
        }

        ActionButton {
            objectName: "config_continue"
            x: window.width - width - 60; y: window.height - height - 36
            width: 300
            text: "Tiếp tục"
            onTapped: config.SaveSetting()
        }
    }

    InfoConfigServer {
        id: config
        objectName: "info_config_server"
        listconfig: ["Nhập tay", "Máy chủ chính", "Dự phòng"]
        options: [option0, option1, option2]
        version: versionLabel
        textConfig: link
        textDataConfig: data
        textToken: token
        tokenStatus: status
        input_URL: url
        input_key: key
        input_secret: secret
    }
}
