import QtQuick
import Halvex.Engine
import Halvex.Web

// The remote error log, with its tester panel and the way back to the
// developer configuration screen. The panel stays hidden until it is asked for.
Item {
    id: root
    objectName: "message_log"
    width: 420; height: 220

    Item {
        id: panel
        anchors.fill: parent
        visible: false

        Rectangle {
            anchors.fill: parent
            anchors.margins: -6
            radius: 34
            color: "#B8070101"
        }
        Rectangle {
            anchors.fill: parent
            radius: 28
            border.width: 4
            border.color: "#E9B949"
            gradient: Gradient {
                GradientStop { position: 0; color: "#2E100C" }
                GradientStop { position: 1; color: "#130504" }
            }
        }
        Label {
            anchors { top: parent.top; topMargin: 30; horizontalCenter: parent.horizontalCenter }
            text: "Nhật ký lỗi"
            fontFamily: "Vollkorn"
            fontSize: 34
            bold: true
            color: "#FFC800"
        }
        Button {
            objectName: "back_setting_btn"
            anchors { bottom: parent.bottom; bottomMargin: 30; horizontalCenter: parent.horizontalCenter }
            width: 260; height: 76
            label: caption
            onTapped: log.BackSetting()

            Rectangle {
                anchors.fill: parent
                radius: 20
                border.width: 3
                border.color: "#A86E1A"
                gradient: Gradient {
                    GradientStop { position: 0; color: "#FFEA9C" }
                    GradientStop { position: 0.5; color: "#F7C53F" }
                    GradientStop { position: 1; color: "#DF9A1E" }
                }
            }
            Label {
                id: caption
                anchors.centerIn: parent
                text: "Cài đặt"
                fontFamily: "Vollkorn"
                fontSize: 32
                bold: true
                color: "#3A1004"
            }
        }
    }
    HandleMessageLog {
        id: log
        panel: panel
    }
}
