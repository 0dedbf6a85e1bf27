/*
 * Brings the shell up and down with the main scene and does its small jobs: popups made on demand,
 * invite switches, screen locking, calls and links. awake() resets state that outlives the scene
 * and subscribes to replies; started() picks the toast and takes up a configuration that came
 * early; destroying() ends the HTTP listeners and the screen's wake hold. Outside objects come
 * from one static set of services, so the device and the scene manager are checked before each
 * use.
 */
#include "ZODIR.h"

#include "AppUtils.h"
#include "AvatarView.h"
#include "Device.h"
#include "Engine.h"
#include "GameBase.h"
#include "PopupManager.h"
#include "SettingsStore.h"
#include "UIManager.h"
#include "scenes/SceneManager.h"
#include "widgets/Button.h"
#include "widgets/Markup.h"

#include <QRegularExpression>

Q_LOGGING_CATEGORY(lcShell, "halvex.shell")

namespace {
ZODIR::Services& wired()
{
    // Built at the first call, its pointers null until setServices() runs.
    static ZODIR::Services services;
    return services;
}
}  // namespace

void ZODIR::setServices(const Services& services) { wired() = services; }

const ZODIR::Services& ZODIR::services() { return wired(); }

// Creation and start

void ZODIR::awake()
{
    if (LoginGameOject)
        LoginGameOject->setVisible(false);
    if (Device* device = services().device)
        device->keepScreenAwake(true);
    // The lists are static and can still hold panels of the previous main scene; the back stack
    // must start empty.
    listNavigation.clear();
    listPopup.clear();
    listMenu.clear();
    listToast.clear();
    me = std::make_shared<UserData>();
    currentMoney = GameBase::MONEY_CASH;
    // A main scene loads alone, replacing every other: no table's load runs on, nor its match.
    isLoadingScence = false;
    isGameStarted = false;
    subscribe();
    subscribeRooms();
    if (auto* hotline = qobject_cast<Button*>(hotlineButton.data()))
        whileAlive(hotline->clicked, [this] { SupportCall(); });
    // The names are escaped so that markup characters in them show as text.
    if (gameLabel)
        gameLabel->setMarkup(QStringLiteral("<color=#FFC800>") + Markup::escape(GameBase::preGameName)
                             + QStringLiteral("</color> ") + Markup::escape(GameBase::sufGameName));
}

void ZODIR::started()
{
    // Every toast of the scene exists by now; the scene's own, or the live one.
    Toast = popupToast ? popupToast.data() : UIToast::instance();
    ShowInviteCheck();
    SetUpPushMessaging();
    FixedCanvasOrder(popupCanvas, Seconds(0));
    UIToast::ShowLoading(QString(), 0);
    // The flag is cleared as it is read, so a configuration that ended before this shell existed
    // is taken up once.
    if (std::exchange(configurationWaiting, false))
        CallbackHostRealtime();
}

void ZODIR::destroying()
{
    m_httpListeners.end();
    letGoOfTableAhead();
    if (Device* device = services().device)
        device->keepScreenAwake(false);
}

// Small services

void ZODIR::LoginPopup()
{
    if (!popupLoginMain && accountScreen)
        accountScreen->make();
    // A visible window still moving is left alone; one that is invisible is shown again whatever
    // its state says.
    if (popupLoginMain && (popupLoginMain->state() == UIAnimation::State::IsHide || !popupLoginMain->isVisible()))
        popupLoginMain->Show();
}

UIPopupTabs* ZODIR::historyTabs()
{
    if (!popupHistory && historyScreen)
        historyScreen->make();
    return popupHistory;
}

PlayersInRoomPanel* ZODIR::playersInRoom()
{
    ZODIR* shell = instance();
    if (!shell)
        return nullptr;
    // The panel names itself to the shell as it comes to life.
    if (!popUpPlayersInRoom && shell->playersScreen)
        shell->playersScreen->make();
    // Read again after make(), and still null if no panel has registered.
    return popUpPlayersInRoom;
}

