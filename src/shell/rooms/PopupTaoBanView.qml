pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell

// A table of one's own: the lobby's stakes in a snapping row, the one in
// the middle chosen, a password for a closed table, and the confirm button.
Canvas {
    id: root
    objectName: "popup_tao_ban"
    width: 1280
    height: 720

    RoomWindow {
        id: frame
        windowName: "tao_ban_window"
        title: "Tạo bàn"
        windowWidth: 780
        windowHeight: 500

        Label {
            x: 60; y: 100; width: frame.windowWidth - 120
            text: "Mức cược"
            fontSize: Theme.bodySize
            color: Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }
        Plate {
            x: 60; y: 134
            width: frame.windowWidth - 120; height: 96
            face: Theme.well
            radius: Theme.fieldRadius
            edge: Theme.hairline
            shadowDepth: 0
            hairline: false
        }
        ListView {
            id: stakes
            objectName: "tao_ban_stakes"
            x: 60; y: 134
            width: frame.windowWidth - 120; height: 96
            clip: true
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            preferredHighlightBegin: (width - 150) / 2
            preferredHighlightEnd: (width + 150) / 2
            model: popup.betTexts
            delegate: Item {
                id: stake
                required property int index
                required property string modelData
                objectName: "Cuoc" + index
                width: 150; height: 96
                Plate {
                    anchors.fill: parent
                    anchors.margins: 10
                    visible: stake.ListView.isCurrentItem
                    face: Theme.redFace
                    radius: Theme.buttonRadius
                    edge: Theme.buttonStroke
                    shadowDepth: 0
                    gloss: true
                    hairline: false
                }
                Button {
                    anchors.fill: parent
                    objectName: "stake_" + stake.modelData
                    label: text
                    onTapped: stakes.currentIndex = stake.index
                    Label {
                        id: text
                        anchors.centerIn: parent
                        text: stake.modelData
                        fontSize: Theme.moneySize
                        bold: true
                        color: stake.ListView.isCurrentItem ? Theme.brand : Theme.text
                    }
                }
            }
        }
        InputField {
            id: password
            objectName: "tao_ban_password"
            x: 60; y: 256
            width: frame.windowWidth - 120; height: Theme.fieldHeight
            padding: 64
            characterLimit: 18
            contentType: InputField.Password
            placeholder: hint
            Label {
                id: hint
                x: 64; anchors.verticalCenter: parent.verticalCenter
                text: "Mật khẩu (để trống: bàn mở)"; color: Theme.muted; fontSize: Theme.bodySize
            }
            Picture {
                x: 20; width: 30; height: 30
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/qt/qml/Halvex/Shell/art/icon-lock.svg"
            }
        }
        ActionButton {
            id: confirm
            objectName: "tao_ban_confirm"
            x: (frame.windowWidth - width) / 2; y: 362
            width: 280
            text: "Tạo bàn"
        }
    }

    PopupTaoBan {
        id: popup
        root: root
        content: frame.content
        btnDongY: confirm
        inputMatMa: password
        scrollRect: stakes
    }
}
