import QtQuick
import Halvex.Engine
import Halvex.Platform

// A desktop service's window: gold-framed lacquer over a scrim that swallows taps.
Item {
    id: root
    required property ServicePanel panel
    anchors.fill: parent
    z: 1000

    Rectangle {
        anchors.fill: parent
        color: "#070101"
        opacity: 0.82
        MouseArea { anchors.fill: parent }
    }

    Item {
        width: 1280; height: 720
        anchors.centerIn: parent
        scale: Math.min(root.width / width, root.height / height)

        Rectangle {
            id: frame
            objectName: "service_panel"
            width: 640
            height: column.implicitHeight + 72
            anchors.centerIn: parent
            radius: 32
            border.width: 4
            border.color: "#E2AC3C"
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#2E100C" }
                GradientStop { position: 1.0; color: "#130504" }
            }

            Column {
                id: column
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 36 }
                spacing: 16

                Label {
                    objectName: "service_title"
                    width: parent.width; height: 56
                    text: (root.panel?.title ?? "")
                    fontFamily: "Vollkorn"; fontSize: 40; bold: true; fit: true
                    color: "#FFC800"
                    horizontalAlignment: Text.AlignHCenter
                }
                Label {
                    objectName: "service_message"
                    width: parent.width; height: 72
                    text: (root.panel?.message ?? "")
                    fontFamily: "Roboto"; fontSize: 26; wrap: true; fit: true
                    color: "#FBF1DA"
                    horizontalAlignment: Text.AlignHCenter
                }
                Rectangle {
                    visible: (root.panel?.fieldHint ?? "") !== ""
                    width: parent.width; height: 72
                    radius: 16
                    border.width: 1.5; border.color: "#A86E1A"
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: "#080202" }
                        GradientStop { position: 1.0; color: "#1C0A08" }
                    }
                    TextInput {
                        id: field
                        objectName: "service_field"
                        anchors { fill: parent; leftMargin: 24; rightMargin: 24 }
                        verticalAlignment: TextInput.AlignVCenter
                        font { family: "Roboto"; pixelSize: 26 }
                        color: "#FBF1DA"
                        inputMethodHints: Qt.ImhDigitsOnly
                        maximumLength: 32
                    }
                    Label {
                        anchors { fill: parent; leftMargin: 24 }
                        visible: field.text === ""
                        text: (root.panel?.fieldHint ?? "")
                        fontFamily: "Roboto"; fontSize: 26
                        color: "#D9BF9A"
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 16

                    Rectangle {
                        objectName: "service_cancel"
                        visible: (root.panel?.cancelText ?? "") !== ""
                        width: 260; height: 76; radius: 20
                        border.width: 3; border.color: "#B97E20"
                        gradient: Gradient {
                            GradientStop { position: 0.0; color: "#3A1712" }
                            GradientStop { position: 0.5; color: "#1E0A08" }
                            GradientStop { position: 1.0; color: "#120504" }
                        }
                        Label {
                            anchors.fill: parent
                            horizontalAlignment: Text.AlignHCenter
                            text: (root.panel?.cancelText ?? "")
                            fontFamily: "Vollkorn"; fontSize: 32; bold: true
                            color: "#FBF1DA"
                        }
                        MouseArea { anchors.fill: parent; onClicked: root.panel?.cancel() }
                    }
                    Rectangle {
                        objectName: "service_confirm"
                        visible: (root.panel?.confirmText ?? "") !== ""
                        width: 260; height: 76; radius: 20
                        border.width: 3; border.color: "#FFF0B8"
                        gradient: Gradient {
                            GradientStop { position: 0.0; color: "#FFEA9C" }
                            GradientStop { position: 0.5; color: "#F7C53F" }
                            GradientStop { position: 1.0; color: "#DF9A1E" }
                        }
                        Label {
                            anchors.fill: parent
                            horizontalAlignment: Text.AlignHCenter
                            text: (root.panel?.confirmText ?? "")
                            fontFamily: "Vollkorn"; fontSize: 32; bold: true
                            color: "#3A1004"
                        }
                        MouseArea { anchors.fill: parent; onClicked: root.panel?.confirm(field.text) }
                    }
                }
            }
        }
    }
}
