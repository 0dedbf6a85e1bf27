import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Table

// The results so far, beside the dealer: the newest at the right, the older at half strength, and how often
// each came up. The dealer's Tài Xỉu keeps none.
Item {
    id: strip
    /// The table whose results the strip keeps.
    required property IGUIM_Casino casino
    property alias xocDiaHistory: xocDiaHistory
    property alias bauCuaHistory: bauCuaHistory
    objectName: "history_strip"
    width: 338; height: 92
    Plate {
        anchors.fill: parent
        face: Theme.panel
        radius: 22
        edge: Theme.hairline
        shadowDepth: 2
        hairline: false
    }
    ScrollView {
        id: xocDiaScroll
        x: 10; y: 19
        width: 176; height: 54
        horizontal: true
        // Unclipped: the strip shows no more than fit, see `shownItems`.
        visible: strip.casino.casinoMode === 0
        content: HorizontalGroup { id: xocDiaRow; height: 54; spacing: 6 }
    }
    // Bầu Cua's counts take the room of a second throw: six readable lines beside the newest.
    ScrollView {
        id: bauCuaScroll
        x: 10; y: 24
        width: 104; height: 44
        horizontal: true
        // Unclipped: the strip shows no more than fit, see `shownItems`.
        visible: strip.casino.casinoMode === 1
        content: HorizontalGroup { id: bauCuaRow; height: 44; spacing: 6 }
    }
    Column {
        x: 196; y: 12
        visible: strip.casino.casinoMode === 0
        Label {
            id: chanCount
            objectName: "history_chan"
            width: 116; height: 34
            fontSize: Theme.minimumBodySize
            bold: true
            color: Theme.text
            verticalAlignment: Text.AlignVCenter
        }
        Label {
            id: leCount
            objectName: "history_le"
            width: 116; height: 34
            fontSize: Theme.minimumBodySize
            bold: true
            color: Theme.text
            verticalAlignment: Text.AlignVCenter
        }
    }
    // Three lines of the body size, 30 px each, within the strip's height.
    Row {
        x: 122; y: 1
        visible: strip.casino.casinoMode === 1
        spacing: 4
        Label {
            id: firstFaces
            objectName: "history_faces_1"
            width: 104; height: 90
            fontSize: Theme.minimumBodySize
            bold: true
            color: Theme.text
            verticalAlignment: Text.AlignVCenter
        }
        Label {
            id: lastFaces
            objectName: "history_faces_2"
            width: 104; height: 90
            fontSize: Theme.minimumBodySize
            bold: true
            color: Theme.text
            verticalAlignment: Text.AlignVCenter
        }
    }
    UIListView {
        id: xocDiaList
        scrollRect: xocDiaScroll
        horizontalContent: xocDiaRow
        autoFade: false
        detailView: Component { XocDiaResult {} }
    }
    UIListView {
        id: bauCuaList
        scrollRect: bauCuaScroll
        horizontalContent: bauCuaRow
        autoFade: false
        detailView: Component { BauCuaResult {} }
    }
    XOCDIA_HistoryListView {
        id: xocDiaHistory
        uiListView: xocDiaList
        shownItems: 3
        hisChanTxt: chanCount
        hisLeTxt: leCount
    }
    BAUCUA_HistoryListView {
        id: bauCuaHistory
        uiListView: bauCuaList
        shownItems: 1
        hisChanTxt: firstFaces
        hisLeTxt: lastFaces
    }
}
