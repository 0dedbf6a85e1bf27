import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell

// The password of a locked table: its number, the field, the server's word
// on a wrong one, and the two buttons.
Canvas {
    id: root
    objectName: "popup_vao_ban"
    width: 1280
    height: 720

    RoomWindow {
        id: frame
        windowName: "vao_ban_window"
        title: "Vào bàn"
        windowHeight: 480

        Label {
            id: roomId
            objectName: "vao_ban_room"
            x: 60; y: 108; width: frame.windowWidth - 120
            fontSize: Theme.labelSize
            bold: true
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
        }
        InputField {
            id: password
            objectName: "vao_ban_password"
            x: 60; y: 160
            width: frame.windowWidth - 120; height: Theme.fieldHeight
            padding: 64
            characterLimit: 18
            contentType: InputField.Password
            placeholder: hint
            Label {
                id: hint
                x: 64; anchors.verticalCenter: parent.verticalCenter
                text: "Mật khẩu bàn"; color: Theme.muted; fontSize: Theme.bodySize
            }
            Picture {
                x: 20; width: 30; height: 30
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/qt/qml/Halvex/Shell/art/icon-lock.svg"
            }
        }
        Label {
            id: notice
            objectName: "vao_ban_notice"
            x: 60; y: 246; width: frame.windowWidth - 120
            fontSize: Theme.bodySize
            color: Theme.errorText
            horizontalAlignment: Text.AlignHCenter
        }
        ActionButton {
            id: cancel
            objectName: "vao_ban_cancel"
            kind: "black"
            x: frame.windowWidth / 2 - width - 12; y: 320
            width: 240
            text: "Hủy"
        }
        ActionButton {
            id: confirm
            objectName: "vao_ban_confirm"
            x: frame.windowWidth / 2 + 12; y: 320
            width: 240
            text: "Vào bàn"
        }
    }

    PopupVaoBan {
        root: root
        content: frame.content
        txtRoomID: roomId
        btnDongY: confirm
        btnHuy: cancel
        inputMatMa: password
        txtThongBao: notice
    }
}
