import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell

// A forgotten password: the account, then the code sent to its phone and
// the new password twice.
Canvas {
    id: root
    width: 1280
    height: 720
    sortingOrder: 105

    function show() { recovery.Show() }

    PopupRecoverPassword {
        id: recovery
        anim: frame.content
        accountStep: accountStep
        codeStep: codeStep
        username: account
        otpField: code
        password: password
        repassword: repeat
        confirmButton: confirm
        confirmOtp: sendCode
        noteStep1: note1
        noteStep2: note2
    }

    RoomWindow {
        id: frame
        windowName: "recover_window"
        closeName: "recover_close"
        title: "Quên mật khẩu?"
        windowWidth: 680
        windowHeight: 560

        Item {
            id: accountStep
            objectName: "recover_account_step"
            anchors.fill: parent
            Label {
                x: 60; width: frame.windowWidth - 120
                y: 110; height: 80
                wrap: true
                text: "Nhập tên tài khoản: mã xác thực sẽ được gửi tới số điện thoại của tài khoản."
                fontSize: Theme.bodySize
                color: Theme.muted
                horizontalAlignment: Text.AlignHCenter
            }
            InputField {
                id: account
                objectName: "recover_account"
                x: 60; y: 210
                width: frame.windowWidth - 120; height: Theme.fieldHeight
                padding: 64
                characterLimit: 18
                placeholder: accountHint
                Label {
                    id: accountHint
                    x: 64; anchors.verticalCenter: parent.verticalCenter
                    text: "Tên tài khoản"; color: Theme.muted; fontSize: Theme.bodySize
                }
                Picture {
                    x: 20; width: 30; height: 30
                    anchors.verticalCenter: parent.verticalCenter
                    source: "qrc:/qt/qml/Halvex/Shell/art/icon-user.svg"
                }
            }
            Label {
                id: note1
                objectName: "recover_note_1"
                x: 60; width: frame.windowWidth - 120
                y: 300; height: 40
                fontSize: Theme.bodySize
                horizontalAlignment: Text.AlignHCenter
            }
            ActionButton {
                id: sendCode
                objectName: "recover_send_code"
                kind: "gold"
                text: "Gửi mã"
                x: (frame.windowWidth - width) / 2; y: frame.windowHeight - height - 40
                width: 320; height: 76
            }
        }

        Item {
            id: codeStep
            objectName: "recover_code_step"
            anchors.fill: parent
            visible: false
            InputField {
                id: code
                objectName: "recover_code"
                x: 60; y: 104
                width: frame.windowWidth - 120; height: Theme.fieldHeight
                padding: 64
                characterLimit: 12
                placeholder: codeHint
                Label {
                    id: codeHint
                    x: 64; anchors.verticalCenter: parent.verticalCenter
                    text: "Mã xác thực"; color: Theme.muted; fontSize: Theme.bodySize
                }
                Picture {
                    x: 20; width: 30; height: 30
                    anchors.verticalCenter: parent.verticalCenter
                    source: "qrc:/qt/qml/Halvex/Shell/art/icon-phone.svg"
                }
            }
            InputField {
                id: password
                objectName: "recover_password"
                x: 60; y: 104 + Theme.fieldHeight + 16
                width: frame.windowWidth - 120; height: Theme.fieldHeight
                padding: 64
                characterLimit: 18
                contentType: InputField.Password
                placeholder: passwordHint
                Label {
                    id: passwordHint
                    x: 64; anchors.verticalCenter: parent.verticalCenter
                    text: "Mật khẩu mới"; color: Theme.muted; fontSize: Theme.bodySize
                }
                Picture {
                    x: 20; width: 30; height: 30
                    anchors.verticalCenter: parent.verticalCenter
                    source: "qrc:/qt/qml/Halvex/Shell/art/icon-lock.svg"
                }
            }
            InputField {
                id: repeat
                objectName: "recover_repeat"
                x: 60; y: 104 + 2 * (Theme.fieldHeight + 16)
                width: frame.windowWidth - 120; height: Theme.fieldHeight
                padding: 64
                characterLimit: 18
                contentType: InputField.Password
                placeholder: repeatHint
                Label {
                    id: repeatHint
                    x: 64; anchors.verticalCenter: parent.verticalCenter
                    text: "Nhập lại mật khẩu mới"; color: Theme.muted; fontSize: Theme.bodySize
                }
                Picture {
                    x: 20; width: 30; height: 30
                    anchors.verticalCenter: parent.verticalCenter
                    source: "qrc:/qt/qml/Halvex/Shell/art/icon-lock.svg"
                }
            }
            Label {
                id: note2
                objectName: "recover_note_2"
                x: 60; width: frame.windowWidth - 120
                y: 104 + 3 * (Theme.fieldHeight + 16); height: 40
                fontSize: Theme.bodySize
                horizontalAlignment: Text.AlignHCenter
            }
            ActionButton {
                id: confirm
                objectName: "recover_confirm"
                kind: "gold"
                text: "Đổi mật khẩu"
                x: (frame.windowWidth - width) / 2; y: frame.windowHeight - height - 30
                width: 320; height: 76
            }
        }
    }
}
