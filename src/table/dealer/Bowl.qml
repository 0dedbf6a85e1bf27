import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Table

// The bowl on its plate, left of the pots: the faces under it, the
// lid the animator lifts, and the ring counting the state down.
Item {
    id: bowl
    readonly property string dealerArt: "qrc:/qt/qml/Halvex/Table/dealer/art/"
    /// The table whose state the bowl counts down and whose throw it shows.
    required property IGUIM_Casino casino
    /// The pots the thrown faces lie beside, as each game lays them.
    required property Item xocDiaPots
    required property Item bauCuaPots
    property alias bat: bat
    property alias shaker: shaker
    objectName: "bowl"
    width: 250; height: 250

    Picture {
        anchors.centerIn: parent
        width: 250; height: 250
        source: bowl.dealerArt + "bowl-plate.svg"
    }
    Item {
        id: faces
        objectName: "bowl_faces"
        anchors.fill: parent
        // Out of sight under the lid, thrown afresh each time it lifts.
        visible: bat.isOpen
        BowlFace { id: face1; x: 92; y: 50; coin: bowl.casino.casinoMode === 0 }
        BowlFace { id: face2; x: 52; y: 124; coin: bowl.casino.casinoMode === 0 }
        BowlFace { id: face3; x: 128; y: 128; coin: bowl.casino.casinoMode === 0 }
        BowlFace { id: face4; x: 150; y: 80; coin: true }
        ControlUIXocDiaAndBauCua {
            targetBanChoi: [bowl.xocDiaPots, bowl.bauCuaPots]
            xiNgaus: [face1, face2, face3, face4]
            valueRandom: Qt.point(10, 10)
            eulerRandom: Qt.vector3d(0, 0, 24)
        }
    }
    Item {
        id: lid
        objectName: "bowl_lid"
        width: 224; height: 160
        // The animator's "isOpen" lifts the lid and lowers it.
        property bool lifted: false
        // Lifted, it rests tilted beside the plate where no seat is, or rises out of the way of the seats.
        readonly property bool aside: bowl.casino.oldVersion
        x: lifted && aside ? -120 : 13
        y: lifted ? (aside ? -96 : -70) : 30
        rotation: lifted && aside ? -24 : 0
        scale: lifted && !aside ? 1.15 : 1
        opacity: lifted && !aside ? 0 : 1
        Behavior on x { NumberAnimation { duration: 420; easing.type: Easing.OutCubic } }
        Behavior on y { NumberAnimation { duration: 420; easing.type: Easing.OutCubic } }
        Behavior on rotation { NumberAnimation { duration: 420; easing.type: Easing.OutCubic } }
        Behavior on scale { NumberAnimation { duration: 420; easing.type: Easing.OutCubic } }
        Behavior on opacity { NumberAnimation { duration: 420 } }
        Picture {
            id: lidPicture
            anchors.fill: parent
            source: bowl.dealerArt + "bowl-lid.svg"
            SequentialAnimation on rotation {
                id: wobble
                running: false
                loops: 2
                NumberAnimation { to: -7; duration: 90 }
                NumberAnimation { to: 7; duration: 180 }
                NumberAnimation { to: 0; duration: 90 }
            }
        }
        Animator {
            id: lidAnimator
            onParametersChanged: lid.lifted = GetBool("isOpen")
        }
        Animator {
            id: shaker
            onPlayed: wobble.restart()
        }
    }
    // The state's countdown: the ring empties as the time runs out.
    Item {
        x: 196; y: -6
        width: 84; height: 84
        Rectangle {
            anchors.fill: parent
            anchors.margins: -4
            radius: width / 2
            visible: countdownText.visible
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.blackFace[0] }
                GradientStop { position: 1.0; color: Theme.blackFace[2] }
            }
            border.color: Theme.goldLeaf[1]
            border.width: 2.5
        }
        Picture {
            id: countdownRing
            objectName: "bowl_ring"
            anchors.fill: parent
            anchors.margins: 4
            source: "qrc:/qt/qml/Halvex/Table/art/turn-ring.svg"
            fillMethod: Picture.Radial
            fillOrigin: Picture.Top
            visible: false
        }
        Label {
            id: countdownText
            objectName: "bowl_countdown"
            anchors.fill: parent
            visible: false
            fontSize: 34
            bold: true
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
    BatDia {
        id: bat
        vis: [face1.picture, face2.picture, face3.picture, face4.picture]
        xocdiaVisSpite: [bowl.dealerArt + "coin-white.svg", bowl.dealerArt + "coin-red.svg"]
        baucuaVisSpite: [bowl.dealerArt + "pot-deer.svg", bowl.dealerArt + "pot-gourd.svg", bowl.dealerArt + "pot-rooster.svg",
                         bowl.dealerArt + "pot-fish.svg", bowl.dealerArt + "pot-crab.svg", bowl.dealerArt + "pot-shrimp.svg"]
        taixiuVisSprite: [bowl.dealerArt + "die-1.svg", bowl.dealerArt + "die-2.svg", bowl.dealerArt + "die-3.svg",
                          bowl.dealerArt + "die-4.svg", bowl.dealerArt + "die-5.svg", bowl.dealerArt + "die-6.svg"]
        txtCoolDown: countdownText
        imgCoolDown: countdownRing
        batAnim: lidAnimator
        canvasBat: bowl
        onShaken: wobble.restart()
    }
}
