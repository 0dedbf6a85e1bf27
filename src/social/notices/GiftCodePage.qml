import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell
import Halvex.Social

// The gift-code tab: a code and its send button at the left, the like and
// rate rewards at the right.
Item {
    id: page
    objectName: "giftcode_page"
    property alias submitButton: submit

    component RewardRow: Item {
        id: row
        property alias line: lineLabel
        property alias button: action
        property alias caption: action.caption
        property string name
        width: parent.width; height: 120
        Plate {
            anchors.fill: parent
            face: Theme.well
            radius: Theme.fieldRadius
            edge: Theme.hairline
            shadowDepth: 0
            hairline: false
        }
        Label {
            id: lineLabel
            objectName: row.name + "_label"
            x: 20; width: parent.width - action.width - 56
            anchors.verticalCenter: parent.verticalCenter
            height: 84
            wrap: true
            fontSize: Theme.bodySize
            color: Theme.text
        }
        ActionButton {
            id: action
            objectName: row.name + "_btn"
            kind: interactable ? "jade" : "black"
            opacity: interactable ? 1 : 0.6
            x: parent.width - width - 20
            anchors.verticalCenter: parent.verticalCenter
            width: 220; height: 72
        }
    }

    Item {
        id: codeSide
        width: parent.width * 0.45; height: parent.height
        Label {
            width: parent.width; height: 44
            text: "Nhập mã quà tặng"
            fontFamily: Theme.displayFont
            fontSize: Theme.labelSize + 2
            bold: true
            color: Theme.goldText[1]
        }
        FormField {
            id: code
            objectName: "giftcode_field"
            y: 60
            width: parent.width
            characterLimit: 32
            hint: "Mã quà tặng"
        }
        ActionButton {
            id: submit
            objectName: "giftcode_submit"
            text: "Nhận quà"
            y: code.y + code.height + 24
            width: parent.width; height: 76
        }
        Label {
            y: submit.y + submit.height + 20
            width: parent.width; height: 60
            wrap: true
            text: "Mã quà tặng có trong các sự kiện và thư của hệ thống."
            fontSize: Theme.bodySize - 2
            color: Theme.muted
        }
        UIViewGiftCode {
            inputGiftcode: code
            btSubmit: submit
            color: "#7F7F7F"
        }
    }

    Column {
        x: codeSide.width + 32
        width: parent.width - x; height: parent.height
        spacing: 16
        Label {
            width: parent.width; height: 44
            text: "Thưởng thêm"
            fontFamily: Theme.displayFont
            fontSize: Theme.labelSize + 2
            bold: true
            color: Theme.goldText[1]
        }
        RewardRow { id: like; name: "like" }
        RewardRow { id: rate; name: "rate" }
    }
    PopupLikeRate {
        likeLabel: like.line
        likeButton: like.button
        likeButtonText: like.caption
        rateLabel: rate.line
        rateButton: rate.button
        rateButtonText: rate.caption
    }
}
