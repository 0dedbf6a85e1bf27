pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell
import Halvex.Social

// The avatar picker over the own profile: the 32 avatars, the chosen one in
// its gold ring; an account linked to a social network reads why it has none.
Canvas {
    id: root
    objectName: "popup_avatars"
    width: 1280
    height: 720
    sortingOrder: 121

    PopupAvatars {
        toggleGrid: grid
        picker: grid
        labelAlert: alert
        anim: frame.content
    }

    RoomWindow {
        id: frame
        windowName: "avatars_window"
        closeName: "avatars_close"
        title: "Chọn ảnh đại diện"
        windowWidth: 880
        windowHeight: 540

        ToggleGroup { id: choice }
        Grid {
            id: grid
            objectName: "avatars_grid"
            x: (frame.windowWidth - width) / 2; y: 112
            columns: 8
            spacing: 12
            Repeater {
                model: 32
                Toggle {
                    id: toggle
                    required property int index
                    objectName: "pick_avatar_" + (index + 1)
                    width: 86; height: 86
                    group: choice
                    graphic: ring
                    Rectangle {
                        id: ring
                        anchors.fill: parent
                        radius: width / 2
                        visible: false
                        gradient: Gradient {
                            GradientStop { position: 0.0; color: Theme.goldLeaf[0] }
                            GradientStop { position: 0.5; color: Theme.goldLeaf[2] }
                            GradientStop { position: 1.0; color: Theme.goldLeaf[4] }
                        }
                    }
                    Picture {
                        anchors.centerIn: parent
                        width: 76; height: 76
                    }
                }
            }
        }
        Label {
            id: alert
            objectName: "avatars_alert"
            x: 80; width: frame.windowWidth - 160
            y: 200; height: 120
            visible: false
            wrap: true
            text: "Tài khoản đã liên kết mạng xã hội dùng ảnh đại diện của mạng xã hội."
            fontSize: Theme.labelSize
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
