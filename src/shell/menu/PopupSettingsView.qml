import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell

// The settings: music, vibration and invitations, the hotline, feedback
// and logout.
Canvas {
    id: root
    objectName: "popup_settings"
    width: 1280
    height: 720

    PopupSettings {
        root: root
        content: frame.content
        m_toggleMusic: music
        m_toggleVibrate: vibrate
        m_toggleInvite: invite
        m_btnDangXuat: logout
        hotlineButton: hotline
        hotlineLabel: hotlineNumber
        feedbackButton: feedbackBtn
    }

    RoomWindow {
        id: frame
        windowName: "settings_window"
        closeName: "settings_close"
        title: "Cài đặt"
        windowWidth: 680
        windowHeight: 560

        Column {
            x: 80; y: 112
            spacing: 10
            SettingSwitch { id: music; objectName: "settings_music"; text: "Nhạc nền" }
            SettingSwitch { id: vibrate; objectName: "settings_vibrate"; text: "Rung" }
            SettingSwitch { id: invite; objectName: "settings_invite"; text: "Nhận lời mời vào bàn" }
        }
        Rectangle {
            x: 80; width: frame.windowWidth - 160
            y: 370; height: 1.5
            color: Theme.ornament
            opacity: 0.5
        }
        Button {
            id: hotline
            objectName: "settings_hotline"
            x: 80; y: 384
            width: frame.windowWidth - 160; height: Theme.touchTarget
            pressScale: 0.97
            Picture {
                id: phone
                width: 30; height: 30
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/qt/qml/Halvex/Shell/art/icon-phone.svg"
            }
            Label {
                x: phone.width + 14
                anchors.verticalCenter: parent.verticalCenter
                height: 36
                text: "Hỗ trợ:"
                fontSize: Theme.labelSize
                color: Theme.muted
            }
            Label {
                id: hotlineNumber
                objectName: "settings_hotline_number"
                x: phone.width + 120
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x; height: 36
                fontSize: Theme.labelSize
                bold: true
            }
        }
        ActionButton {
            id: feedbackBtn
            objectName: "feedback_btn"
            kind: "jade"
            text: "Góp ý"
            x: frame.windowWidth / 2 - width - 10; y: frame.windowHeight - height - 36
            width: 250; height: 76
        }
        ActionButton {
            id: logout
            objectName: "settings_logout"
            kind: "black"
            text: "Đăng xuất"
            x: frame.windowWidth / 2 + 10; y: frame.windowHeight - height - 36
            width: 250; height: 76
        }
    }
}
