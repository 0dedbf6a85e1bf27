import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell

// The own profile: the avatar in its gold ring, name and id, money, the
// phone with its check, the chat switch and the link to a social account.
// The phone check opens over it.
Canvas {
    id: root
    objectName: "popup_profile"
    width: 1280
    height: 720

    PopupUserProfile {
        root: root
        content: frame.content
        m_toggleChat: chat
    }

    RoomWindow {
        id: frame
        windowName: "profile_window"
        closeName: "profile_close"
        title: "Hồ sơ"
        windowWidth: 900
        windowHeight: 500

        Rectangle {
            id: ring
            x: 64; y: 118
            width: 200; height: 200
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.goldLeaf[0] }
                GradientStop { position: 0.5; color: Theme.goldLeaf[1] }
                GradientStop { position: 1.0; color: Theme.goldLeaf[2] }
            }
        }
        Picture {
            id: picture
            objectName: "profile_avatar"
            anchors.centerIn: ring
            width: 186; height: 186
        }
        Label {
            id: name
            objectName: "profile_name"
            x: ring.x + ring.width / 2 - width / 2; width: 280
            y: ring.y + ring.height + 16; height: 44
            fontSize: Theme.labelSize
            bold: true
            fit: true
            minimumFontSize: Theme.minimumBodySize
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            id: idText
            objectName: "profile_id"
            visible: false
        }
        Row {
            anchors.horizontalCenter: ring.horizontalCenter
            y: name.y + name.height + 4
            spacing: 8
            Label {
                height: 36
                text: "ID:"
                fontSize: Theme.bodySize
                color: Theme.muted
            }
            Label {
                objectName: "profile_id_shown"
                height: 36
                text: idText.text
                fontSize: Theme.bodySize
                bold: true
            }
        }
        AvatarView {
            id: avatar
            imageAvatar: picture
            displayName: name
            userId: idText
        }

        // The facts at the right.
        Plate {
            id: facts
            x: 340; width: frame.windowWidth - x - 48
            y: 112; height: 232
            face: Theme.well
            radius: Theme.fieldRadius
            edge: Theme.hairline
            shadowDepth: 0
            hairline: false
        }
        Label {
            x: facts.x + 28; y: facts.y + 26; height: 40
            text: "Số dư"
            fontSize: Theme.bodySize
            color: Theme.muted
        }
        Picture {
            id: coin
            x: facts.x + 170; y: facts.y + 26
            width: 40; height: 40
            source: "qrc:/qt/qml/Halvex/Shell/art/coin.svg"
        }
        Label {
            id: gold
            objectName: "profile_gold"
            x: coin.x + coin.width + 10; y: facts.y + 26
            width: facts.x + facts.width - x - 20; height: 40
            fontSize: Theme.labelSize
            bold: true
            fit: true
            color: Theme.goldText[1]
        }
        Rectangle {
            x: facts.x + 24; width: facts.width - 48
            y: facts.y + 86; height: 1.5
            color: Theme.ornament
            opacity: 0.4
        }
        Label {
            x: facts.x + 28; y: facts.y + 104; height: 40
            text: "Điện thoại"
            fontSize: Theme.bodySize
            color: Theme.muted
        }
        Label {
            id: phone
            objectName: "profile_phone"
            x: facts.x + 170; y: facts.y + 104
            width: verify.visible ? verify.x - x - 12 : facts.x + facts.width - x - 20; height: 40
            fontSize: Theme.labelSize
            bold: true
            fit: true
        }
        ActionButton {
            id: verify
            objectName: "profile_verify"
            kind: "jade"
            text: "Xác thực"
            x: facts.x + facts.width - width - 20; y: facts.y + 92
            width: 180; height: 64
        }
        Rectangle {
            x: facts.x + 24; width: facts.width - 48
            y: facts.y + 164; height: 1.5
            color: Theme.ornament
            opacity: 0.4
        }
        SettingSwitch {
            id: chat
            objectName: "profile_chat"
            x: facts.x + 28; y: facts.y + 168
            width: facts.width - 56; height: 60
            text: "Trò chuyện trong bàn"
        }

        ActionButton {
            id: link
            objectName: "profile_link"
            kind: "black"
            x: facts.x; y: facts.y + facts.height + 28
            width: facts.width; height: 76
            text: ""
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
                    text: "Liên kết mạng xã hội"
                    fontSize: Theme.labelSize
                    bold: true
                }
            }
        }

        PopupUserInfo {
            id: info
            avatarView: avatar
            goldView: gold
            mobile: phone
            btnVerify: verify
            btnLinkFacebook: link
        }
    }

    PopupVerifyPhoneView {
        id: verifyPhone
        popupUserInfo: info
    }
}
