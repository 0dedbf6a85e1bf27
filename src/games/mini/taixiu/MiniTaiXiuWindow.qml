pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Games
import Halvex.Social

// Mini Tài Xỉu's floating window: a gold-edged lacquer frame with the match
// number, Tài in red and Xỉu in jade with their totals and counts, the bowl
// with its countdown ring between them, the strip of the last results, and
// the stakes and buttons of the player's bet.
Item {
    id: root
    objectName: "taixiu_window"
    // Drawn whole over the screens: what lies under its frame is not seen.
    readonly property bool opaque: true
    readonly property MiniTaiXiu game: game
    width: 960
    height: 576
    // Shown while the window says so; it fades and grows in.
    visible: opacity > 0
    opacity: game.shown ? 1 : 0
    scale: game.shown ? 1 : 0.92
    Behavior on opacity { NumberAnimation { duration: 200 } }
    Behavior on scale { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }

    MiniTaiXiu {
        id: game
        batdia: bowl
        effects: effects
        dragonLeft: fire
        dragonRight: ice
        popupWaiting: waiting
        hideNotificaitonTaiXiu: noticeTimer
    }
    ControlEffectDragon { id: fire; objectName: "dragonLeft" }
    ControlEffectDragon { id: ice; objectName: "dragonRight" }
    ControlNotificationWaiting { id: waiting; speed: 2 }
    HideNotificaitonTaiXiu { id: noticeTimer }
    EffectManagerTaiXiu {
        id: effects
        objectName: "taixiu_effects"
    }

    // Taps on the window stay in it.
    MouseArea { anchors.fill: parent }

    Plate {
        anchors.fill: parent
        face: Theme.darkLacquer
        radius: Theme.windowRadius
        edge: Theme.windowStroke
        shadowDepth: 6
    }
    Picture {
        anchors.centerIn: parent
        width: 420; height: 420
        source: "qrc:/qt/qml/Halvex/Ui/art/drum.svg"
        opacity: Theme.drumOpacity
    }

    // The title ribbon.
    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -22
        width: 270; height: 60
        face: Theme.redFace
        radius: 14
        edge: Theme.buttonStroke
        gloss: true
        Label {
            anchors.fill: parent
            text: "Tài Xỉu"
            fontFamily: Theme.displayFont
            fontSize: Theme.titleSize
            bold: true
            color: "#FFD36A"
            outlineColor: "#5A2A00"
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Row {
        x: 24; y: 18
        spacing: 8
        RoundButton {
            objectName: "taixiu_history_btn"
            source: "qrc:/qt/qml/Halvex/Ui/art/icon-log.svg"
            onTapped: { history.visible = true; game.OpenPopupHistoryUser() }
        }
        RoundButton {
            objectName: "taixiu_top_btn"
            source: root.art("trophy")
            onTapped: { top.visible = true; game.OpenPopupTopUser() }
        }
        RoundButton {
            objectName: "taixiu_match_btn"
            source: root.art("match")
            onTapped: matches.open()
        }
        RoundButton {
            objectName: "taixiu_trend_btn"
            source: root.art("trend")
            onTapped: effects.barOpen ? effects.CloseBarSoiCau() : effects.OpenBarSoiCau()
        }
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: 18
        spacing: 8
        RoundButton {
            objectName: "taixiu_rank_btn"
            source: root.art("rank")
            onTapped: rank.open()
        }
        RoundButton {
            objectName: "taixiu_event_btn"
            source: root.art("event")
            onTapped: streaks.open()
        }
        RoundButton {
            objectName: "taixiu_nan_btn"
            source: root.art("squeeze")
            opacity: game.isOpenNan ? 1 : 0.55
            onTapped: game.ButtonAnima_Nan()
        }
        RoundButton {
            objectName: "taixiu_close"
            source: "qrc:/qt/qml/Halvex/Ui/art/icon-close.svg"
            onTapped: game.Close_Click()
        }
    }
    function art(name: string): string { return "qrc:/qt/qml/Halvex/Games/mini/art/taixiu-" + name + ".svg" }

    Label {
        objectName: "matchID"
        x: 36; y: 92
        width: 300; height: 32
        text: "Phiên " + game.matchText
        fontSize: Theme.labelSize
        color: Theme.muted
    }

    // The game's news beside the match number.
    HeadlineTaiXiuStrip { x: 340; y: 92; width: 280; height: 32 }

    TaiXiuSide {
        id: taiSide
        objectName: "TaiGroup"
        x: 30; y: 130
        title: "TÀI"
        face: Theme.redFace
        total: game.allBetTaiText
        players: game.userTai
        pending: game.taiPending
        beted: game.taiBeted
        betedName: "taiBeted"
        buttonName: "btAddGoldTai"
        locked: game.betsLocked
        won: game.particles === 1
        glow: fire.playing
        glowColor: "#FF7A1A"
        opacity: game.taiOpacity
        onTapped: game.AddBet(1)
    }
    TaiXiuSide {
        objectName: "XiuGroup"
        x: root.width - 30 - width; y: 130
        title: "XỈU"
        face: Theme.jadeFace
        total: game.allBetXiuText
        players: game.userXiu
        pending: game.xiuPending
        beted: game.xiuBeted
        betedName: "xiuBeted"
        buttonName: "btAddGoldXiu"
        locked: game.betsLocked
        won: game.particles === 0
        glow: ice.playing
        glowColor: "#8FE3FF"
        opacity: game.xiuOpacity
        onTapped: game.AddBet(0)
    }

    TaiXiuBowl {
        id: bowlView
        anchors.horizontalCenter: parent.horizontalCenter
        y: 110
        game: game
        effects: effects
        BatDiaTaiXiu { id: bowl }
        bowl: bowl
    }

    // The last results, oldest first; the newest bright.
    Plate {
        objectName: "ThanhVi"
        x: 30; y: 420
        width: root.width - 60; height: 50
        face: Theme.well
        radius: 25
        edge: Theme.hairline
        shadowDepth: 0
        Row {
            anchors.centerIn: parent
            spacing: 4
            Repeater {
                model: game.dots
                delegate: Item {
                    id: dot
                    required property bool modelData
                    required property int index
                    width: 40; height: 40
                    opacity: index === game.dots.length - 1 ? 1 : 0.3
                    Plate {
                        anchors.fill: parent
                        radius: 20
                        face: dot.modelData ? Theme.redFace : Theme.eggshell
                        edge: dot.index === game.dots.length - 1 ? 3 : 1
                        shadowDepth: 1
                        hairline: false
                    }
                    Label {
                        anchors.fill: parent
                        text: dot.modelData ? "T" : "X"
                        fontSize: Theme.labelSize
                        bold: true
                        color: dot.modelData ? Theme.text : Theme.ink
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
        }
    }

    TaiXiuStakes {
        x: 30; y: 488
        width: root.width - 60
        game: game
    }

    // The sum of the dice beside the bowl, and the side that won.
    Label {
        objectName: "InforPointResult"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 372
        width: 200; height: 40
        visible: game.pointShown
        text: game.sideName + " " + game.point
        fontFamily: Theme.displayFont
        fontSize: Theme.headingSize
        bold: true
        color: game.point > 10 ? Theme.suitRed : Theme.text
        horizontalAlignment: Text.AlignHCenter
    }

    // The window's notice, over the bowl.
    Plate {
        objectName: "InforNotification"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 250
        width: notice.implicitWidth + 50
        height: 56
        visible: game.noticeShown
        face: Theme.blackFace
        radius: 28
        edge: Theme.buttonStroke
        opacity: 0.95
        Label {
            id: notice
            objectName: "taixiu_notice"
            anchors.fill: parent
            text: game.noticeText
            fontSize: Theme.bodySize
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Label {
        objectName: "popupWaiting"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 250
        width: 420; height: 40
        visible: waiting.shownOpacity > 0 && !game.noticeShown
        opacity: waiting.shownOpacity
        text: "Đang chờ ván mới..."
        fontSize: Theme.bodySize
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }

    TaiXiuBoards {
        id: history
        objectName: "taixiu_history"
        anchors.fill: parent
        title: "Lịch sử của bạn"
        rows: game.historyRows
        history: true
    }
    TaiXiuBoards {
        id: top
        objectName: "taixiu_top"
        anchors.fill: parent
        title: "Top thắng hôm nay"
        rows: game.topRows
        history: false
    }
    TaiXiuMatchBoard {
        id: matches
        objectName: "taixiu_match_board"
        anchors.fill: parent
    }
    TaiXiuTrendBar {
        objectName: "taixiu_trend_bar"
        anchors.fill: parent
        effects: effects
    }
    TaiXiuRankBoard {
        id: rank
        objectName: "taixiu_rank_board"
        anchors.fill: parent
    }
    TaiXiuEventBoard {
        id: streaks
        objectName: "taixiu_event_board"
        anchors.fill: parent
    }
}
