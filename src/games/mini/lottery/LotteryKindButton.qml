import QtQuick
import Halvex.Engine
import Halvex.Ui

// A kind's button of the lottery: lit while its kind is the one chosen.
Button {
    id: button
    required property string art
    property alias text: caption.text
    property bool lit: false
    pressScale: 0.95
    label: caption
    Picture {
        anchors.fill: parent
        source: button.art + (button.lit ? "btn_lottery_hl.svg" : "btn_lottery.svg")
    }
    Label {
        id: caption
        anchors.fill: parent
        anchors.margins: 6
        fit: true
        minimumFontSize: 16
        fontFamily: Theme.textFont
        fontSize: Theme.bodySize
        bold: true
        color: button.lit ? "#FFF3C4" : Theme.text
        horizontalAlignment: Text.AlignHCenter
    }
}
