import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell
import Halvex.Social

// The mail form, to the player named or to the id typed in, and the
// feedback form with its kinds under tabs.
Canvas {
    id: root
    objectName: "popup_send_mail"
    width: 1280
    height: 720
    sortingOrder: 122

    property alias form: form

    PopupSendMes {
        id: form
        inputFieldSearchId: recipientId
        inputFieldTitle: title
        inputFieldContent: content
        inputFieldFeedback: feedback
        status: recipient
        toggleGroup: [kindInterface, kindGame, kindAccount, kindOther]
        anim: mailFrame.content
        feedbackAnim: feedbackFrame.content
    }

    RoomWindow {
        id: mailFrame
        windowName: "mail_form_window"
        closeName: "mail_form_close"
        title: "Gửi thư"
        windowWidth: 760
        windowHeight: 560

        Column {
            x: 60; y: 104
            spacing: 16
            Label {
                id: recipient
                objectName: "mail_recipient"
                width: mailFrame.windowWidth - 120; height: 40
                fontSize: Theme.labelSize
                fit: true
                color: Theme.muted
            }
            FormField {
                id: recipientId
                objectName: "mail_recipient_id"
                width: mailFrame.windowWidth - 120
                characterLimit: 10
                contentType: InputField.Integer
                hint: "ID người nhận"
            }
            FormField {
                id: title
                objectName: "mail_title_field"
                width: mailFrame.windowWidth - 120
                characterLimit: 40
                hint: "Tiêu đề (6 - 40 kí tự)"
            }
            FormField {
                id: content
                objectName: "mail_content_field"
                width: mailFrame.windowWidth - 120
                characterLimit: 120
                hint: "Nội dung (12 - 120 kí tự)"
            }
        }
        ActionButton {
            objectName: "mail_send"
            text: "Gửi"
            x: (mailFrame.windowWidth - width) / 2; y: mailFrame.windowHeight - height - 36
            width: 280; height: 76
            onTapped: form.Send()
        }
    }

    RoomWindow {
        id: feedbackFrame
        windowName: "feedback_window"
        closeName: "feedback_close"
        title: "Góp ý"
        windowWidth: 860
        windowHeight: 520

        Row {
            x: 60; y: 104
            spacing: 10
            ToggleGroup { id: kinds }
            TabToggle { id: kindInterface; objectName: "feedback_kind_0"; width: 176; height: 60; group: kinds; isOn: true; text: "Giao diện" }
            TabToggle { id: kindGame; objectName: "feedback_kind_1"; width: 176; height: 60; group: kinds; text: "Trò chơi" }
            TabToggle { id: kindAccount; objectName: "feedback_kind_2"; width: 176; height: 60; group: kinds; text: "Tài khoản" }
            TabToggle { id: kindOther; objectName: "feedback_kind_3"; width: 176; height: 60; group: kinds; text: "Khác" }
        }
        FormField {
            id: feedback
            objectName: "feedback_content"
            x: 60; y: 190
            width: feedbackFrame.windowWidth - 120
            characterLimit: 360
            hint: "Nội dung góp ý (12 - 360 kí tự)"
        }
        ActionButton {
            objectName: "feedback_send"
            text: "Gửi góp ý"
            x: (feedbackFrame.windowWidth - width) / 2; y: feedbackFrame.windowHeight - height - 36
            width: 280; height: 76
            onTapped: form.SendFeedback()
        }
    }
}
