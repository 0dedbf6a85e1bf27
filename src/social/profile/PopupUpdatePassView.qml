import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell
import Halvex.Social

// The password form over the own profile: the old password, the new one and
// its repeat, each masked.
Canvas {
    id: root
    objectName: "popup_password"
    width: 1280
    height: 720
    sortingOrder: 121

    PopupUpdatePass {
        id: form
        inputFieldOldPass: oldPass
        inputFieldNewPass: newPass
        inputFieldReNewPass: repeat
        anim: frame.content
    }

    RoomWindow {
        id: frame
        windowName: "password_window"
        closeName: "password_close"
        title: "Đổi mật khẩu"
        windowWidth: 680
        windowHeight: 520

        Column {
            x: 60; y: 112
            spacing: 16
            FormField {
                id: oldPass
                objectName: "password_old"
                width: frame.windowWidth - 120
                characterLimit: 18
                contentType: InputField.Password
                hint: "Mật khẩu cũ"
            }
            FormField {
                id: newPass
                objectName: "password_new"
                width: frame.windowWidth - 120
                characterLimit: 18
                contentType: InputField.Password
                hint: "Mật khẩu mới (6 - 18 kí tự)"
            }
            FormField {
                id: repeat
                objectName: "password_repeat"
                width: frame.windowWidth - 120
                characterLimit: 18
                contentType: InputField.Password
                hint: "Nhập lại mật khẩu mới"
            }
        }
        ActionButton {
            objectName: "password_send"
            text: "Đồng ý"
            x: (frame.windowWidth - width) / 2; y: frame.windowHeight - height - 36
            width: 280; height: 76
            onTapped: form.UpdatePass()
        }
    }
}
