pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell
import Halvex.Games

// The lottery in place of a table: the kinds and their rule on the left, the
// numbers' grid in the middle, the stake and the bet on the right; the draw's
// results day by day, and the player's bets over it all.
UIAnimation {
    id: panel
    objectName: "lottery_panel"
    animationIn: UIAnimation.FadeIn
    animationOut: UIAnimation.FadeOut
    y: 92
    width: 1280
    height: 628
    visible: false
    // It hides what lies beneath: the screens it stands in place of go as they settle.
    readonly property bool opaque: true

    readonly property string art: "qrc:/qt/qml/Halvex/Games/mini/art/"
    // The grid in view: Đề and Lô's, Đầu and Đuôi's, or the Xiên number being picked.
    property int xienTab: 0
    readonly property bool digits: game.curBetType === GameNumberController.Dau
    readonly property int gridShown: game.curBetType === GameNumberController.Xien
                                     ? GameNumberController.LstNumberXien + Math.min(xienTab, game.curXienType - 1)
                                     : digits ? GameNumberController.LstNumberDauDuoi : GameNumberController.LstNumberLo

    GameNumberController {
        id: game
        animPanel: panel
        inputBet: stake
        popupHistory: history
        historyViewTraditional: history.list
        currentPlayer: player
        onKindChanged: if (panel.xienTab >= game.curXienType) panel.xienTab = 0
    }

    MouseArea { anchors.fill: parent }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.panel[0] }
            GradientStop { position: 1.0; color: Theme.panel[Theme.panel.length - 1] }
        }
    }

    Button {
        objectName: "lottery_back"
        x: Theme.screenMargin + 12; y: 8
        width: Theme.roundButton; height: Theme.roundButton
        pressScale: 0.95
        picture: backGlyph
        Picture {
            id: backGlyph
            anchors.fill: parent
            source: "qrc:/qt/qml/Halvex/Shell/art/icon-back.svg"
        }
        onTapped: game.OnBackClick()
    }
    Label {
        x: 340; y: 10
        width: 600; height: 56
        text: "Xổ Số"
        fontFamily: Theme.displayFont
        fontSize: Theme.headingSize
        bold: true
        color: "#FFD36A"
        outlineColor: "#5A2A00"
        horizontalAlignment: Text.AlignHCenter
    }

    // The player's corner.
    Item {
        x: 24; y: 84
        width: 280; height: 64
        Rectangle {
            width: 64; height: 64
            radius: 32
            color: "transparent"
            border.color: Theme.goldLeaf[0]
            border.width: 3
            Picture { id: face; anchors.fill: parent; anchors.margins: 4 }
        }
        Label {
            id: playerName
            x: 76; y: 12
            width: parent.width - x; height: 40
            fit: true
            minimumFontSize: 18
            fontSize: Theme.bodySize
            bold: true
            color: Theme.text
        }
        AvatarView { id: player; imageAvatar: face; displayName: playerName; isCanShowInfo: false }
    }

    // The kinds, and under them Xiên's counts or Đầu and Đuôi.
    Grid {
        x: 24; y: 164
        columns: 2
        spacing: 12
        Repeater {
            model: [{ name: "de", text: "Đề", kind: GameNumberController.De },
                    { name: "lo", text: "Lô", kind: GameNumberController.Lo },
                    { name: "xien", text: "Xiên", kind: GameNumberController.Xien },
                    { name: "dauduoi", text: "Đầu / Đuôi", kind: GameNumberController.Dau }]
            delegate: LotteryKindButton {
                required property var modelData
                objectName: "lottery_kind_" + modelData.name
                width: 134; height: 60
                text: modelData.text
                lit: game.curBetType === modelData.kind
                art: panel.art
                onTapped: game.OnClickSellectBet(modelData.kind)
            }
        }
    }
    Row {
        x: 24; y: 310
        spacing: 8
        visible: game.curBetType === GameNumberController.Xien
        Repeater {
            model: 3
            delegate: LotteryKindButton {
                required property int index
                objectName: "lottery_xien_" + (index + 2)
                width: 88; height: 52
                text: "Xiên " + (index + 2)
                lit: game.curXienType === index + 2
                art: panel.art
                onTapped: game.OnClickSellectXienType(index + 2)
            }
        }
    }
    Row {
        x: 24; y: 310
        spacing: 12
        visible: panel.digits
        LotteryKindButton {
            objectName: "lottery_kind_dau"
            width: 134; height: 52
            text: "Đầu"
            lit: game.curDauDuoi === GameNumberController.Dau
            art: panel.art
            onTapped: game.OnClickSellectDauDuoi(GameNumberController.Dau)
        }
        LotteryKindButton {
            objectName: "lottery_kind_duoi"
            width: 134; height: 52
            text: "Đuôi"
            lit: game.curDauDuoi === GameNumberController.Duoi
            art: panel.art
            onTapped: game.OnClickSellectDauDuoi(GameNumberController.Duoi)
        }
    }
    Plate {
        x: 24; y: 380
        width: 280; height: 220
        face: Theme.well
        radius: Theme.fieldRadius
        edge: Theme.hairline
        shadowDepth: 0
        hairline: false
        Label {
            objectName: "lottery_rule"
            anchors.fill: parent
            anchors.margins: 14
            text: game.txtRatioWin
            wrap: true
            fontSize: Theme.minimumBodySize
            color: Theme.text
        }
    }

    // The bets: the grid in view and the stake beside it.
    Item {
        id: betPage
        x: 330; y: 76
        width: 926; height: 540
        visible: !game.resultPage

        Row {
            spacing: 8
            visible: game.curBetType === GameNumberController.Xien
            Repeater {
                model: game.curXienType
                delegate: LotteryKindButton {
                    required property int index
                    objectName: "lottery_xien_tab_" + (index + 1)
                    width: 110; height: 44
                    text: "Số " + (index + 1)
                    lit: panel.xienTab === index
                    art: panel.art
                    onTapped: panel.xienTab = index
                }
            }
        }
        Grid {
            id: numbers
            y: game.curBetType === GameNumberController.Xien ? 56 : 8
            columns: panel.digits ? 5 : 10
            spacing: 4
            Repeater {
                model: panel.visible ? (panel.digits ? 10 : 100) : 0
                delegate: LotteryNumber {
                    required property int index
                    objectName: (panel.digits ? "lottery_digit_" : "lottery_num_")
                                + (panel.digits ? index : (index < 10 ? "0" + index : "" + index))
                    width: panel.digits ? 112 : 56
                    height: panel.digits ? 96 : (game.curBetType === GameNumberController.Xien ? 44 : 48)
                    text: panel.digits ? "" + index : (index < 10 ? "0" + index : "" + index)
                    on: game.choices >= 0 && game.isOn(panel.gridShown, index)
                    onTapped: game.toggle(panel.gridShown, index)
                }
            }
        }

        Column {
            x: 630; y: 8
            width: 296
            spacing: 12
            Label {
                width: parent.width; height: 32
                text: "Tiền cược"
                fontSize: Theme.labelSize
                bold: true
                color: Theme.goldText[1]
            }
            InputField {
                id: stake
                objectName: "lottery_stake"
                width: parent.width; height: 60
                characterLimit: 15
                fontSize: Theme.bodySize
                placeholder: stakeHint
                Label {
                    id: stakeHint
                    x: 20; anchors.verticalCenter: parent.verticalCenter
                    text: "Tối thiểu 8.000"; color: Theme.muted; fontSize: Theme.bodySize
                }
            }
            Row {
                spacing: 16
                ActionButton {
                    objectName: "lottery_minus"
                    kind: "black"
                    width: 140; height: 56
                    implicitWidth: 140
                    text: "−"
                    onTapped: game.OnClickSubBet()
                }
                ActionButton {
                    objectName: "lottery_plus"
                    kind: "black"
                    width: 140; height: 56
                    implicitWidth: 140
                    text: "+"
                    onTapped: game.OnClickPlusBet()
                }
            }
            ActionButton {
                objectName: "lottery_bet"
                width: parent.width; height: 66
                implicitWidth: parent.width
                text: "Đặt cược"
                onTapped: game.SendBet()
            }
            ActionButton {
                objectName: "lottery_results"
                kind: "jade"
                width: parent.width; height: 60
                implicitWidth: parent.width
                text: "Kết quả"
                onTapped: game.ShowResultPage()
            }
            ActionButton {
                objectName: "lottery_history"
                kind: "black"
                width: parent.width; height: 60
                implicitWidth: parent.width
                text: "Lịch sử"
                onTapped: game.OnClickShowHistory()
            }
        }
    }

    LotteryResults {
        x: 330; y: 76
        width: 926; height: 540
        visible: game.resultPage
        game: game
    }

    LotteryHistoryView {
        id: history
        anchors.fill: parent
    }
}
