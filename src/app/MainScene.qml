import QtQuick
import QtQml
import Halvex.Engine
import Halvex.Core
import Halvex.Ui
import Halvex.Shell
import Halvex.Social
import Halvex.Games
import Halvex.App

// The main scene: the shell with its login screen, account window and name
// form, the main menu over the lobby screen, the message popup, the toast and
// the debug log; for testers, their tools on top.
Item {
    id: scene
    objectName: "1_scene_main"
    width: 1280
    height: 720

    // The testers' tools, made for testers alone: over the popups, under the
    // debug log that they open. First, so that their switch is there as the UI
    // manager comes to life; their canvas's order places them.
    Canvas {
        anchors.fill: parent
        sortingOrder: 125
        ScreenHolder {
            id: testerTools
            madeAtStart: TesterMode.tester
            screenSource: "qrc:/qt/qml/Halvex/App/TesterTools.qml"
        }
    }

    UIManager {
        objectName: "ui_manager"
        uiLogView: logView.item as UIAnimation
        uiLogViewScreen: logView
        debugModeToggle: testerTools.screen?.debugSwitch ?? null
    }

    // The lobby screen beneath the main menu, and its news strip in the band over the tiles.
    LobbyScreen {
        id: lobbies
        fadingWith: [headlines, jackpotTicker]
    }
    HeadlineStrip {
        id: headlines
        x: 24; y: lobbies.y + 12
        // Beside the jackpot ticker, which ends at the lobby's fund-board button at the band's right end.
        width: 320
        // Hidden with the lobby and fading with it, also while the lobby's still image fades in its
        // place (the lobby itself hidden then); its line draws from a texture of its own through the fade.
        visible: lobbies.visible || lobbies.state === UIAnimation.IsAnimation
        opacity: lobbies.opacity
    }
    JackpotTicker {
        id: jackpotTicker
        x: 356; y: lobbies.y + 12
        visible: lobbies.visible || lobbies.state === UIAnimation.IsAnimation
        opacity: hasFunds && !covered ? lobbies.opacity : 0
    }

    // The room list of the lobby entered, made with the first one, and the lobby's chat box with it.
    ScreenHolder {
        id: rooms
        screenSource: "qrc:/qt/qml/Halvex/Shell/rooms/RoomListScreen.qml"
        onMade: {
            const box = hallChat.screenNow()
            if (box) {
                box.parent = screen.chatSpot
                box.width = Qt.binding(() => box.parent ? box.parent.width : 0)
                box.height = Qt.binding(() => box.parent ? box.parent.height : 0)
            }
        }
    }

    // The frame over a loaded table: the game and the stake beside the table's back button.
    UIAnimation {
        id: inGame
        objectName: "inGameCanvas"
        navigation: UIAnimation.Navigation
        animationIn: UIAnimation.FadeIn
        animationOut: UIAnimation.FadeOut
        y: 92
        width: 1280
        height: 120
        visible: false

        Label {
            id: lobbyName
            objectName: "lobbyName"
            x: 112; y: 10
            width: 340; height: 44
            fontFamily: Theme.displayFont
            fontSize: 32
            minimumFontSize: 22
            fit: true
            bold: true
            color: Theme.goldText[1]
            outlineColor: "#5A2A06"
        }
        Label {
            id: roomBet
            objectName: "roomBetValue"
            x: 112; y: 54
            width: 420; height: 30
            fontSize: Theme.labelSize
            bold: true
            color: Theme.text
        }
    }

    // The lottery, which plays in this scene in place of a table, made when it first opens.
    ScreenHolder { id: lottery; screenSource: "qrc:/qt/qml/Halvex/Games/mini/lottery/LotteryPanelView.qml" }

    // The funds and the player's tickets, heard whether or not their board is made.
    ManagerJackpotSuperBig {
        id: funds
        shown: viewButtons.topFundOpen
        popupEffectGetTicket: fundBoard.screen?.ticketEffect ?? null; userTicket: fundBoard.screen?.marks ?? null
    }
    // The fund board that the lobby's button opens, made when first opened, and the super jackpot that its levels open.
    ScreenHolder {
        id: fundBoard
        screenSource: "qrc:/qt/qml/Halvex/Games/mini/jackpot/FundBoardView.qml"
        function close() { viewButtons.OpenPopupTopFund(); viewButtons.ICloseTopFunds() }
        onMade: {
            screen.closeAsked.connect(() => fundBoard.close())
            screen.levelChosen.connect((bet) => { fundBoard.close(); superJackpot.open(bet) })
        }
    }
    Binding { target: fundBoard.screen; property: "board"; value: funds; when: fundBoard.screen !== null }
    Binding { target: fundBoard.screen; property: "open"; value: viewButtons.topFundOpen; when: fundBoard.screen !== null }
    Binding { target: fundBoard.screen; property: "animated"; value: viewButtons.topFundAnimated; when: fundBoard.screen !== null }
    // Made when a level is first chosen.
    ScreenHolder {
        id: superJackpot
        screenSource: "qrc:/qt/qml/Halvex/Games/mini/jackpot/SuperJackpotView.qml"
        onMade: screen.levelChosen.connect((bet) => superJackpot.open(bet))
        function open(bet: int) {
            make()
            viewButtons.OpenGameminiSuperJackpot(bet)
            viewButtons.JoinRoomSuperJackpot(bet)
        }
    }
    Connections {
        target: lobbies
        function onFundBoardAsked() {
            fundBoard.make()
            viewButtons.OpenPopupTopFund()
            if (viewButtons.topFundOpen)
                viewButtons.OpenTopFund(100)
            else
                viewButtons.ICloseTopFunds()
        }
        function onVisibleChanged() { if (lobbies.visible) viewButtons.OnEnableTopFund() }
    }

    // Covers the lobby screens while a lobby is being entered.
    Item {
        id: lobbyLoading
        objectName: "loadingWrapperLobby"
        y: 92
        width: 1280
        height: 628
        visible: false
        MouseArea { anchors.fill: parent }
        Picture { anchors.centerIn: parent; width: 96; height: 96; source: "qrc:/qt/qml/Halvex/Ui/art/spinner.svg"; LoadingCircle { rotateSpeed: -400 } }
    }

    MainMenuView {
        id: menu
        wallet: shell.wallet
        onTopUp: viewButtons.OpenPopupInApp()
    }

    // The lobby's bottom bar, and the chat it opens over the lobby and the tables.
    MenuBottomMain {
        id: bottomBar
        onTopUp: viewButtons.OpenPopupInApp()
        onSafe: viewButtons.OpenWallet(safeWindow.screenNow()?.window ?? null)
        onFriends: friends.screenNow()?.popup.Show()
        onEvents: eventsPanel.screenNow()?.window.Show()
        onMissions: rewards.screenNow()?.show()
        onWheel: menu.openWheel()
        agencyButton.onTapped: viewButtons.OpenListAgent(agencyWindow.screenNow()?.window ?? null)
    }
    // The agencies that the bar's "Đại lý" opens, made when first opened.
    ScreenHolder {
        id: agencyWindow
        screenSource: "qrc:/qt/qml/Halvex/Payments/agency/AgencyWindow.qml"
        onMade: {
            const agencies = screen
            agencies.buttons = viewButtons
            agencies.byCountry.connect(() => {
                agencies.window.Hide()
                agencyCountry.screenNow()?.window.Show()
            })
        }
    }
    // The agencies by country, from the agency list, made when first asked for.
    ScreenHolder { id: agencyCountry; screenSource: "qrc:/qt/qml/Halvex/Payments/agency/AgencyCountryWindow.qml" }
    // The safe that the bar's "Két sắt" opens, made when first opened.
    ScreenHolder { id: safeWindow; screenSource: "qrc:/qt/qml/Halvex/Payments/safe/SafeWindow.qml" }
    // The unread mail on the menu's mail button and the running event on the bar's.
    PopupAllMes {
        allCountObj: menu.mailBadge
        eventMainCountObj: bottomBar.eventsBadge
    }
    // The windows of the social side: the friends, made when first opened, and the events.
    ScreenHolder { id: friends; screenSource: "qrc:/qt/qml/Halvex/Social/profile/PopupFriendsView.qml" }
    // The achievements, missions and login calendar that the bar's "Nhiệm vụ" opens, made when first opened.
    ScreenHolder { id: rewards; screenSource: "qrc:/qt/qml/Halvex/Social/rewards/PopupRewardsView.qml" }
    // The wheel tickets on the bar's wheel button and on the menu's.
    CountTicketLucky {
        inforCountTickets: bottomBar.wheelBadge
        voucherCounter: menu.wheelCount
    }
    // What the server tells of its events, kept while their windows are not made.
    EventNews {}
    // The events panel that the bar's "Sự kiện" opens, and the current event's popup, made when first shown.
    ScreenHolder {
        id: eventsPanel
        screenSource: "qrc:/qt/qml/Halvex/Social/notices/EventsPanel.qml"
        onMade: screen.currentEvent.connect(() => eventPopup.screenNow()?.popup.Open())
    }
    ScreenHolder { id: eventPopup; serves: "event_popup"; screenSource: "qrc:/qt/qml/Halvex/Social/events/PopupEventBannerView.qml" }
    // The profile's avatars, password and mail forms (the mail form the settings' feedback too), made when first opened.
    ScreenHolder { serves: "avatars"; screenSource: "qrc:/qt/qml/Halvex/Social/profile/PopupAvatarsView.qml" }
    ScreenHolder { serves: "password_form"; screenSource: "qrc:/qt/qml/Halvex/Social/profile/PopupUpdatePassView.qml" }
    ScreenHolder { serves: "mail_form"; screenSource: "qrc:/qt/qml/Halvex/Social/mail/PopupSendMesView.qml" }
    // The chat's lines and the light on its buttons, kept while its panel is closed or not made yet.
    ChatLines {}
    ChatOpener { button: bottomBar.chatButton; icon: bottomBar.chatIcon }
    // The ranking panel that the bar's ranking button opens, made when first opened.
    ScreenHolder { id: leader; screenSource: "qrc:/qt/qml/Halvex/Social/rankings/LeaderPanel.qml" }
    LeaderOpener { button: bottomBar.rankingButton; back: leader.screen?.backButton ?? null }
    // The chat panel, made when first opened.
    ScreenHolder { serves: "chat"; screenSource: "qrc:/qt/qml/Halvex/Social/chat/ChatPanel.qml" }

    // The card lobby's chat box: in the room list, and at the card table the player sits at.
    Binding { target: rooms.screen; property: "chatPanel"; value: hallChat.screen; when: rooms.screen !== null }
    Item {
        id: chatBoxHome
        visible: false
        ScreenHolder { id: hallChat; screenSource: "qrc:/qt/qml/Halvex/Social/chat/ChatBox.qml" }
    }

    LoginScreen {
        id: login
        // The first screen the player sees fades in with its art.
        artAhead: true
        onSocialLogin: shell.LoginWithFB()
    }

    AlphaCanvasGroupTween {
        id: welcomeFade
        running: false
        canvasGroup: login.welcome
        duration: 0.4
    }

    LoginView {
        registerView: nameForm.registerView
        quickPlayButton: login.quickPlayButton
        uiAnimation: login
        popupUserInfor: nameForm
    }

    LoginPopup { button: login.loginButton }

    HomeController { quickPlayBtn: login.quickPlayButton }

    GeneralManager {}

    LoginUserValidator { fadeIn: welcomeFade }

    // The account login window, made when first opened.
    ScreenHolder {
        id: account
        screenSource: "qrc:/qt/qml/Halvex/Shell/account/AccountPopup.qml"
        onMade: screen.forgotPassword.connect(() => recovery.screenNow()?.show())
    }

    // The forgotten password's steps, made when first asked for.
    ScreenHolder { id: recovery; screenSource: "qrc:/qt/qml/Halvex/Shell/account/PopupRecoverPasswordView.qml" }

    NameForm { id: nameForm }

    // The dealer tables' list of who is in the room, over the table, made when first opened.
    ScreenHolder { id: players; screenSource: "qrc:/qt/qml/Halvex/Social/PopUpPlayersInRoomView.qml" }

    // The history tabs that the tables open over themselves, made when first opened.
    ScreenHolder {
        id: history
        // Its window's canvas sorts among the holder's children only: the holder stands over the mini games.
        z: 119
        screenSource: "qrc:/qt/qml/Halvex/Social/history/PopupHistoryView.qml"
    }

    // The floating mini games over the lobby and the tables, under the popups.
    MiniGameCanvas { id: miniGames; lotteryPanel: lottery }

    // The registry's popups draw above the shell's own windows. Each is named by its document,
    // read as the popup is first made, as are the screens above named by theirs.
    Canvas {
        anchors.fill: parent
        sortingOrder: 120
        PopupManager {
            popups: [
                PopupObject {
                    name: 0 // Notification_Event
                    // Under the others: a mail opens in the message popup or the prize card over it.
                    sortingOrder: -1
                    popupSource: "qrc:/qt/qml/Halvex/Social/notices/PopupNotificationEventView.qml"
                },
                PopupObject {
                    name: 1 // Messenger
                    sortingOrder: 120
                    popupSource: "qrc:/qt/qml/Halvex/Ui/PopupMessengerView.qml"
                },
                PopupObject {
                    name: 2 // VQMM
                    sortingOrder: 110
                    popupSource: "qrc:/qt/qml/Halvex/Social/rewards/PopupVQMMView.qml"
                },
                PopupObject {
                    name: 4 // History
                    sortingOrder: 120
                    popupSource: "qrc:/qt/qml/Halvex/Social/history/PopupHistoryPopupView.qml"
                },
                PopupObject {
                    name: 7 // UserProfile
                    sortingOrder: 120
                    popupSource: "qrc:/qt/qml/Halvex/Shell/menu/PopupUserProfileView.qml"
                },
                PopupObject {
                    name: 8 // Settings
                    sortingOrder: 120
                    popupSource: "qrc:/qt/qml/Halvex/Shell/menu/PopupSettingsView.qml"
                },
                PopupObject {
                    name: 9 // IAP
                    sortingOrder: 120
                    popupSource: "qrc:/qt/qml/Halvex/Payments/topup/PopupIAPView.qml"
                },
                PopupObject {
                    name: 10 // TermOfUse
                    sortingOrder: 120
                    popupSource: "qrc:/qt/qml/Halvex/Shell/menu/PopupTermOfUseView.qml"
                },
                PopupObject {
                    name: 11 // ShowCardWin
                    sortingOrder: 120
                    popupSource: "qrc:/qt/qml/Halvex/Shell/menu/PopupShowCardWinView.qml"
                },
                PopupObject {
                    name: 12 // TaoBan
                    sortingOrder: 120
                    popupSource: "qrc:/qt/qml/Halvex/Shell/rooms/PopupTaoBanView.qml"
                },
                PopupObject {
                    name: 13 // VaoBan
                    sortingOrder: 120
                    popupSource: "qrc:/qt/qml/Halvex/Shell/rooms/PopupVaoBanView.qml"
                },
                PopupObject {
                    name: 14 // TopTuan
                    sortingOrder: 120
                    popupSource: "qrc:/qt/qml/Halvex/Social/rankings/PopupTopTuanView.qml"
                }
            ]
        }
    }

    UIToastView {}

    // The in-app page that an event's banner opens, over the popups.
    Canvas {
        anchors.fill: parent
        sortingOrder: 125
        ScreenHolder {
            serves: "event_page"
            screenSource: "qrc:/qt/qml/Halvex/Web/webpage/SampleWebViewView.qml"
            onMade: screen.title = "Sự kiện"
        }
    }

    ManagerUIViewButton {
        id: viewButtons
        statusSocket: socketStatus
        contentTopRanking: leader.screen ? [leader.screen.topPage, leader.screen.winnersPage] : []
        popupTopfund: fundBoard.screen
        btAgent: bottomBar.agencyButton
    }

    // The debug log over the screens and their popups; it is made and shown
    // only while the stored debug switch is on.
    Canvas {
        anchors.fill: parent
        sortingOrder: 130
        ScreenHolder {
            id: logView
            screenSource: "qrc:/qt/qml/Halvex/Ui/UILogViewPanel.qml"
        }
    }

    // Covers the screen while a lost connection is recovered.
    Canvas {
        id: reconnecting
        objectName: "LoadingCanvas"
        anchors.fill: parent
        sortingOrder: 140
        visible: false
        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
            opacity: Theme.scrimOpacity
        }
        MouseArea { anchors.fill: parent }
        Picture {
            id: spinner
            anchors.centerIn: parent
            width: 96; height: 96
            source: "qrc:/qt/qml/Halvex/Ui/art/spinner.svg"
            // Turns clockwise, only while the cover shows.
            LoadingCircle { rotateSpeed: -400 }
        }
        Label {
            id: reconnectingText
            anchors.horizontalCenter: parent.horizontalCenter
            y: spinner.y + spinner.height + 24
            text: "Đang kết nối lại..."
            fontSize: Theme.labelSize
            bold: true
        }
        // The connection's state, asked for by the button beside it.
        Label {
            id: socketStatus
            objectName: "reconnect_status"
            anchors.horizontalCenter: parent.horizontalCenter
            y: reconnectingText.y + reconnectingText.height + 12
            fontSize: Theme.bodySize
            color: Theme.muted
        }
        RoundButton {
            id: checkConnection
            objectName: "reconnect_check"
            anchors.horizontalCenter: parent.horizontalCenter
            y: socketStatus.y + socketStatus.height + 16
            source: "qrc:/qt/qml/Halvex/Shell/art/icon-refresh.svg"
            onTapped: viewButtons.CheckReconect()
        }
    }

    // Swallows every tap while a screen loads.
    Canvas {
        id: lock
        objectName: "lockScreenCanvas"
        anchors.fill: parent
        sortingOrder: 150
        visible: false
        MouseArea { anchors.fill: parent }
    }

    ZODIR {
        id: shell
        loginCanvas: login
        mainMenuCanvas: menu
        mainLobiesCanvas: lobbies
        roomsScreen: rooms
        mainRoomsCanvas: rooms.screen
        inGameCanvas: inGame
        mainLeaderCanvas: leader.screen
        leaderScreen: leader
        menuBottomMain: bottomBar
        roomListView: rooms.screen?.view ?? null
        lobbyViewInRooms: rooms.screen?.lobbyView ?? null
        roomListViewLoading: rooms.screen?.loading ?? null
        loadingWrapperLobby: lobbyLoading
        lobbyName: lobbyName
        roomBetValue: roomBet
        toggleGold: rooms.screen?.toggleGold ?? null
        accountScreen: account
        popupLoginMain: account.screen?.panel ?? null
        lockScreenCanvas: lock
        loadingCanvas: reconnecting
        hotlineButton: login.hotlineButton
        hotlineLabel: login.hotlineLabel
        textVersion: login.versionLabel
        gameLabel: menu.gameLabel
        meView: menu.meView
        underRevList: [login.quickPlayButton]
        historyScreen: history
        popupHistory: history.screen?.tabs ?? null
        playersScreen: players
        miniGameGroup: miniGames.group
        textEffextSource: "qrc:/qt/qml/Halvex/Table/FloatingText.qml"
    }
}
