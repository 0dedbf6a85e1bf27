import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell

// A player's profile: the avatar in its gold ring, name and id, money and
// the phone; on the own one the phone's check, the chat switch, the social
// link, the avatars, the password and the name; on another's the
// friendship and a mail. The phone check opens over it.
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
        windowHeight: 560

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

        // The tabs at the right: the facts, the own account's, another's.
        Item {
            id: header
            x: 340; y: 100
            width: frame.windowWidth - x - 48; height: 56
            ToggleGroup { id: tabGroup }
            Row {
                spacing: 10
                TabToggle {
                    id: factsTab
                    objectName: "profile_tab_facts"
                    width: 170; height: 56
                    group: tabGroup
                    isOn: true
                    text: "Thông tin"
                }
                TabToggle {
                    id: ownTab
                    objectName: "profile_tab_account"
                    width: 170; height: 56
                    group: tabGroup
                    text: "Tài khoản"
                }
                TabToggle {
                    id: otherTab
                    objectName: "profile_tab_other"
                    width: 170; height: 56
                    group: tabGroup
                    visible: !ownTab.visible
                    text: "Giao lưu"
                }
            }
        }

        // The facts: on the first tab and on another's.
        Item {
            id: factsPage
            anchors.fill: parent
            visible: factsTab.isOn || otherTab.isOn
            Plate {
                id: facts
                x: 340; width: frame.windowWidth - x - 48
                y: 172; height: 168
                face: Theme.well
                radius: Theme.fieldRadius
                edge: Theme.hairline
                shadowDepth: 0
                hairline: false
            }
            Label {
                x: facts.x + 28; y: facts.y + 22; height: 40
                text: "Số dư"
                fontSize: Theme.bodySize
                color: Theme.muted
            }
            Picture {
                id: coin
                x: facts.x + 170; y: facts.y + 22
                width: 40; height: 40
                source: "qrc:/qt/qml/Halvex/Shell/art/coin.svg"
            }
            Label {
                id: gold
                objectName: "profile_gold"
                x: coin.x + coin.width + 10; y: facts.y + 22
                width: facts.x + facts.width - x - 20; height: 40
                fontSize: Theme.labelSize
                bold: true
                fit: true
                color: Theme.goldText[1]
            }
            Rectangle {
                x: facts.x + 24; width: facts.width - 48
                y: facts.y + 83; height: 1.5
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
            SettingSwitch {
                id: chat
                objectName: "profile_chat"
                visible: factsTab.isOn
                x: facts.x + 4; y: facts.y + facts.height + 24
                width: facts.width - 8; height: 60
                text: "Trò chuyện trong bàn"
            }
            // Another's: the friendship and a mail.
            Row {
                visible: otherTab.isOn
                x: facts.x; y: facts.y + facts.height + 24
                spacing: 16
                ActionButton {
                    id: befriend
                    objectName: "friend_add"
                    kind: "jade"
                    text: "Kết bạn"
                    width: (facts.width - 16) / 2; height: 76
                }
                ActionButton {
                    id: unfriend
                    objectName: "friend_remove"
                    kind: "black"
                    text: "Hủy kết bạn"
                    width: (facts.width - 16) / 2; height: 76
                }
                ActionButton {
                    id: writeMail
                    objectName: "write_mail"
                    kind: "gold"
                    text: "Gửi thư"
                    width: (facts.width - 16) / 2; height: 76
                }
            }
        }

        // The own account: the social link, the avatar, the password and the name.
        Grid {
            id: accountPage
            visible: ownTab.isOn
            x: 340; y: 172
            columns: 2
            spacing: 16
            readonly property real cell: (frame.windowWidth - 340 - 48 - 16) / 2
            ActionButton {
                id: link
                objectName: "profile_link"
                kind: "black"
                width: accountPage.cell; height: 76
                text: "Liên kết MXH"
            }
            ActionButton {
                id: avatarChange
                objectName: "avatar_change"
                kind: "black"
                text: "Đổi ảnh đại diện"
                width: accountPage.cell; height: 76
            }
            ActionButton {
                id: passwordChange
                objectName: "password_change"
                kind: "black"
                text: "Đổi mật khẩu"
                width: accountPage.cell; height: 76
            }
            ActionButton {
                id: updateProfile
                objectName: "btnUpdateProfile"
                kind: "black"
                text: "Đổi tên hiển thị"
                width: accountPage.cell; height: 76
            }
        }

        PopupUserInfo {
            id: info
            avatarView: avatar
            goldView: gold
            mobile: phone
            btnVerify: verify
            btnLinkFacebook: link
            btnFriendAdd: befriend
            btnFriendRemove: unfriend
            btnSendMes: writeMail
            btnChangeAvatar: avatarChange
            btnChangePassword: passwordChange
            btnUpdateProfile: updateProfile
            toggleTile: [factsTab, ownTab, otherTab]
            heardCanhan: header
        }
    }

    PopupVerifyPhoneView {
        id: verifyPhone
        popupUserInfo: info
    }
}