void ZODIR::ControlStatusRaycastMainMenu(bool isClock)
{
    if (!mainMenuCanvas)
        return;
    // Opacity alone is not enough: a fully transparent Qt Quick item still takes input, so it is
    // disabled too.
    mainMenuCanvas->setOpacity(isClock ? 0 : 1);
    mainMenuCanvas->setEnabled(!isClock);
}

void ZODIR::lockScreen(bool locked)
{
    if (lockScreenCanvas)
        lockScreenCanvas->setVisible(locked);
}

void ZODIR::ShowInviteCheck()
{
    ZODIR* shell = instance();
    if (!shell)
        return;
    // Either switch may not exist yet: each popup is made when first opened.
    const bool on = settings().get(ShellSettings::showInvite) == 1;
    if (shell->inviteToggleInMesBox)
        shell->inviteToggleInMesBox->setIsOnWithoutNotify(on);
    if (shell->inviteToggleInSettings)
        shell->inviteToggleInSettings->setIsOnWithoutNotify(on);
}

void ZODIR::ToggleShowInvite()
{
    if (!inviteToggleInMesBox && !inviteToggleInSettings)
        return;
    // The switch the player just used is the one on the screen in front.
    const auto* messenger = Popups::PopupManager::instance()
                                ? Popups::PopupManager::instance()->GetPopupByName(Enums::Popup::Messenger)
                                : nullptr;
    const bool inMessage = messenger && messenger->Content && messenger->Content->isVisible();
    // The message box's switch counts if its popup is open or the settings switch is missing,
    // otherwise the settings one. With only one switch made, that one is chosen whatever is open,
    // so the pointer is never null here.
    const Toggle* used = (inMessage || !inviteToggleInSettings) && inviteToggleInMesBox ? inviteToggleInMesBox.data()
                                                                                          : inviteToggleInSettings.data();
    settings().set(ShellSettings::showInvite, used->isOn() ? 1 : 0);
    ShowInviteCheck();
}

void ZODIR::FixedCanvasOrder(QQuickItem* item, Seconds delay)
{
    if (item)
        start(refreshCanvasOrder(item, delay));
}

// The delay runs before hiding and again before showing: with 1 s, a visible item goes at 1 s and
// returns at 2 s. An item already hidden is only shown, after one delay. It can be destroyed
// during a wait, hence the weak pointer and the check after each.
Routine ZODIR::refreshCanvasOrder(QPointer<QQuickItem> item, Seconds delay)
{
    if (item && item->isVisible()) {
        co_await wait(delay);
        if (item)
            item->setVisible(false);
    }
    if (item && !item->isVisible()) {
        co_await wait(delay);
        if (item)
            item->setVisible(true);
    }
}

void ZODIR::ToggleAutoLogin() { settings().set(ShellSettings::autoLogin, 1); }

void ZODIR::SupportCall()
{
    // The hotline is shown grouped ("1900 6868"); the dialler takes its digits.
    QString number = GameBase::hotline;
    // A plus sign stays: "(+1) 900-68.68" becomes "+19006868".
    number.remove(QRegularExpression(QStringLiteral("[\\s.\\-()]")));
    UIManager::Call(number);
}

void ZODIR::SupportFacebookPage() { UIManager::OpenURL(GameBase::fbFanpage); }

void ZODIR::SupportWebsite() { UIManager::OpenURL(GameBase::website); }

void ZODIR::UpdateApp() { OpenLink(GameBase::downloadURL); }

void ZODIR::CallMobilePhonne(const QString& number) { UIManager::Call(number); }

void ZODIR::CloseWindow(QQuickItem* item)
{
    if (item)
        item->setVisible(false);
}

void ZODIR::CheckEmptyURl(QQuickItem* item, const QString& url)
{
    if (item)
        item->setVisible(!url.isEmpty());
}

// The name is empty without a scene manager.
QString ZODIR::GetActiveScene() const
{
    const SceneManager* scenes = services().scenes;
    return scenes ? scenes->activeScene().name() : QString();
}

void ZODIR::ShowButtonChatInGame(bool show)
{
    qCDebug(lcShell) << "no in-game chat button to" << (show ? "show" : "hide");
}

void ZODIR::OpenLink(const QString& url)
{
    if (!AppUtils::OpenLink(url))
        qCWarning(lcShell) << "the link is not one the app opens";
}

