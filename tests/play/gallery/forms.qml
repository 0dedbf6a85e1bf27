import QtQuick
import Halvex.Engine
import Halvex.Ui

// A registration form as the account screens will check it: each field in
// turn, the first failure told as a warning toast; and a card top-up whose
// status line repeats the error under the boxes.
Item {
    id: page
    width: 1280
    height: 720

    Backdrop { title: "Biểu mẫu" }

    component Field: InputField {
        id: field
        property alias hint: hintLabel.text
        width: 480; height: Theme.fieldHeight
        padding: 24
        placeholder: hintLabel
        Label {
            id: hintLabel
            x: 24; anchors.verticalCenter: parent.verticalCenter
            color: Theme.muted; fontSize: Theme.bodySize
        }
    }

    Item {
        x: 60; y: 90
        width: 560; height: 520
        Plate {
            anchors.fill: parent
            radius: Theme.windowRadius
            edge: Theme.windowStroke
        }
        Label {
            y: 26; width: parent.width
            text: "Đăng ký"
            fontFamily: Theme.displayFont
            fontSize: Theme.headingSize
            fontWeight: 900
            color: Theme.goldLeaf[3]
            horizontalAlignment: Text.AlignHCenter
        }
        Column {
            x: 40; y: 100
            spacing: Theme.gap
            Field { id: account; objectName: "account"; hint: "Tên tài khoản"; characterLimit: 24 }
            Field { id: password; objectName: "password"; hint: "Mật khẩu"; contentType: InputField.Password }
            Field { id: repeat; objectName: "repeat"; hint: "Xác nhận mật khẩu"; contentType: InputField.Password }
        }
        ActionButton {
            x: (parent.width - width) / 2; y: 410
            text: "Đăng ký"
            kind: "gold"
            onTapped: SubmitFormExtend.ValidateUserName(account, "Tên tài khoản", true)
                      && SubmitFormExtend.ValidatePassWord(password, "Mật khẩu", true)
                      && SubmitFormExtend.ValidateRePassWord(password, repeat, "Xác nhận mật khẩu", true)
        }
    }

    Item {
        x: 660; y: 90
        width: 560; height: 520
        Plate {
            anchors.fill: parent
            radius: Theme.windowRadius
            edge: Theme.windowStroke
        }
        Label {
            y: 26; width: parent.width
            text: "Nạp thẻ cào"
            fontFamily: Theme.displayFont
            fontSize: Theme.headingSize
            fontWeight: 900
            color: Theme.goldLeaf[3]
            horizontalAlignment: Text.AlignHCenter
        }
        Column {
            x: 40; y: 100
            spacing: Theme.gap
            Field { id: serial; objectName: "serial"; hint: "Seri thẻ" }
            Field { id: pin; objectName: "pin"; hint: "Mã thẻ" }
        }
        Label {
            id: status
            objectName: "card_status"
            x: 40; y: 290
            width: 480
            wrap: true
            fontSize: Theme.bodySize
            bold: true
            color: Theme.errorText
        }
        ActionButton {
            x: (parent.width - width) / 2; y: 410
            text: "Nạp thẻ"
            kind: "jade"
            onTapped: SubmitFormExtend.ValidateCard(serial, status, "Seri thẻ", false)
                      && SubmitFormExtend.ValidateCard(pin, status, "Mã thẻ", false)
        }
    }

    UIToastView {}
}
