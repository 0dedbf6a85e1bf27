import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Games

// A bet area: what it takes and the chips laid on it. Its look (felt, caption, win glow) is drawn
// on the board's art, one image of the whole board taken again only when a caption or a glow
// comes, goes or moves: a chip flying over the board repaints a copy of that image under it.
Button {
    id: area
    /// 0 a number, 1 numbers as text, 2 an outside kind, 3 a column, 4 a dozen.
    property int kind: 0
    property int value: 0
    property string numbers: ""
    property color fill: "transparent"
    property string caption: ""
    property bool framed: true
    /// The diamond of a colour's area, where it has one.
    property color marker: "transparent"
    property alias pot: potView
    // What the area takes, as its pot view reads it.
    property int potKind: 0
    property int groupPot: 0
    property int colPot: 0
    property bool halfDown: false
    property bool redColor: false
    property bool evenPot: false
    property list<int> potNumbers: []
    /// The roulette that takes the bet.
    required property RoulltetGameManager game
    /// The board's art, whose image shows the area's look.
    required property StillLayer art
    /// Where its look lies among the others' there: an area made later is drawn over it, and over the
    /// edge of its glow where the glow reaches onto that area.
    required property int order
    pressScale: 1
    // The cells lie edge to edge, the splits and corners on their lines: each takes its own area only.
    minimumTouchSize: 0
    onTapped: {
        switch (area.kind) {
        case 0: game.OnClickBetRoullet(area.value, area.pot); break
        case 1: game.OnClickBetRoulletText(area.numbers, area.pot); break
        case 2: game.OnClickBetPotType(area.value, area.pot); break
        case 3: game.OnClickBetRoulletRow(area.value, area.pot); break
        default: game.OnClickBetRoulletGroup(area.value, area.pot); break
        }
    }

    Item {
        id: look
        parent: area.art.source
        x: area.x - parent.x; y: area.y - parent.y
        z: area.order
        width: area.width; height: area.height
        // Under the chips laid on it the caption goes: their amounts read in its place. A number's
        // cell keeps its number, at its top over the chips at its foot.
        readonly property bool raised: potView.covered && area.kind === 0
        readonly property bool captioned: area.caption !== "" && (!potView.covered || raised)
        onRaisedChanged: area.art.redraw()
        onCaptionedChanged: area.art.redraw()

        // Its fill a hair short of opaque: the renderer takes a band of the board's image that holds
        // an opaque part without its alpha channel, which would turn the felt's rounded corners black.
        Rectangle {
            anchors.fill: parent
            visible: area.framed
            color: Qt.rgba(area.fill.r, area.fill.g, area.fill.b, Math.min(area.fill.a, 0.996))
            border.color: Theme.goldLeaf[1]
            border.width: 1.5
        }
        Label {
            x: 0; width: parent.width
            y: 0; height: look.raised ? 30 : parent.height
            visible: look.captioned
            text: area.caption
            fontSize: look.raised ? Theme.minimumBodySize : 24
            minimumFontSize: 14
            fit: true
            bold: true
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Rectangle {
            objectName: "Win efx"
            anchors.fill: parent
            anchors.margins: area.framed ? -3 : 2
            radius: area.framed ? 4 : width / 2
            color: "#55FFC800"
            border.color: Theme.brand
            border.width: 3
            visible: potView.won
        }
        // Over the glow, as it lies on its area's felt.
        Rectangle {
            visible: area.marker.a > 0
            anchors.centerIn: parent
            width: 26; height: 26
            rotation: 45
            color: area.marker
            border.color: Theme.goldLeaf[0]
            border.width: 1.5
        }
    }
    RoulletPotNumber {
        id: potView
        numbetPot: area.potKind
        groupPot: area.groupPot
        colPot: area.colPot
        isHalfDown: area.halfDown
        isRedColor: area.redColor
        isEvenPot: area.evenPot
        numbers: area.potNumbers
        chipsUnderCaption: area.kind === 0
        onWonChanged: area.art.redraw()
    }
}
