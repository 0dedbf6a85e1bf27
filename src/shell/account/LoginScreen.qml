pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell

// The login screen: the brand over the lacquer landscape, the welcome panel
// with the account login, quick play and the social login, the hotline and
// the version.
UIAnimation {
    id: screen
    objectName: "LoginCanvas"
    navigation: UIAnimation.Navigation
    animationIn: UIAnimation.FadeIn
    animationOut: UIAnimation.FadeOut
    timeAnimationIn: 0.35
    timeAnimationOut: 0.25
    // Its dozen labels fade out from textures, not glyph by glyph.
    texturedTextOut: true
    width: 1280
    height: 720

    property alias quickPlayButton: quickPlay
    property alias loginButton: login
    property alias hotlineButton: hotline
    property alias hotlineLabel: hotlineNumber
    property alias versionLabel: version
    property alias welcome: welcome
    /// The social-network button was tapped.
    signal socialLogin()

    // The landscape takes the taps meant for whatever lies under the screen.
    MouseArea { anchors.fill: parent }

    Picture {
        anchors.fill: parent
        source: "qrc:/qt/qml/Halvex/Shell/art/login-scene.svg"
        preserveAspect: false
    }

    Item {
        id: brand
        x: 64; y: 34
        width: 610; height: 170

        Label {
            id: halvex
            objectName: "brand"
            x: 0; y: 0
            height: 136
            text: "Halvex"
            fontFamily: Theme.displayFont
            fontSize: 124
            fontWeight: 900
            color: Theme.brand
            outlineColor: "#640D0E"
        }
        Label {
            x: halvex.x + halvex.implicitWidth + 6
            y: 52
            height: 70
            text: ".COM"
            fontFamily: Theme.displayFont
            fontSize: 54
            fontWeight: 900
            color: Theme.text
            outlineColor: "#640D0E"
        }
        Label {
            objectName: "tagline"
            x: 0; y: 124
            width: 600; height: 40
            text: "Hội bài dân gian Việt"
            fontFamily: Theme.displayFont
            fontSize: 30
            fontWeight: 900
            color: "#F3CF6A"
            horizontalAlignment: Text.AlignHCenter
        }
    }

    // The welcome panel.
    Item {
        id: welcome
        x: 752; y: 104
        width: 486; height: 520

        Plate {
            anchors.fill: parent
            face: Theme.panel
            radius: Theme.windowRadius
            edge: Theme.windowStroke
        }
        Repeater {
            model: 4
            Picture {
                required property int index
                width: 34; height: 34
                x: index % 2 === 0 ? 22 : welcome.width - 22 - width
                y: index < 2 ? 22 : welcome.height - 22 - height
                rotation: [0, 90, 270, 180][index]
                source: "qrc:/qt/qml/Halvex/Ui/art/corner.svg"
            }
        }
        Label {
            objectName: "welcome_title"
            x: 40; y: 44
            width: parent.width - 80; height: 60
            text: "Mời quý khách"
            fontFamily: Theme.displayFont
            fontSize: 44
            fontWeight: 900
            color: "#F3CF6A"
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            x: 44; y: 110
            width: parent.width - 88; height: 70
            text: "Vào bằng tài khoản của bạn, hoặc chơi ngay trên máy này."
            wrap: true
            fontSize: Theme.bodySize
            color: Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }
        ActionButton {
            id: login
            objectName: "login_button"
            kind: "gold"
            text: "Đăng nhập"
            x: 38; y: 206
            width: parent.width - 76; height: 80
        }
        ActionButton {
            id: quickPlay
            objectName: "quick_play"
            kind: "jade"
            text: "Chơi ngay"
            x: 38; y: 306
            width: parent.width - 76; height: 80
        }
        ActionButton {
            id: social
            objectName: "social_login"
            kind: "black"
            text: ""
            x: 38; y: 406
            width: parent.width - 76; height: 72
            onTapped: screen.socialLogin()
            Row {
                anchors.centerIn: parent
                spacing: 14
                Picture {
                    width: 44; height: 36
                    anchors.verticalCenter: parent.verticalCenter
                    source: "qrc:/qt/qml/Halvex/Shell/art/icon-people.svg"
                }
                Label {
                    height: 40
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Đăng nhập mạng xã hội"
                    fontSize: Theme.labelSize
                    bold: true
                }
            }
        }
    }

    // The hotline: shown once the version configuration names one.
    Button {
        id: hotline
        objectName: "hotline"
        visible: false
        x: 16; y: 648
        width: hotlineRow.width + 24; height: 72
        pressScale: 0.96
        Row {
            id: hotlineRow
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            Picture {
                width: 28; height: 28
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/qt/qml/Halvex/Shell/art/icon-phone.svg"
            }
            Label {
                height: 36
                text: "Hỗ trợ:"
                fontSize: Theme.labelSize
                bold: true
            }
            Label {
                id: hotlineNumber
                objectName: "hotline_number"
                height: 36
                fontSize: Theme.labelSize
                bold: true
            }
        }
    }

    Label {
        id: version
        objectName: "version"
        x: 780; y: 672
        width: 480; height: 36
        fontSize: Theme.bodySize
        color: Theme.muted
        horizontalAlignment: Text.AlignRight
    }
}
