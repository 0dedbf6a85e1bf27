import QtQuick
import Halvex.Engine
import Halvex.Ui

// A tab of the look: a gold face while chosen, a black one otherwise, with
// its label dark on gold and light on black. Tabs of one strip share a group.
Toggle {
    id: tab
    property alias text: caption.text
    property alias icon: glyph.source
    implicitWidth: 136
    implicitHeight: 106

    Plate {
        id: lit
        anchors.fill: parent
        face: Theme.goldFace
        radius: Theme.buttonRadius
        edge: Theme.buttonStroke
        shadowDepth: 2
        gloss: true
        hairlineColor: "#8A5410"
    }
    Plate {
        id: dark
        anchors.fill: parent
        face: Theme.blackFace
        radius: Theme.buttonRadius
        edge: Theme.hairline + 1
        shadowDepth: 2
        gloss: true
        glossOpacity: 0.4
    }
    Picture {
        id: glyph
        width: 44; height: 44
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        visible: loaded
    }
    Label {
        id: caption
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: glyph.visible ? 12 : (tab.height - height) / 2
        fontSize: Theme.bodySize
        bold: true
    }
    UIToggle {
        alphaIsOn: 1
        elementsAlphaIsOn: [lit]
        alphaIsOff: 1
        elementsAlphaIsOff: [dark]
        textContent: caption
        imageContent: glyph
        colorIsOn: Theme.goldLabel
        colorIsOff: Theme.text
    }
}
