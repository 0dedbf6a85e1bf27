pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell

// The lobby screen beneath the main menu: the tabs at the left, the game the
// player comes back to first on the large tile, and the other games in two
// rows that slide sideways a column at a time.
UIAnimation {
    id: screen
    objectName: "mainLobiesCanvas"
    navigation: UIAnimation.Navigation
    animationIn: UIAnimation.FadeIn
    animationOut: UIAnimation.FadeOut
    // Its labels come in while it is faint, each tile's on a frame of its own.
    texturedTextIn: true
    // It fades out over what comes next (a house table, a room list) as one image of itself,
    // and back in as one when the player comes back to it.
    stillOut: true
    stillIn: true
    y: 92
    width: 1280
    height: 628

    property alias lobbyList: list
    /// The fund board's button was tapped.
    signal fundBoardAsked()

    Picture {
        anchors.centerIn: parent
        width: 560; height: 560
        source: "qrc:/qt/qml/Halvex/Ui/art/drum.svg"
        opacity: Theme.drumOpacity
    }

    // The tabs; the first is chosen when the screen opens.
    ToggleGroup { id: tabGroup }
    Column {
        x: Theme.screenMargin + 4; y: 66
        spacing: 12
        LobbyTab { id: tab0; index: 0; text: "Nổi bật"; glyph: "tab-featured"; group: tabGroup; isOn: true; onChosen: (i) => { if (list) list.OnClickGameType(i) } }
        LobbyTab { id: tab1; index: 1; text: "Dân gian"; glyph: "tab-folk"; group: tabGroup; onChosen: (i) => { if (list) list.OnClickGameType(i) } }
        LobbyTab { id: tab2; index: 2; text: "Quay hũ"; glyph: "tab-slots"; group: tabGroup; onChosen: (i) => { if (list) list.OnClickGameType(i) } }
        LobbyTab { id: tab3; index: 3; text: "Tất cả"; glyph: "tab-all"; group: tabGroup; onChosen: (i) => { if (list) list.OnClickGameType(i) } }
    }

    // The jackpot funds of every game, and the super jackpot's tickets.
    ActionButton {
        objectName: "topfund_btn"
        // Over the games' top right corner, in the strip above them.
        x: screen.width - width - Theme.screenMargin - 4; y: 8
        width: 200; height: 48
        kind: "gold"
        text: "Quỹ Hũ"
        onTapped: screen.fundBoardAsked()
    }

    // The games.
    Item {
        id: games
        objectName: "contentsGameMain"
        x: 182; y: 65
        width: 1078; height: 466
        visible: false

        Item {
            id: large
            width: 294; height: 466
        }
        Item {
            id: window
            x: 310
            width: 768; height: 466
            clip: true
            Grid {
                id: rows
                objectName: "lobby_rows"
                rows: 2
                flow: Grid.TopToBottom
                rowSpacing: 16
                columnSpacing: 16
            }
            Item { id: column; width: 244; height: 466 }
            BehaviourLobbyScroll {
                id: pager
                trContent: rows
                trListView: column
                rowSpacing: 16
                speed: 8
            }
            // A swipe slides the rows a column the other way.
            DragHandler {
                id: swipe
                target: null
                xAxis.enabled: true
                yAxis.enabled: false
                onActiveChanged: {
                    if (active)
                        return;
                    if (centroid.position.x - centroid.pressPosition.x < -40)
                        pager.back();
                    else if (centroid.position.x - centroid.pressPosition.x > 40)
                        pager.next();
                }
            }
        }
        // Where the rows stand among the columns they slide through: a hint that more lie aside.
        Row {
            objectName: "lobby_pages"
            anchors.horizontalCenter: window.horizontalCenter
            y: window.height + 2
            spacing: 10
            visible: pager.countListView > 2
            Repeater {
                model: Math.max(0, pager.countListView - 1)
                delegate: Rectangle {
                    id: dot
                    required property int index
                    readonly property bool here: dot.index === pager.indexListView
                    width: here ? 24 : 8
                    height: 8
                    radius: 4
                    color: here ? Theme.goldText[1] : Theme.muted
                    opacity: here ? 1 : 0.6
                }
            }
        }
    }

    LobbyViewListView {
        id: list
        contentsLisGame: rows
        itemGameNew: Component { LobbyTile {} }
        contentsLisGameBig: large
        itemGameNewBig: Component { LobbyTileBig {} }
        contentsGameMain: games
        behaviourLobbyScroll: pager
        btnGames: [tab0.mark, tab1.mark, tab2.mark, tab3.mark]
        // Games listed before their releases.
        comingSoonGameIds: []
    }
}
