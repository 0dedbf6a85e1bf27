pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Games

// The fund board over the lobby: the funds of each game zone at the three
// levels, the player's super-jackpot tickets, and the three levels' buttons
// that open the super jackpot's window. Its figures come from `board`, which
// hears them while the board is not made.
Item {
    id: root
    objectName: "fundboard"
    /// Whether the lobby's button has it open, and whether its opening is animated.
    property bool open: false
    property bool animated: true
    signal levelChosen(int bet)
    signal closeAsked()
    readonly property bool covers: true
    property ManagerJackpotSuperBig board: null
    /// The ticket's effect and marks, for the board's figures to show.
    readonly property Item ticketEffect: ticketEffect
    readonly property ManagerUserTicket marks: marks
    y: 92
    width: 1280; height: 548
    // It comes in as it opens; once closed the button service hides it.
    visible: false
    opacity: open ? 1 : 0
    onOpenChanged: if (open) visible = true
    Behavior on opacity { enabled: root.animated; NumberAnimation { duration: 200 } }

    ManagerUserTicket { id: marks }

    // Zones by row, in the board's order; the tickets' second row is the window's and not drawn here.
    readonly property var zoneRows: [0, 2, 1, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14]
    readonly property var shownRows: root.board ? zoneRows.filter(row => root.board.present[row]) : []

    MouseArea { anchors.fill: parent; onClicked: root.closeAsked() }
    Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: Theme.scrimOpacity }

    Plate {
        id: frame
        anchors.centerIn: parent
        width: 860; height: 480
        face: Theme.darkLacquer
        radius: Theme.windowRadius
        edge: Theme.windowStroke
        shadowDepth: 6
        MouseArea { anchors.fill: parent }
        Picture {
            anchors.centerIn: parent
            width: 400; height: 400
            source: "qrc:/qt/qml/Halvex/Ui/art/drum.svg"
            opacity: Theme.drumOpacity
        }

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
                text: "Quỹ Hũ"
                fontFamily: Theme.displayFont
                fontSize: Theme.titleSize
                bold: true
                color: "#FFD36A"
                outlineColor: "#5A2A00"
                horizontalAlignment: Text.AlignHCenter
            }
        }
        RoundButton {
            objectName: "fundboard_close"
            x: parent.width - width - 16; y: 14
            source: "qrc:/qt/qml/Halvex/Ui/art/icon-close.svg"
            onTapped: root.closeAsked()
        }

        // The heading: the zone, then the three levels.
        Row {
            id: heading
            x: 32; y: 90
            Repeater {
                model: ["Trò chơi", "100", "1.000", "10.000"]
                Label {
                    required property string modelData
                    required property int index
                    width: index === 0 ? 300 : 150; height: 34
                    text: modelData
                    fontSize: Theme.labelSize
                    bold: true
                    color: Theme.muted
                    horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                }
            }
        }
        Flickable {
            id: rowsView
            x: 32; y: 126
            width: parent.width - 64; height: 212
            clip: true
            contentHeight: rowsColumn.height
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: rowsColumn
                width: rowsView.width
                spacing: 6
                Repeater {
                    model: root.shownRows
                    Plate {
                        id: line
                        required property int modelData
                        objectName: "fund_row_" + modelData
                        width: rowsColumn.width; height: 44
                        face: Theme.well
                        radius: Theme.fieldRadius
                        edge: 1
                        shadowDepth: 0
                        Row {
                            x: 8
                            Label {
                                width: 300; height: 44
                                text: root.board.nameOf(line.modelData)
                                fontSize: Theme.bodySize
                                color: Theme.text
                            }
                            Repeater {
                                model: 3
                                Label {
                                    required property int index
                                    objectName: "fund_" + line.modelData + "_" + index
                                    width: 150; height: 44
                                    text: root.board.rows[line.modelData][index]
                                    fontSize: Theme.bodySize
                                    bold: true
                                    color: Theme.goldText[1]
                                    horizontalAlignment: Text.AlignRight
                                }
                            }
                        }
                    }
                }
            }
        }

        // The player's tickets, and the levels that spend them.
        Label {
            x: 32; y: 346
            width: 280; height: 40
            text: "Vé Siêu Hũ của bạn"
            fontSize: Theme.bodySize
            color: Theme.text
        }
        Row {
            x: 32; y: 392
            spacing: 16
            Repeater {
                model: [{ bet: 100, name: "Như Ý" }, { bet: 1000, name: "Đại Cát" }, { bet: 10000, name: "Phát Tài" }]
                ActionButton {
                    id: level
                    required property var modelData
                    required property int index
                    objectName: "superjackpot_open_" + modelData.bet
                    width: 250
                    kind: index === 0 ? "gold" : index === 1 ? "jade" : "black"
                    text: modelData.name + "  ·  " + (root.board ? root.board.rows[8][index] : "") + " vé"
                    onTapped: root.levelChosen(modelData.bet)
                    Picture {
                        objectName: "ticket_mark_" + level.index
                        visible: (marks.marked >> level.index) & 1
                        x: parent.width - 22; y: -6
                        width: 26; height: 26
                        source: "qrc:/qt/qml/Halvex/Ui/art/check.svg"
                    }
                }
            }
        }
    }

    // A ticket won: shown over the board until it is tapped away.
    Plate {
        id: ticketEffect
        objectName: "ticket_effect"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        width: 460; height: 64
        face: Theme.goldFace
        radius: Theme.buttonRadius
        edge: Theme.buttonStroke
        gloss: true
        Label {
            anchors.fill: parent
            text: "Bạn nhận được vé Siêu Hũ!"
            fontFamily: Theme.displayFont
            fontSize: Theme.headingSize
            bold: true
            color: Theme.ink
            horizontalAlignment: Text.AlignHCenter
        }
        MouseArea { anchors.fill: parent; onClicked: ticketEffect.visible = false }
    }
}
