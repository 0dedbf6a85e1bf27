import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell

// The account login window: the account name and the password, over a scrim.
Canvas {
    id: root
    width: 1280
    height: 720
    sortingOrder: 100

    property alias panel: window
    signal forgotPassword()

    Rectangle {
        anchors.fill: parent
        visible: window.state !== UIAnimation.IsHide
        color: Theme.scrim
        opacity: Theme.scrimOpacity
        MouseArea { anchors.fill: parent }
    }

    UIAnimation {
        id: window
        objectName: "popupLoginMain"
        navigation: UIAnimation.Popup
        // Its scrim covers the screens: the scenery beneath stands still.
        covers: true
        animationIn: UIAnimation.SlideIn
        startPos: UIAnimation.TopScreenEdge
        animationOut: UIAnimation.SlideOut
        endPos: UIAnimation.TopScreenEdge
        width: 600
        height: 490
        x: (root.width - width) / 2
        y: (root.height - height) / 2

        MouseArea { anchors.fill: parent }
        Plate {
            anchors.fill: parent
            face: Theme.panel
            radius: Theme.windowRadius
            edge: Theme.windowStroke
        }
        Picture {
            anchors.centerIn: parent
            width: 380; height: 380
            source: "qrc:/qt/qml/Halvex/Ui/art/drum.svg"
            opacity: Theme.drumOpacity
        }
        Label {
            x: 40; y: 34
            width: parent.width - 80; height: 60
            text: "Đăng nhập"
            fontFamily: Theme.displayFont
            fontSize: Theme.headingSize
            fontWeight: 900
            color: "#F3CF6A"
            horizontalAlignment: Text.AlignHCenter
        }
        RoundButton {
            id: close
            objectName: "login_close"
            x: parent.width - width - 18; y: 18
            source: "qrc:/qt/qml/Halvex/Ui/art/icon-close.svg"
            onTapped: window.Hide()
        }
        UndoEventElement { btnUndo: close }

        InputField {
            id: account
            objectName: "account"
            x: 50; y: 118
            width: parent.width - 100; height: Theme.fieldHeight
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
        InputField {
            id: password
            objectName: "password"
            x: 50; y: 210
            width: parent.width - 100; height: Theme.fieldHeight
            padding: 64
            characterLimit: 18
            contentType: InputField.Password
            placeholder: passwordHint
            Label {
                id: passwordHint
                x: 64; anchors.verticalCenter: parent.verticalCenter
                text: "Mật khẩu"; color: Theme.muted; fontSize: Theme.bodySize
            }
            Picture {
                x: 20; width: 30; height: 30
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/qt/qml/Halvex/Shell/art/icon-lock.svg"
            }
        }
        Button {
            id: forgot
            objectName: "forgot_password"
            x: parent.width - width - 50; y: 290
            width: forgotText.implicitWidth + 16; height: 52
            pressScale: 0.96
            onTapped: root.forgotPassword()
            Label {
                id: forgotText
                anchors.centerIn: parent
                text: "Quên mật khẩu?"
                fontSize: Theme.bodySize
                color: "#F3CF6A"
            }
            Rectangle {
                x: 8; width: parent.width - 16
                y: parent.height - 8; height: 1.5
                color: "#F3CF6A"
                opacity: 0.7
            }
        }
        ActionButton {
            id: submit
            objectName: "login_submit"
            kind: "gold"
            text: "Đăng nhập"
            x: 50; y: 360
            width: parent.width - 100; height: 80
        }

        AccountLoginForm {
            account: account
            password: password
            submit: submit
        }
    }
}
