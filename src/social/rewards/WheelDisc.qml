import QtQuick
import Halvex.Engine
import Halvex.Ui

// One wheel of the lucky wheel: its disc and the twelve slices' texts drawn
// once, upright, into one image, and the prizes' pictures over it, all turning
// whole as the wheel turns, so no frame of a spin paints a slice or a text
// again. The image is taken again when the server's slices change a text.
// Slice k sits where the pointer stands once the wheel rests in k's window,
// whichever way the wheel turns.
Item {
    id: wheel
    property int sign: 1
    property alias disc: art.source
    property real labelRadius: width / 2 - 60
    property real labelWidth: 96
    property int labelSize: 26
    property real pictureSize: 56
    property bool radial: false
    property alias face: face
    property alias info: info

    // What the slices say; a change takes the still image again.
    readonly property string said: t0.label.text + "\n" + t1.label.text + "\n" + t2.label.text + "\n" + t3.label.text + "\n"
        + t4.label.text + "\n" + t5.label.text + "\n" + t6.label.text + "\n" + t7.label.text + "\n" + t8.label.text + "\n"
        + t9.label.text + "\n" + t10.label.text + "\n" + t11.label.text
    onSaidChanged: still.redraw()

    Item {
        id: face
        anchors.fill: parent
        StillLayer {
            id: still
            objectName: "wheel_still"
            anchors.fill: parent
            source: drawn
            smooth: true
            // Its slices' texts are read on screen while the image stands in for them.
            readable: true
        }
        Item {
            id: drawn
            anchors.fill: parent
            Picture {
                id: art
                anchors.fill: parent
                // The art's slices stand centred on the twelve hours; each turns a quarter slice to meet its window.
                rotation: -wheel.sign * 7.5
            }
            Item {
                id: texts
                anchors.fill: parent
                WheelText { id: t0; index: 0; sign: wheel.sign; labelRadius: wheel.labelRadius; labelWidth: wheel.labelWidth; labelSize: wheel.labelSize; radial: wheel.radial }
                WheelText { id: t1; index: 1; sign: wheel.sign; labelRadius: wheel.labelRadius; labelWidth: wheel.labelWidth; labelSize: wheel.labelSize; radial: wheel.radial }
                WheelText { id: t2; index: 2; sign: wheel.sign; labelRadius: wheel.labelRadius; labelWidth: wheel.labelWidth; labelSize: wheel.labelSize; radial: wheel.radial }
                WheelText { id: t3; index: 3; sign: wheel.sign; labelRadius: wheel.labelRadius; labelWidth: wheel.labelWidth; labelSize: wheel.labelSize; radial: wheel.radial }
                WheelText { id: t4; index: 4; sign: wheel.sign; labelRadius: wheel.labelRadius; labelWidth: wheel.labelWidth; labelSize: wheel.labelSize; radial: wheel.radial }
                WheelText { id: t5; index: 5; sign: wheel.sign; labelRadius: wheel.labelRadius; labelWidth: wheel.labelWidth; labelSize: wheel.labelSize; radial: wheel.radial }
                WheelText { id: t6; index: 6; sign: wheel.sign; labelRadius: wheel.labelRadius; labelWidth: wheel.labelWidth; labelSize: wheel.labelSize; radial: wheel.radial }
                WheelText { id: t7; index: 7; sign: wheel.sign; labelRadius: wheel.labelRadius; labelWidth: wheel.labelWidth; labelSize: wheel.labelSize; radial: wheel.radial }
                WheelText { id: t8; index: 8; sign: wheel.sign; labelRadius: wheel.labelRadius; labelWidth: wheel.labelWidth; labelSize: wheel.labelSize; radial: wheel.radial }
                WheelText { id: t9; index: 9; sign: wheel.sign; labelRadius: wheel.labelRadius; labelWidth: wheel.labelWidth; labelSize: wheel.labelSize; radial: wheel.radial }
                WheelText { id: t10; index: 10; sign: wheel.sign; labelRadius: wheel.labelRadius; labelWidth: wheel.labelWidth; labelSize: wheel.labelSize; radial: wheel.radial }
                WheelText { id: t11; index: 11; sign: wheel.sign; labelRadius: wheel.labelRadius; labelWidth: wheel.labelWidth; labelSize: wheel.labelSize; radial: wheel.radial }
            }
        }
        WheelPrize { id: p0; index: 0; sign: wheel.sign; labelRadius: wheel.labelRadius; pictureSize: wheel.pictureSize }
        WheelPrize { id: p1; index: 1; sign: wheel.sign; labelRadius: wheel.labelRadius; pictureSize: wheel.pictureSize }
        WheelPrize { id: p2; index: 2; sign: wheel.sign; labelRadius: wheel.labelRadius; pictureSize: wheel.pictureSize }
        WheelPrize { id: p3; index: 3; sign: wheel.sign; labelRadius: wheel.labelRadius; pictureSize: wheel.pictureSize }
        WheelPrize { id: p4; index: 4; sign: wheel.sign; labelRadius: wheel.labelRadius; pictureSize: wheel.pictureSize }
        WheelPrize { id: p5; index: 5; sign: wheel.sign; labelRadius: wheel.labelRadius; pictureSize: wheel.pictureSize }
        WheelPrize { id: p6; index: 6; sign: wheel.sign; labelRadius: wheel.labelRadius; pictureSize: wheel.pictureSize }
        WheelPrize { id: p7; index: 7; sign: wheel.sign; labelRadius: wheel.labelRadius; pictureSize: wheel.pictureSize }
        WheelPrize { id: p8; index: 8; sign: wheel.sign; labelRadius: wheel.labelRadius; pictureSize: wheel.pictureSize }
        WheelPrize { id: p9; index: 9; sign: wheel.sign; labelRadius: wheel.labelRadius; pictureSize: wheel.pictureSize }
        WheelPrize { id: p10; index: 10; sign: wheel.sign; labelRadius: wheel.labelRadius; pictureSize: wheel.pictureSize }
        WheelPrize { id: p11; index: 11; sign: wheel.sign; labelRadius: wheel.labelRadius; pictureSize: wheel.pictureSize }
    }
    InforViewAllObjec {
        id: info
        labels: [t0.label, t1.label, t2.label, t3.label, t4.label, t5.label, t6.label, t7.label, t8.label, t9.label, t10.label, t11.label]
        images: [p0.picture, p1.picture, p2.picture, p3.picture, p4.picture, p5.picture, p6.picture, p7.picture, p8.picture, p9.picture, p10.picture, p11.picture]
    }
}
