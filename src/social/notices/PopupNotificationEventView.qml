import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell
import Halvex.Social

// The notices popup: the gift codes, the notices, the events, the guide and
// the mailbox under their tabs. An article opens over its list; a mail opens in the message
// popup, a won card in the prize card.
Canvas {
    id: root
    objectName: "popup_notices"
    width: 1280
    height: 720
    // Its own order puts it under the registry's other popups, which its mails open.
    overrideSorting: true

    PopupNotificationEvent {
        root: root
        content: frame.content
        m_toggleGiftCode: giftTab
        m_btnGiftCodeSubmit: gifts.submitButton
        m_toggleThongBao: noticesTab
        m_toggleHopThu: mailboxTab
    }

    RoomWindow {
        id: frame
        windowName: "notices_window"
        closeName: "notices_close"
        title: "Thông báo"
        windowWidth: 1080
        windowHeight: 620

        readonly property real inner: windowWidth - 2 * Theme.windowPadding

        // Alive while the window shows: each showing asks for the mail list.
        ManagerPopupNotification_Event_Guid {
            id: manager
            tabNotices: noticesTab
            tabEvents: eventsTab
            tabGuide: guideTab
            tabMailbox: mailboxTab
            listNotification: notices.list
            listEvent: events.list
            listGuid: guide.list
            listMailbox: mails
            infoShowContentNoti: notices.detail
            infoShowContentEve: events.detail
            infoShowContentGuid: guide.detail
            mesItemView: mailClaim
        }
        MesItemView { id: mailClaim }

        Row {
            id: tabsRow
            x: Theme.windowPadding; y: 96
            spacing: 10
            ToggleGroup { id: tabGroup }
            TabToggle {
                id: giftTab
                objectName: "giftcode_tab"
                width: 190; height: 64
                group: tabGroup
                text: "Quà tặng"
            }
            TabToggle {
                id: noticesTab
                objectName: "notices_tab"
                width: 190; height: 64
                group: tabGroup
                isOn: true
                text: "Thông báo"
            }
            TabToggle {
                id: eventsTab
                objectName: "events_tab"
                width: 190; height: 64
                group: tabGroup
                text: "Sự kiện"
            }
            TabToggle {
                id: guideTab
                objectName: "guide_tab"
                width: 190; height: 64
                group: tabGroup
                text: "Hướng dẫn"
            }
            TabToggle {
                id: mailboxTab
                objectName: "mailbox_tab"
                width: 190; height: 64
                group: tabGroup
                text: "Hộp thư"
            }
        }

        Item {
            id: pages
            x: Theme.windowPadding; y: tabsRow.y + 64 + 14
            width: frame.inner; height: frame.windowHeight - y - Theme.windowPadding

            GiftCodePage {
                id: gifts
                anchors.fill: parent
                visible: giftTab.isOn
            }
            ArticlePage {
                id: notices
                name: "notices"
                anchors.fill: parent
                visible: noticesTab.isOn
                onNextTapped: manager.NextNotication()
                onBackTapped: manager.HideInforMessageCategoryNotifi()
            }
            ArticlePage {
                id: events
                name: "events"
                anchors.fill: parent
                visible: eventsTab.isOn
                onNextTapped: manager.NextEvent()
                onBackTapped: manager.HideInforMessageCategoryEvent()
            }
            ArticlePage {
                id: guide
                name: "guide"
                anchors.fill: parent
                visible: guideTab.isOn
                onNextTapped: manager.NextGuid()
                onBackTapped: manager.HideInforGuid()
            }

            Item {
                id: mailbox
                objectName: "mailbox_page"
                anchors.fill: parent
                visible: mailboxTab.isOn
                Plate {
                    id: mailWell
                    width: parent.width; height: parent.height - 84
                    face: Theme.well
                    radius: Theme.fieldRadius
                    edge: Theme.hairline
                    shadowDepth: 0
                    hairline: false
                }
                ScrollView {
                    id: mailScroll
                    objectName: "mailbox_list"
                    x: 8; width: parent.width - 16
                    y: 8; height: mailWell.height - 16
                    vertical: true
                    clip: true
                    content: VerticalGroup { id: mailColumn; width: mailScroll.width; spacing: 8 }
                }
                UIListView {
                    id: mails
                    scrollRect: mailScroll
                    verticalContent: mailColumn
                    autoFade: false
                    detailView: Component { MailRow {} }
                }
                // A mail to a player by his id.
                ActionButton {
                    objectName: "mail_compose"
                    kind: "gold"
                    text: "Viết thư"
                    x: parent.width - width; y: parent.height - height
                    width: 240; height: 72
                    onTapped: manager.compose()
                }
                Label {
                    objectName: "mailbox_empty"
                    anchors.centerIn: mailWell
                    height: 40
                    visible: manager.mailCount === 0
                    text: "Hộp thư trống"
                    fontSize: Theme.labelSize
                    color: Theme.muted
                }
            }
        }
    }
}
