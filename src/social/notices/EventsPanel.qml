pragma ComponentBehavior: Bound
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell
import Halvex.Social

// The events panel of the lobby's bar: the portal's event banners sliding
// over the banner of the category last chosen, then the notices, the events
// and the guide, side by side. A banner opens its page; an article opens in
// the notices popup on its tab; the current event has its own popup.
Canvas {
    id: root
    objectName: "popup_events"
    width: 1280
    height: 720
    sortingOrder: 115

    property alias window: frame.content
    property alias lists: lists
    property alias banners: banners
    /// The player asks for the current event.
    signal currentEvent()

    component CategoryColumn: Item {
        id: column
        property alias heading: headingLabel.text
        property alias list: rows
        property string name
        Label {
            id: headingLabel
            width: parent.width; height: 40
            fontFamily: Theme.displayFont
            fontSize: Theme.labelSize + 2
            bold: true
            color: Theme.goldText[1]
            horizontalAlignment: Text.AlignHCenter
        }
        Plate {
            id: well
            y: 46
            width: parent.width; height: parent.height - y
            face: Theme.well
            radius: Theme.fieldRadius
            edge: Theme.hairline
            shadowDepth: 0
            hairline: false
        }
        ScrollView {
            id: scroll
            objectName: column.name
            x: well.x + 6; width: well.width - 12
            y: well.y + 6; height: well.height - 12
            vertical: true
            clip: true
            content: VerticalGroup { id: group; width: scroll.width; spacing: 6 }
        }
        UIListView {
            id: rows
            scrollRect: scroll
            verticalContent: group
            autoFade: false
            detailView: Component { CategoryRow {} }
        }
    }

    ManagerMessageCategorys {
        id: lists
        listNotifi: notices.list
        listEvent: events.list
        listGuid: guide.list
        imageBanner: bannerPicture
        bannerLabel: bannerName
    }

    RoomWindow {
        id: frame
        windowName: "events_window"
        closeName: "events_close"
        title: "Sự kiện"
        // Clear of the mini games' button at the screen's bottom right.
        windowWidth: 1040
        windowHeight: 600

        readonly property real inner: windowWidth - 2 * Theme.windowPadding

        // The banner: the category's picture, drawn in the house's colours while it has none.
        Item {
            id: banner
            objectName: "events_banner"
            x: Theme.windowPadding; y: 96
            width: frame.inner; height: 130
            Plate {
                anchors.fill: parent
                face: Theme.redFace
                radius: Theme.fieldRadius
                edge: Theme.hairline
                shadowDepth: 1
                gloss: true
            }
            Picture {
                anchors.right: parent.right; anchors.rightMargin: 40
                anchors.verticalCenter: parent.verticalCenter
                width: 90; height: 90
                source: "qrc:/qt/qml/Halvex/Ui/art/drum.svg"
                color: Theme.goldLeaf[0]
                opacity: 0.7
            }
            Label {
                id: bannerName
                objectName: "events_banner_label"
                x: 40; width: parent.width - 200
                anchors.verticalCenter: parent.verticalCenter
                height: 60
                fontFamily: Theme.displayFont
                fontSize: Theme.headingSize
                minimumFontSize: 24
                fit: true
                bold: true
                color: Theme.goldText[1]
                outlineColor: "#5A2A06"
            }
            Picture {
                id: bannerPicture
                anchors.fill: parent
                visible: loaded
            }

            // The portal's banners, over the category's while there are any.
            Item {
                id: carousel
                objectName: "events_carousel"
                anchors.fill: parent
                visible: banners.count > 0
                clip: true
                Item {
                    id: strip
                    objectName: "banner_strip"
                    width: banners.count * (carousel.width + 12)
                    height: parent.height
                    Row {
                        spacing: 12
                        Repeater {
                            model: banners.count
                            delegate: Item {
                                id: slide
                                required property int index
                                objectName: "banner_" + index
                                width: carousel.width; height: carousel.height
                                Item {
                                    id: placeholder
                                    objectName: "banner_placeholder_" + slide.index
                                    anchors.fill: parent
                                    Plate {
                                        anchors.fill: parent
                                        face: Theme.redFace
                                        radius: Theme.fieldRadius
                                        edge: Theme.hairline
                                        shadowDepth: 0
                                        gloss: true
                                    }
                                    Picture {
                                        anchors.centerIn: parent
                                        width: 120; height: 120
                                        source: "qrc:/qt/qml/Halvex/Ui/art/drum.svg"
                                        color: Theme.goldLeaf[0]
                                        opacity: 0.5
                                    }
                                    Label {
                                        anchors.centerIn: parent
                                        width: parent.width - 80; height: 60
                                        text: "Sự kiện Halvex"
                                        fontFamily: Theme.displayFont
                                        fontSize: Theme.headingSize
                                        bold: true
                                        color: Theme.goldText[1]
                                        outlineColor: "#5A2A06"
                                        horizontalAlignment: Text.AlignHCenter
                                    }
                                }
                                Picture {
                                    id: art
                                    objectName: "banner_picture_" + slide.index
                                    anchors.fill: parent
                                    visible: loaded
                                }
                                ColliderIndexBanner {
                                    id: collider
                                    numberBanner: slide.index
                                    picture: art
                                    placeholder: placeholder
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    // The swipe is the banner's: the lobby's own swipe beneath the panel
                                    // would take the touch once it moved, and the banner never slid.
                                    preventStealing: true
                                    onPressed: (mouse) => collider.pointerDown(mapToItem(null, mouse.x, mouse.y).x)
                                    onReleased: (mouse) => collider.pointerUp(mapToItem(null, mouse.x, mouse.y).x)
                                    onClicked: collider.click()
                                }
                            }
                        }
                    }
                }
                // A dot a banner; the one in view is lit.
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom; anchors.bottomMargin: 10
                    spacing: 10
                    Repeater {
                        model: banners.count
                        delegate: Rectangle {
                            required property int index
                            objectName: "banner_dot_" + index
                            width: 14; height: 14; radius: 7
                            color: index === banners.numberIndex ? Theme.goldLeaf[0] : "#50000000"
                            border.color: Theme.goldLeaf[2]
                            border.width: 1
                        }
                    }
                }
            }
            // Beside the carousel, which shows only once it has banners.
            ManagerBannerEvent {
                id: banners
                rectContent: strip
                bannerWidth: carousel.width
                space: 12
                speedMove: 0.2
            }
        }
        // The event running now, in its own popup.
        ActionButton {
            id: current
            objectName: "events_current"
            kind: "jade"
            text: "Sự kiện đang diễn ra"
            x: Theme.windowPadding; y: banner.y + banner.height + 12
            width: 340; height: 56
            onTapped: root.currentEvent()
        }

        Row {
            x: Theme.windowPadding; y: current.y + current.height + 12
            spacing: 16
            readonly property real columnWidth: (frame.inner - 32) / 3
            readonly property real columnHeight: frame.windowHeight - y - Theme.windowPadding
            CategoryColumn {
                id: notices
                name: "events_notices"
                width: parent.columnWidth; height: parent.columnHeight
                heading: "Thông báo"
            }
            CategoryColumn {
                id: events
                name: "events_events"
                width: parent.columnWidth; height: parent.columnHeight
                heading: "Sự kiện"
            }
            CategoryColumn {
                id: guide
                name: "events_guide"
                width: parent.columnWidth; height: parent.columnHeight
                heading: "Hướng dẫn"
            }
        }
    }
}
