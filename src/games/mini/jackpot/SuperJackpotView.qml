pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Games

// The super jackpot's window: the level's name on the ribbon, its fund on the
// score bar, three dice reels, the tickets of each level, and the play; the
// win panel over it, and the level's last plays and best wins.
Item {
    id: root
    objectName: "superjackpot_window"
    readonly property bool opaque: true
    readonly property MinigameSuperJackpot game: game
    /// A level chosen in the window: the lobby's buttons open and join it.
    signal levelChosen(int bet)
    y: 92
    width: 1280; height: 548
    visible: opacity > 0
    opacity: game.shown ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 200 } }

    readonly property var names: ["Như Ý", "Đại Cát", "Phát Tài"]
    readonly property var bets: [100, 1000, 10000]
    readonly property var faces: [Theme.goldFace, Theme.jadeFace, Theme.redFace]

    MinigameSuperJackpot { id: game; runner: runner }
    ManagerAnimaResultFromSuperJackpot { id: runner; reels: [reel0.reel, reel1.reel, reel2.reel] }

    MouseArea { anchors.fill: parent }
    Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: Theme.scrimOpacity }

    Plate {
        id: frame
        anchors.centerIn: parent
        width: 900; height: 500
        face: Theme.darkLacquer
        radius: Theme.windowRadius
        edge: Theme.windowStroke
        shadowDepth: 6
        Picture {
            anchors.centerIn: parent
            width: 420; height: 420
            source: "qrc:/qt/qml/Halvex/Ui/art/drum.svg"
            opacity: Theme.drumOpacity
        }

        Plate {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -22
            width: 300; height: 60
            face: Theme.redFace
            radius: 14
            edge: Theme.buttonStroke
            gloss: true
            Label {
                objectName: "superjackpot_level"
                anchors.fill: parent
                text: "Siêu Hũ " + root.names[game.style]
                fontFamily: Theme.displayFont
                fontSize: Theme.headingSize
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
                objectName: "superjackpot_history"
                source: "qrc:/qt/qml/Halvex/Ui/art/icon-log.svg"
                interactable: !game.listLocked
                onTapped: game.OpenHistory()
            }
            RoundButton {
                objectName: "superjackpot_rating"
                source: "qrc:/qt/qml/Halvex/Games/mini/art/taixiu-trophy.svg"
                interactable: !game.listLocked
                onTapped: game.OpenRating()
            }
        }
        RoundButton {
            objectName: "superjackpot_close"
            x: parent.width - width - 24; y: 18
            source: "qrc:/qt/qml/Halvex/Ui/art/icon-close.svg"
            onTapped: game.closeGame()
        }

        // The score bar: the level's fund.
        Plate {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 66
            width: 520; height: 72
            face: Theme.well
            radius: 38
            edge: Theme.buttonStroke
            shadowDepth: 2
            Label {
                objectName: "superjackpot_fund"
                anchors.fill: parent
                text: game.labels[0]
                fontFamily: Theme.displayFont
                fontSize: Theme.titleSize
                bold: true
                color: Theme.goldText[1]
                horizontalAlignment: Text.AlignHCenter
            }
        }

        // The reels in their well.
        Plate {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 154
            width: 440; height: 160
            face: Theme.redFace
            radius: 24
            edge: Theme.windowStroke
            shadowDepth: 3
            Row {
                anchors.centerIn: parent
                spacing: 20
                DiceReel { id: reel0; objectName: "superjackpot_reel_0" }
                DiceReel { id: reel1; objectName: "superjackpot_reel_1" }
                DiceReel { id: reel2; objectName: "superjackpot_reel_2" }
            }
        }

        // The levels: each with the player's tickets; the lit one is the level joined.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 334
            spacing: 16
            Repeater {
                model: 3
                Button {
                    id: level
                    required property int index
                    objectName: "superjackpot_level_" + root.bets[index]
                    width: 250; height: 72
                    pressScale: 0.96
                    onTapped: root.levelChosen(root.bets[index])
                    Plate {
                        anchors.fill: parent
                        face: game.lit === level.index ? root.faces[level.index] : Theme.blackFace
                        radius: Theme.buttonRadius
                        edge: game.lit === level.index ? Theme.windowStroke : Theme.buttonStroke
                        gloss: game.lit === level.index
                        shadowDepth: 2
                    }
                    Label {
                        x: 16; width: parent.width - 32; height: 40; y: 4
                        text: root.names[level.index]
                        fontFamily: Theme.displayFont
                        fontSize: Theme.buttonTextSize
                        bold: true
                        color: game.lit === level.index && level.index === 0 ? Theme.ink : Theme.goldText[1]
                        horizontalAlignment: Text.AlignHCenter
                    }
                    Label {
                        objectName: "superjackpot_tickets_" + root.bets[level.index]
                        x: 16; width: parent.width - 32; height: 26; y: 42
                        text: game.labels[level.index + 1] + " vé"
                        fontSize: Theme.labelSize
                        color: game.lit === level.index && level.index === 0 ? Theme.ink : Theme.text
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
        }

        ActionButton {
            objectName: "superjackpot_play"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 424
            width: 300
            text: "Quay"
            interactable: !game.playLocked
            opacity: game.playLocked ? 0.6 : 1
            onTapped: game.Play()
        }
    }

    // The win: the jackpot's look of its level, or the ordinary one, with the amount.
    Item {
        id: win
        objectName: "superjackpot_win"
        anchors.fill: parent
        visible: game.winShown
        // Over the window with its scrim: what lies beneath is not seen.
        readonly property bool covers: true
        MouseArea { anchors.fill: parent; onClicked: game.CloseWin() }
        Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: Theme.scrimOpacity }
        Plate {
            anchors.centerIn: parent
            width: 560; height: 300
            face: game.winLook < 3 ? root.faces[game.winLook] : Theme.darkLacquer
            radius: Theme.windowRadius
            edge: Theme.windowStroke
            gloss: game.winLook < 3
            shadowDepth: 6
            Label {
                objectName: "superjackpot_win_title"
                x: 24; y: 40; width: parent.width - 48; height: 70
                text: game.winLook < 3 ? "NỔ HŨ " + root.names[game.winLook].toUpperCase() : "Kết quả"
                fontFamily: Theme.displayFont
                fontSize: Theme.titleSize
                bold: true
                color: game.winLook === 0 ? Theme.ink : "#FFD36A"
                outlineColor: game.winLook === 0 ? "transparent" : "#5A2A00"
                horizontalAlignment: Text.AlignHCenter
            }
            Label {
                objectName: "superjackpot_win_amount"
                x: 24; y: 130; width: parent.width - 48; height: 70
                text: "+" + game.winText + " Xu"
                fontFamily: Theme.displayFont
                fontSize: Theme.titleSize
                bold: true
                color: game.winLook === 0 ? Theme.ink : Theme.goldText[1]
                horizontalAlignment: Text.AlignHCenter
            }
            Label {
                x: 24; y: 220; width: parent.width - 48; height: 40
                text: "Quỹ hũ mới: " + game.labels[0]
                fontSize: Theme.bodySize
                color: game.winLook === 0 ? Theme.ink : Theme.text
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    // The level's last plays, or its best wins.
    TaiXiuPanel {
        objectName: "superjackpot_list"
        anchors.fill: parent
        visible: game.panel !== MinigameSuperJackpot.NoPanel
        title: game.panel === MinigameSuperJackpot.RatingPanel ? "Vinh danh " + game.levelName
                                                                : "Lịch sử " + game.levelName
        onClosed: game.ClosePanel()
        ListView {
            anchors.fill: parent
            clip: true
            spacing: 6
            model: game.rows
            delegate: Plate {
                id: row
                required property var modelData
                required property int index
                objectName: "superjackpot_row_" + index
                width: ListView.view.width; height: 48
                face: Theme.well
                radius: Theme.fieldRadius
                edge: 1
                shadowDepth: 0
                Row {
                    x: 12
                    spacing: 12
                    Label { width: 190; height: 48; text: row.modelData.date; fontSize: Theme.labelSize; color: Theme.muted }
                    Label { width: 170; height: 48; text: row.modelData.name; fontSize: Theme.labelSize; color: Theme.text; visible: game.panel === MinigameSuperJackpot.RatingPanel }
                    Row {
                        y: 6; spacing: 4
                        Repeater {
                            model: row.modelData.faces
                            Picture {
                                required property int modelData
                                width: 36; height: 36
                                source: "qrc:/qt/qml/Halvex/Table/dealer/art/die-" + modelData + ".svg"
                            }
                        }
                    }
                    Label { width: 120; height: 48; text: row.modelData.level; fontSize: Theme.labelSize; color: Theme.text }
                    Label { width: 150; height: 48; text: row.modelData.amount; fontSize: Theme.bodySize; bold: true; color: Theme.goldText[1]; horizontalAlignment: Text.AlignRight }
                }
            }
        }
    }
}
