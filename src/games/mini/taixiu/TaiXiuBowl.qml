pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Halvex.Engine
import Halvex.Ui
import Halvex.Games

// The bowl of mini Tài Xỉu on its plate: the three dice once the match has
// thrown them, the lid over them while bets are open, the countdown ring,
// and in squeeze mode the cover that the finger drags off the dice.
Item {
    id: view
    required property MiniTaiXiu game
    required property BatDiaTaiXiu bowl
    required property EffectManagerTaiXiu effects
    readonly property string dealerArt: "qrc:/qt/qml/Halvex/Table/dealer/art/"
    objectName: "batdia"
    width: 280; height: 280

    // The ring of the drum turns while bets are open and slows once they close.
    Picture {
        anchors.centerIn: parent
        width: 300; height: 300
        source: "qrc:/qt/qml/Halvex/Ui/art/drum.svg"
        opacity: view.effects.iconCancua ? 0.5 : 0.25
        RotationAnimation on rotation {
            from: 0; to: 360
            loops: Animation.Infinite
            duration: 1000 * view.effects.turnDuration * 6
            running: view.visible && (view.effects.effectBefore || view.effects.effectAfter)
        }
    }
    Picture {
        anchors.fill: parent
        source: view.dealerArt + "bowl-plate.svg"
    }
    // The reveal: the bowl shakes once, then the dice show.
    SequentialAnimation {
        id: reveal
        running: view.effects.revealing
        ScriptAction { script: view.revealEnded(false) }
        NumberAnimation { target: view; property: "rotation"; to: -6; duration: 90 }
        NumberAnimation { target: view; property: "rotation"; to: 6; duration: 180 }
        NumberAnimation { target: view; property: "rotation"; to: 0; duration: 90 }
        ScriptAction { script: view.revealEnded(true) }
    }
    function revealEnded(ended: bool) { revealEnd.visible = ended }
    // Turned on at the reveal's end, it tells the effects; off again for the next.
    ShowResultTaiXiu {
        id: revealEnd
        visible: false
    }
    Repeater {
        model: view.bowl.faces
        delegate: Picture {
            required property int modelData
            required property int index
            objectName: "taixiu_die_" + index
            readonly property var spots: [Qt.point(70, 110), Qt.point(150, 90), Qt.point(110, 165)]
            x: spots[index].x; y: spots[index].y
            width: 64; height: 64
            rotation: [-12, 10, 4][index]
            visible: view.effects.vi
            source: view.dealerArt + "die-" + modelData + ".svg"
        }
    }
    Picture {
        objectName: "taixiu_lid"
        x: 28; y: view.effects.vi ? -70 : 40
        width: 224; height: 160
        opacity: view.effects.vi ? 0 : 1
        source: view.dealerArt + "bowl-lid.svg"
        Behavior on y { NumberAnimation { duration: 500; easing.type: Easing.OutCubic } }
        Behavior on opacity { NumberAnimation { duration: 500 } }
    }

    // The countdown: the ring fills with the time left, the number beats on the last seconds.
    Item {
        objectName: "taixiu_countdown"
        x: -10; y: -10
        width: 84; height: 84
        visible: view.bowl.countdownShown
        Plate {
            anchors.fill: parent
            radius: width / 2
            face: Theme.blackFace
            edge: Theme.hairline
            shadowDepth: 2
            hairline: false
        }
        Shape {
            anchors.fill: parent
            ShapePath {
                strokeColor: Theme.turnRing
                strokeWidth: 7
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathAngleArc {
                    centerX: 42; centerY: 42
                    radiusX: 36; radiusY: 36
                    startAngle: -90
                    sweepAngle: 360 * view.bowl.ringFill
                }
            }
        }
        Label {
            id: count
            anchors.fill: parent
            text: view.bowl.countdownText
            fontFamily: Theme.textFont
            fontSize: Theme.headingSize
            bold: true
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
            SequentialAnimation on scale {
                id: beat
                running: false
                NumberAnimation { to: 1.3; duration: 120 }
                NumberAnimation { to: 1; duration: 260 }
            }
        }
        Connections {
            target: view.bowl
            function onCountDownBeat() { beat.restart() }
        }
    }

    // The squeeze's cover: dragged out of the bowl's reach, it shows the result.
    Item {
        id: cover
        objectName: "taixiu_cover"
        width: 230; height: 230
        property real homeX: (view.width - width) / 2
        property real homeY: (view.height - height) / 2
        x: homeX; y: homeY
        visible: view.game.coverShown
        onVisibleChanged: if (visible) { x = homeX; y = homeY; drag.home() }
        Plate {
            anchors.fill: parent
            radius: width / 2
            face: Theme.redFace
            edge: Theme.windowStroke
            shadowDepth: 5
            gloss: true
        }
        Picture {
            anchors.centerIn: parent
            width: 150; height: 150
            source: "qrc:/qt/qml/Halvex/Ui/art/drum.svg"
            opacity: 0.5
        }
        DragableObject {
            id: drag
            tranfromObj: cover
            reach: 0.6
        }
        // The screen under the window scrolls sideways: the cover keeps the finger it took.
        MouseArea {
            anchors.fill: parent
            preventStealing: true
            onPressed: (mouse) => drag.pressed(mapToItem(cover.parent, mouse.x, mouse.y))
            onPositionChanged: (mouse) => drag.dragged(mapToItem(cover.parent, mouse.x, mouse.y))
        }
    }
}
