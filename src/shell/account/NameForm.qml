pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell

// The display-name form: the name and, for a new player, the choice of one of
// the 32 avatars; or the name alone with its rule, when a player renames.
Canvas {
    id: root
    objectName: "popupUserInfor"
    width: 1280
    height: 720
    sortingOrder: 100
    visible: false

    property alias registerView: register

    Rectangle {
        anchors.fill: parent
        visible: window.state !== UIAnimation.IsHide
        color: Theme.scrim
        opacity: Theme.scrimOpacity
        MouseArea { anchors.fill: parent }
    }

    UIAnimation {
        id: window
        objectName: "aniPopupInputUserName"
        // A new player's second screen: its art is drawn before it slides in, its 32 avatars
        // once a name may be asked for (RegisterView.avatarsMade).
        artAhead: true
        navigation: UIAnimation.Popup
        animationIn: UIAnimation.SlideIn
        startPos: UIAnimation.TopScreenEdge
        animationOut: UIAnimation.SlideOut
        endPos: UIAnimation.TopScreenEdge
        width: 600
        height: body.height + 236
        x: (root.width - width) / 2
        y: (root.height - height) / 2

        MouseArea { anchors.fill: parent }
        Plate {
            anchors.fill: parent
            face: Theme.panel
            radius: Theme.windowRadius
            edge: Theme.windowStroke
        }
        Label {
            x: 40; y: 30
            width: parent.width - 80; height: 60
            text: "Tên hiển thị"
            fontFamily: Theme.displayFont
            fontSize: Theme.headingSize
            fontWeight: 900
            color: "#F3CF6A"
            horizontalAlignment: Text.AlignHCenter
        }
        RoundButton {
            id: close
            objectName: "name_close"
            x: parent.width - width - 18; y: 18
            source: "qrc:/qt/qml/Halvex/Ui/art/icon-close.svg"
            onTapped: window.Hide()
        }
        UndoEventElement { btnUndo: close }

        Item {
            id: body
            x: (window.width - width) / 2; y: 106
            width: 504; height: 415

            InputField {
                id: name
                objectName: "display_name"
                width: parent.width; height: Theme.fieldHeight
                characterLimit: 24
                placeholder: nameHint
                Label {
                    id: nameHint
                    x: 20; anchors.verticalCenter: parent.verticalCenter
                    text: "Nhập tên hiển thị"; color: Theme.muted; fontSize: Theme.bodySize
                }
            }
            Label {
                id: avatarTitle
                y: 92
                width: parent.width; height: 36
                text: "Chọn ảnh đại diện"
                fontFamily: Theme.displayFont
                fontSize: 30
                fontWeight: 900
                color: "#F3CF6A"
            }
            Label {
                id: rule
                objectName: "name_rule"
                y: 96
                width: parent.width; height: 120
                visible: false
                wrap: true
                verticalAlignment: Text.AlignTop
                text: "Tên hiển thị có từ 6 đến 12 ký tự, chỉ gồm chữ cái, chữ số và khoảng trắng."
                fontSize: Theme.bodySize
                color: Theme.muted
            }
            ScrollView {
                id: avatars
                objectName: "avatar_choice"
                y: 146
                width: parent.width; height: 240
                horizontal: true
                vertical: false
                content: Grid {
                    rows: 2
                    flow: Grid.TopToBottom
                    spacing: 14
                    Repeater {
                        model: register.avatarsMade ? 32 : 0
                        Button {
                            id: cell
                            required property int index
                            readonly property int number: index + 1
                            readonly property bool chosen: register.numSelectedAvatar === number
                            objectName: "avatar_" + number
                            width: 112; height: 112
                            pressScale: 0.92
                            onTapped: register.setSelectAvatar(number)

                            Rectangle {
                                anchors.fill: parent
                                radius: width / 2
                                color: "transparent"
                                border.width: cell.chosen ? 5 : 2.5
                                border.color: cell.chosen ? Theme.brand : Theme.ornament
                            }
                            Picture {
                                anchors.fill: parent
                                anchors.margins: 6
                                source: "qrc:/qt/qml/Halvex/Shell/Resources_avatar/avatar_" + cell.number + ".svg"
                            }
                        }
                    }
                }
            }
        }

        ActionButton {
            id: confirm
            objectName: "name_confirm"
            kind: "gold"
            text: "Xác nhận"
            x: (window.width - width) / 2; y: body.y + body.height + 20
            width: 320; height: 80
        }

        RegisterView {
            id: register
            userName: name
            aniPopupInputUserName: window
            confirmButton: confirm
            bodyContent: body
            avatarGroup: avatars
            avatarTitle: avatarTitle
            changeNamerule: rule
        }
    }
}
