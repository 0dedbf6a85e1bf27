import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell

// The phone check: the number, then the code from the message with its
// resend countdown; what the check brings is written above each step.
Item {
    id: root
    width: 1280
    height: 720

    property PopupUserInfo popupUserInfo

    PopupVerifyPhone {
        anim: frame.content
        phoneStep: phoneStep
        codeStep: codeStep
        mobileInputField: mobile
        tokenInputField: code
        getTokenButton: getToken
        verifyTokenButton: verifyToken
        requestButton: resend
        countDown: countDown
        noteStep1: note1
        noteStep2: note2
        popupUserInfo: root.popupUserInfo
    }

    RoomWindow {
        id: frame
        windowName: "verify_window"
        closeName: "verify_close"
        title: "Xác thực số điện thoại"
        windowWidth: 760
        windowHeight: 560

        Item {
            id: phoneStep
            objectName: "verify_phone_step"
            anchors.fill: parent
            Label {
                id: note1
                objectName: "verify_note_1"
                x: 60; width: frame.windowWidth - 120
                y: 100; height: 230
                wrap: true
                fontSize: Theme.bodySize
                color: Theme.muted
            }
            InputField {
                id: mobile
                objectName: "verify_mobile"
                x: 60; y: 338
                width: frame.windowWidth - 120; height: Theme.fieldHeight
                padding: 64
                characterLimit: 12
                placeholder: mobileHint
                Label {
                    id: mobileHint
                    x: 64; anchors.verticalCenter: parent.verticalCenter
                    text: "Số điện thoại"; color: Theme.muted; fontSize: Theme.bodySize
                }
                Picture {
                    x: 20; width: 30; height: 30
                    anchors.verticalCenter: parent.verticalCenter
                    source: "qrc:/qt/qml/Halvex/Shell/art/icon-phone.svg"
                }
            }
            ActionButton {
                id: getToken
                objectName: "verify_get_code"
                kind: "gold"
                text: "Nhận mã"
                x: (frame.windowWidth - width) / 2; y: frame.windowHeight - height - 36
                width: 320; height: 76
            }
        }

        Item {
            id: codeStep
            objectName: "verify_code_step"
            anchors.fill: parent
            visible: false
            Label {
                id: note2
                objectName: "verify_note_2"
                x: 60; width: frame.windowWidth - 120
                y: 100; height: 230
                wrap: true
                fontSize: Theme.bodySize
                color: Theme.muted
            }
            InputField {
                id: code
                objectName: "verify_code"
                x: 60; y: 338
                width: frame.windowWidth - 120 - resend.width - 16; height: Theme.fieldHeight
                padding: 64
                characterLimit: 12
                placeholder: codeHint
                Label {
                    id: codeHint
                    x: 64; anchors.verticalCenter: parent.verticalCenter
                    text: "Mã OTP"; color: Theme.muted; fontSize: Theme.bodySize
                }
                Picture {
                    x: 20; width: 30; height: 30
                    anchors.verticalCenter: parent.verticalCenter
                    source: "qrc:/qt/qml/Halvex/Shell/art/icon-lock.svg"
                }
            }
            ActionButton {
                id: resend
                objectName: "verify_resend"
                kind: "black"
                text: "Gửi lại"
                x: frame.windowWidth - 60 - width; y: 338
                width: 170; height: Theme.fieldHeight
            }
            // The seconds until the code may be asked for again.
            Label {
                id: countDown
                objectName: "verify_countdown"
                x: resend.x; width: resend.width
                y: resend.y + resend.height + 4; height: 36
                horizontalAlignment: Text.AlignHCenter
                fontSize: Theme.labelSize
                bold: true
                color: Theme.goldText[1]
            }
            ActionButton {
                id: verifyToken
                objectName: "verify_submit"
                kind: "gold"
                text: "Xác thực"
                x: (frame.windowWidth - width) / 2; y: frame.windowHeight - height - 36
                width: 320; height: 76
            }
        }
    }
}
