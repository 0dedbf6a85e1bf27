import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Games

// A bet area: what it takes, its felt and caption, its win glow and the chips laid on it.
Button {
    id: area
    /// 0 a number, 1 numbers as text, 2 an outside kind, 3 a column, 4 a dozen.
    property int kind: 0
    property int value: 0
    property string numbers: ""
    property color fill: "transparent"
    property string caption: ""
    property bool framed: true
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

    Rectangle {
        anchors.fill: parent
        visible: area.framed
        color: area.fill
        border.color: Theme.goldLeaf[1]
        border.width: 1.5
    }
    // Under the chips laid on it the caption goes: their amounts read in its place. A number's
    // cell keeps its number, at its top over the chips at its foot.
    Label {
        readonly property bool raised: potView.covered && area.kind === 0
        x: 0; width: parent.width
        y: 0; height: raised ? 30 : parent.height
        visible: area.caption !== "" && (!potView.covered || raised)
        text: area.caption
        fontSize: raised ? Theme.minimumBodySize : 24
        minimumFontSize: 14
        fit: true
        bold: true
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    Rectangle {
        id: glow
        objectName: "Win efx"
        anchors.fill: parent
        anchors.margins: area.framed ? -3 : 2
        radius: area.framed ? 4 : width / 2
        color: "#55FFC800"
        border.color: Theme.brand
        border.width: 3
        visible: false
    }
    RoulletPotNumber {
        id: potView
        objFx: glow
        numbetPot: area.potKind
        groupPot: area.groupPot
        colPot: area.colPot
        isHalfDown: area.halfDown
        isRedColor: area.redColor
        isEvenPot: area.evenPot
        numbers: area.potNumbers
        chipsUnderCaption: area.kind === 0
    }
}
