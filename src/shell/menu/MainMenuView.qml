import QtQuick
import Halvex.Engine
import Halvex.Core
import Halvex.Ui
import Halvex.Shell

// The main menu's top bar: the player's avatar, name and balance, and the brand.
UIAnimation {
    id: menu
    objectName: "mainMenuCanvas"
    navigation: UIAnimation.Menu
    animationIn: UIAnimation.SlideIn
    startPos: UIAnimation.TopScreenEdge
    animationOut: UIAnimation.SlideOut
    endPos: UIAnimation.TopScreenEdge
    width: 1280
    height: 92

    required property Wallet wallet
    property alias meView: me
    property alias gameLabel: brand
    /// The unread count on the mail button.
    property alias mailBadge: mailBadge.countView
    /// The wheel tickets' count on the wheel button.
    property alias wheelCount: wheelCount
    /// The player asks to top up.
    signal topUp()
    /// The lucky wheel, as its button here opens it.
    function openWheel() { manager.OnBtnVQMMClicked() }
    /// The round buttons of the bar's right, smaller than elsewhere and close together so that nine fit beside the brand.
    readonly property int buttonSize: 56
    readonly property int buttonGap: 4

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.panel[0] }
            GradientStop { position: 1.0; color: Theme.panel[1] }
        }
    }
    // The gold edge under the bar.
    Rectangle {
        y: parent.height - 3
        width: parent.width; height: 3
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Theme.goldLeaf[2] }
            GradientStop { position: 0.5; color: Theme.goldLeaf[0] }
            GradientStop { position: 1.0; color: Theme.goldLeaf[2] }
        }
    }

    // The player; a tap opens his profile.
    Button {
        id: player
        objectName: "me_button"
        x: Theme.screenMargin; y: 6
        width: 240; height: 80
        pressScale: 0.97
        onTapped: me.ShowUserInfo()

        Rectangle {
            id: ring
            width: 78; height: 78
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.goldLeaf[0] }
                GradientStop { position: 0.5; color: Theme.goldLeaf[1] }
                GradientStop { position: 1.0; color: Theme.goldLeaf[2] }
            }
        }
        Picture {
            id: picture
            objectName: "me_avatar"
            anchors.centerIn: ring
            width: 70; height: 70
        }
        Label {
            id: name
            objectName: "me_name"
            x: ring.width + 12
            anchors.verticalCenter: ring.verticalCenter
            width: player.width - x; height: 40
            fontSize: Theme.labelSize
            bold: true
            fit: true
            minimumFontSize: Theme.minimumBodySize
        }
        AvatarView {
            id: me
            objectName: "meView"
            imageAvatar: picture
            displayName: name
            wallet: menu.wallet
        }
    }

    // The balance, and the jade plus beside it: either tap opens the top-up.
    Button {
        id: balance
        objectName: "balance_button"
        x: player.x + player.width + 12
        anchors.verticalCenter: parent.verticalCenter
        width: 240; height: 72
        pressScale: 0.98
        onTapped: menu.topUp()
        BalanceBadgeView {
            anchors.fill: parent
            wallet: menu.wallet
        }
    }
    Button {
        id: plus
        objectName: "topup_plus"
        x: balance.x + balance.width + 6
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.roundButton; height: Theme.roundButton
        pressScale: 0.92
        onTapped: menu.topUp()
        Plate {
            anchors.fill: parent
            face: Theme.jadeFace
            radius: width / 2
            edge: Theme.buttonStroke
            shadowDepth: 2
            gloss: true
            glossOpacity: 0.6
        }
        Rectangle {
            anchors.centerIn: parent
            width: 34; height: 7; radius: 3.5
            color: Theme.icon
        }
        Rectangle {
            anchors.centerIn: parent
            width: 7; height: 34; radius: 3.5
            color: Theme.icon
        }
    }

    // The round buttons of the bar's right: the voucher exchange, the lucky
    // wheel with its tickets, the weekly top, the gift codes, the notices, the
    // mailbox with its unread count, the terms of use and the settings.
    RoundButton {
        id: voucher
        objectName: "voucher_button"
        x: wheel.x - width - menu.buttonGap
        width: menu.buttonSize; height: menu.buttonSize
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/qt/qml/Halvex/Shell/art/icon-voucher.svg"
    }
    RoundButton {
        id: wheel
        objectName: "m_btnVQMM"
        x: topTuan.x - width - menu.buttonGap
        width: menu.buttonSize; height: menu.buttonSize
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/qt/qml/Halvex/Shell/art/icon-wheel.svg"
        Label {
            id: wheelCount
            objectName: "wheel_count"
            x: parent.width - width + 8; y: parent.height - height + 6
            width: 30; height: 26
            fontSize: 18
            minimumFontSize: 12
            fit: true
            bold: true
            color: Theme.brand
            outlineColor: "#32090A"
            horizontalAlignment: Text.AlignHCenter
        }
    }
    RoundButton {
        id: topTuan
        objectName: "toptuan_btn"
        x: gift.x - width - menu.buttonGap
        width: menu.buttonSize; height: menu.buttonSize
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/qt/qml/Halvex/Shell/art/icon-weekly.svg"
    }
    RoundButton {
        id: gift
        objectName: "m_btnGiftCode"
        x: bell.x - width - menu.buttonGap
        width: menu.buttonSize; height: menu.buttonSize
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/qt/qml/Halvex/Shell/art/icon-gift.svg"
    }
    RoundButton {
        id: bell
        objectName: "m_btnThongBao"
        x: mail.x - width - menu.buttonGap
        width: menu.buttonSize; height: menu.buttonSize
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/qt/qml/Halvex/Shell/art/icon-bell.svg"
    }
    RoundButton {
        id: mail
        objectName: "m_btnHopThu"
        x: terms.x - width - menu.buttonGap
        width: menu.buttonSize; height: menu.buttonSize
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/qt/qml/Halvex/Shell/art/icon-letter.svg"
        CountBadge {
            id: mailBadge
            name: "mail_badge"
            x: parent.width - width + 6; y: -6
        }
    }
    RoundButton {
        id: terms
        objectName: "terms_button"
        x: settings.x - width - menu.buttonGap
        width: menu.buttonSize; height: menu.buttonSize
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/qt/qml/Halvex/Shell/art/icon-terms.svg"
    }
    RoundButton {
        id: settings
        objectName: "settings_button"
        x: logout.x - width - menu.buttonGap
        width: menu.buttonSize; height: menu.buttonSize
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/qt/qml/Halvex/Shell/art/icon-gear.svg"
    }
    MainMenuManager {
        id: manager
        m_btnSettings: settings
        m_btnDieuKhoanSuDung: terms
        m_btnTopTuan: topTuan
        m_btnGiftCode: gift
        m_btnThongBao: bell
        m_btnHopThu: mail
        m_btnVQMM: wheel
        m_btnExchangeVoucher: voucher
    }

    // Back from the lobby screen: it asks whether to log out.
    RoundButton {
        id: logout
        objectName: "logout"
        x: parent.width - width - Theme.screenMargin
        width: menu.buttonSize; height: menu.buttonSize
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/qt/qml/Halvex/Shell/art/icon-logout.svg"
    }
    UIButton {
        button: logout
        isBackButton: true
        soundName: "click"
    }
    UndoEventElement { btnUndo: logout }

    Label {
        id: brand
        objectName: "game_label"
        x: 600; y: 10
        width: voucher.x - x - 8; height: 72
        fontFamily: Theme.displayFont
        // Its markup's colours leave it unfitted: its size fits the room beside the wheel's button.
        fontSize: 24
        fontWeight: 900
        color: Theme.text
        outlineColor: "#32090A"
        horizontalAlignment: Text.AlignHCenter
    }
}
