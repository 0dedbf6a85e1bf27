import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell
import Halvex.Social

// The current event's popup: the picture the portal sends, and its page.
Canvas {
    id: root
    objectName: "popup_event"
    width: 1280
    height: 720
    sortingOrder: 116

    property alias popup: manager

    RoomWindow {
        id: frame
        windowName: "event_window"
        closeName: "event_close"
        title: "Sự kiện"
        windowWidth: 680
        windowHeight: 660

        DecodedPicture {
            id: picture
            objectName: "event_picture"
            x: (frame.windowWidth - width) / 2; y: 96
            width: 580; height: 450
        }
        ActionButton {
            objectName: "event_open"
            text: "Xem chi tiết"
            x: (frame.windowWidth - width) / 2; y: frame.windowHeight - height - 28
            width: 300; height: 72
            onTapped: manager.OpenFanFacebook()
        }
    }
    PopupEventBanner {
        id: manager
        uiAnimationContent: frame.content
        m_Image: picture
    }
}
