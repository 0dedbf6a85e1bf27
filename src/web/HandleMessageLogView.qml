import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Web

// The remote error log, and its tester panel with the way back to the
// developer configuration screen; the panel fades in when it is asked for.
Item {
    id: root
    objectName: "message_log"
    width: 460; height: 240

    UIAnimation {
        id: panel
        objectName: "message_log_panel"
        navigation: UIAnimation.Popup
        animationIn: UIAnimation.FadeIn
        animationOut: UIAnimation.FadeOut
        anchors.fill: parent

        Plate {
            anchors.fill: parent
            face: Theme.panel
        }
        Label {
            anchors { top: parent.top; topMargin: Theme.windowPadding; horizontalCenter: parent.horizontalCenter }
            text: "Nhật ký lỗi"
            fontFamily: Theme.displayFont
            fontSize: 36
            bold: true
            color: Theme.goldText[1]
            outlineColor: "#5A2A06"
        }
        ActionButton {
            objectName: "back_setting_btn"
            anchors { bottom: parent.bottom; bottomMargin: Theme.windowPadding; horizontalCenter: parent.horizontalCenter }
            text: "Cài đặt"
            onTapped: log.BackSetting()
        }
    }
    HandleMessageLog {
        id: log
        animation: panel
    }
}
