pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Halvex.Engine
import Halvex.Ui

// A surface of the look: a shadow under it, a gold-leaf edge, a face of one
// of the theme's gradients, a hairline inside the edge and an optional gloss.
Item {
    id: plate
    readonly property real shadowReach: shadowDepth * 4
    // What the plate carries lies over its art, outside the art's texture: a
    // texture drawn once kept a label's first text and at times never showed the next.
    default property alias content: body.data
    property list<color> face: Theme.panel
    property real radius: Theme.windowRadius
    property real edge: Theme.windowStroke
    property int shadowDepth: 4
    property bool gloss: false
    property real glossOpacity: 1
    property bool hairline: true
    property color hairlineColor: Theme.ornament
    /// Drawn from an image of its own; a plate inside an image drawn once (a table's still
    /// parts) needs none.
    property bool layered: true
    /// Keeps its art made between its images, shown or hidden: for a small plate that
    /// changes size or comes and goes in play (a word floating over a seat, a seat's last
    /// action), whose art would otherwise be made again for every image.
    property bool keepsArt: false

    // Drawn once into an image of its size and the shadow round it, and that
    // image copied each frame: a path with a gradient costs a software frame
    // far more than a copy. The image is taken again when the plate's look or
    // size changes, and painted again only where something over it moves.
    Item {
        id: shadowed
        x: -plate.shadowReach; y: -plate.shadowReach
        width: plate.width + 2 * plate.shadowReach
        height: plate.height + 2 * plate.shadowReach + plate.shadowDepth * 1.5

        // Made for each image and let go once the image stands in, and with it
        // what the scene graph keeps of a drawn item: the rounded rectangles'
        // corner rasters alone come to 4 MiB for a round plate 400 px across.
        // A small plate that keeps its art holds a few KiB of them.
        Repeater {
            model: !plate.layered || plate.keepsArt || image.visible && (!image.drawn || image.taking) ? 1 : 0
            Item {
                objectName: "plateArt"
                x: plate.shadowReach; y: plate.shadowReach
                width: plate.width; height: plate.height
                // Soft shadow: widening translucent layers, lower than the plate.
                Repeater {
                    model: plate.shadowDepth
                    Rectangle {
                        required property int index
                        readonly property real spread: (index + 1) * 4
                        x: -spread; y: -spread + plate.shadowDepth * 1.5
                        width: plate.width + spread * 2; height: plate.height + spread * 2
                        radius: plate.radius + spread
                        color: "#000000"
                        opacity: 0.12
                    }
                }

                Shape {
                    anchors.fill: parent
                    ShapePath {
                        strokeWidth: 0
                        strokeColor: "transparent"
                        fillGradient: LinearGradient {
                            x1: 0; y1: 0; x2: plate.width; y2: plate.height
                            GradientStop { position: 0.0; color: Theme.goldLeaf[0] }
                            GradientStop { position: 0.25; color: Theme.goldLeaf[1] }
                            GradientStop { position: 0.5; color: Theme.goldLeaf[2] }
                            GradientStop { position: 0.75; color: Theme.goldLeaf[3] }
                            GradientStop { position: 1.0; color: Theme.goldLeaf[4] }
                        }
                        PathSvg { path: PlateOutline.roundedRect(plate.width, plate.height, plate.radius) }
                    }
                }

                Rectangle {
                    id: faceArea
                    anchors.fill: parent
                    anchors.margins: plate.edge
                    radius: Math.max(0, plate.radius - plate.edge)
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: plate.face[0] }
                        GradientStop { position: plate.face.length > 2 ? 0.5 : 1.0; color: plate.face[1] }
                        GradientStop { position: 1.0; color: plate.face[plate.face.length - 1] }
                    }
                }

                Rectangle {
                    visible: plate.gloss
                    x: faceArea.x + 2; y: faceArea.y + 2
                    width: faceArea.width - 4; height: faceArea.height * 0.46
                    radius: Math.max(0, faceArea.radius - 2)
                    opacity: plate.glossOpacity
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: "#42FFFFFF" }
                        GradientStop { position: 1.0; color: "#00FFFFFF" }
                    }
                }

                Rectangle {
                    visible: plate.hairline
                    anchors.fill: faceArea
                    anchors.margins: Math.max(3, plate.edge + 1)
                    radius: Math.max(0, faceArea.radius - anchors.margins)
                    color: "transparent"
                    border.color: plate.hairlineColor
                    border.width: 1
                    opacity: 0.4
                }
            }
        }
    }
    StillLayer {
        id: image
        source: plate.layered ? shadowed : null
        holdsLast: true
        smooth: true
    }
    onFaceChanged: image.redraw()
    onRadiusChanged: image.redraw()
    onEdgeChanged: image.redraw()
    onGlossChanged: image.redraw()
    onGlossOpacityChanged: image.redraw()
    onHairlineChanged: image.redraw()
    onHairlineColorChanged: image.redraw()

    Item {
        id: body
        anchors.fill: parent
    }
}
