#include "BuildWarpHelper.h"
#include "HttpRequest.h"
#include "Lifetime.h"
#include "PopupManager.h"
#include "PopupMessenger.h"
#include "Button1Text.h"
#include "Button2Text.h"
#include "TilteText.h"
#include "UIManager.h"
#include "WarpClient.h"
#include "widgets/Picture.h"
#include "ZODIR.h"
#include "scenes/SceneManager.h"

#include "MiniGameWindows.h"
#include "SlotScreen.h"
#include "UIToast.h"

#include <algorithm>
#include <array>

namespace {
using Popups::PopupManager;

bool anyMoving(const PanelMap& map)
{
    return std::any_of(map.entries().begin(), map.entries().end(),
                       [](const PanelMap::Entry& entry) { return ZODIR::panelMoving(entry.second); });
}

/// The message popup's content panel, when the popup has been made.
UIAnimation* messageContent()
{
    PopupManager* popups = PopupManager::instance();
    const BasePopup* messenger = popups ? popups->GetPopupByName(Enums::Popup::Messenger) : nullptr;
    return messenger ? messenger->Content.data() : nullptr;
}

/// The toast stands for a request on its way (a room list loading, a logout), its panel not hidden. A notice
/// told in the loading look ("Không thể rời bàn", "Đã Copy") holds nothing up: back still leaves the top screen.
bool loadingToastUp()
{
    const UIToast* toast = ZODIR::Toast;
    return toast && toast->waiting() && ZODIR::panelShown(toast->anim);
}

void show(UIAnimation* panel)
{
    if (panel)
        panel->Show();
}

void hide(UIAnimation* panel)
{
    if (panel)
        panel->Hide();
}
}  // namespace

void ZODIR::showScreen(UIAnimation* screen, bool back)
{
    const std::array<UIAnimation*, 4> screens{mainLobiesCanvas, mainRoomsCanvas, mainLeaderCanvas, inGameCanvas};
    for (UIAnimation* other : screens)
        if (other && other != screen && other->headedIn())
            other->Hide();
    if (back && screen)
        screen->ShowBack();
    else
        show(screen);
    if (screen != inGameCanvas)
        prepareTableFor(screen);
    // The bottom bar belongs to the lobby screen; a room list or a table covers its place.
    if (screen == mainLobiesCanvas && !std::exchange(m_soundAsked, true))
        start(readySoundWhenSettled());
    if (screen == mainLobiesCanvas)
        show(MenuBottomMain);
    else if (MenuBottomMain && MenuBottomMain->headedIn())
        MenuBottomMain->Hide();
}

void ZODIR::prepareTableFor(UIAnimation* screen)
{
    // The table made ahead belongs to the room list and the table it leads to; at the lobbies,
    // to the house's tiles, made as the roulette's, whose board is the most to make.
    if (screen == mainRoomsCanvas)
        prepareTable(currentLobby ? currentLobby->id : 0, screen);
    else if (screen == mainLobiesCanvas)
        prepareTable(qint32(LobbyId::ROULETTE), screen);
    else
        letGoOfTableAhead();
}

Routine ZODIR::readySoundWhenSettled()
{
    while (!screensSettled())
        co_await waitFrames(1);
    if (SceneManager* scenes = services().scenes)
        UIManager::MakeSoundReadyAhead(scenes->pace());
}

bool ZODIR::screensSettled() const
{
    const std::array<const UIAnimation*, 4> screens{mainLobiesCanvas, mainRoomsCanvas, mainLeaderCanvas, inGameCanvas};
    return !isLoadingScence
           && std::none_of(screens.begin(), screens.end(), [](const UIAnimation* screen) { return panelMoving(screen); });
}

void ZODIR::GoBack()
{
    if (listNavigation.isEmpty()) {
        GotoHome(true);
        return;
    }
    if (ZODIR* shell = instance())
        shell->goBack();
}

void ZODIR::goBack()
{
    // Every wait below is silent: the press is dropped, nothing is queued.
    if (loadingToastUp() || panelMoving(messageContent()))
        return;
    for (const PanelMap::Entry& entry : listPopup.entries()) {
        UIAnimation* popup = entry.second;
        if (!panelShown(popup))
            continue;
        if (!panelMoving(popup))
            popup->Hide();
        return;
    }
    if (anyMoving(listNavigation) || anyMoving(listMenu))
        return;
    // A floating mini game closes before any screen behind it.
    if (MiniGameWindows* games = MiniGameWindows::instance; games && games->closeFirstShown())
        return;
    if (mainLeaderCanvas && mainLeaderCanvas->state() == UIAnimation::State::IsShow) {
        backFromLeaderToLast();
        return;
    }
    if (panelShown(inGameCanvas)) {
        // A slot machine is left only between spins: the spin's money is still being shown.
        if (SlotScreen* slot = SlotScreen::instance; slot && slot->spinBusy()) {
            UIToast::ShowNotification(QStringLiteral("Vui lòng chờ lượt quay kết thúc"));
            return;
        }
        BuildWarpHelper::LeaveRoom({});
        return;
    }
    if (panelMoving(mainMenuCanvas))
        return;
    if (panelShown(mainRoomsCanvas)) {
        UnSubLobby({});
        return;
    }
    if (panelShown(mainLobiesCanvas)) {
        LogoutShow();
        return;
    }
    if (listNavigation.count() > 1) {
        hideTop(true);
        UIAnimation* below = listNavigation.last();
        listNavigation.removeLast();
        show(below);
        return;
    }
    askToQuit();
}

void ZODIR::hideTop(bool remove)
{
    hide(listNavigation.last());
    if (remove)
        listNavigation.removeLast();
}

void ZODIR::GotoHome(bool isShowLoginCanvas, Action callback)
{
    if (ZODIR* shell = instance())
        shell->gotoHome(isShowLoginCanvas, callback);
}

void ZODIR::gotoHome(bool isShowLoginCanvas, const Action& callback)
{
    letGoOfTableAhead();
    // Only what is shown or on its way in is hidden: a second call at home queues nothing.
    if (mainMenuCanvas && mainMenuCanvas->shownOrShowing())
        mainMenuCanvas->Hide();
    if (UIAnimation* top = listNavigation.last(); top && top != LoginCanvas && top->shownOrShowing())
        top->Hide();
    // The next login finds no mini game open and the menu closed.
    if (MiniGameWindows* games = MiniGameWindows::instance)
        games->reset();
    if (LoginCanvas && LoginCanvas->state() == UIAnimation::State::IsHide) {
        if (isShowLoginCanvas)
            LoginCanvas->Show();
        if (!settings().loggedOutFromLobby())
            Check_GetVersionConfigure();
    }
    hide(miniGameGroup);
    if (MenuBottomMain && MenuBottomMain->headedIn())
        MenuBottomMain->Hide();
    listNavigation.clear();
    currentLobbyId = LobbyId::NONE;
    currentLobby.reset();
    currentRoom.reset();
    if (WarpClient* client = WarpClient::wc)
        client->sessionId = 0;
    UIToast::Hide();
    if (callback)
        callback();
}

void ZODIR::GoToLobies()
{
    if (ZODIR* shell = instance())
        shell->goToLobies();
}

void ZODIR::goToLobies()
{
    hideTop(false);
    showScreen(mainLobiesCanvas);
    // A login screen still fading in is hidden too, once its fade settles.
    if (LoginCanvas && LoginCanvas->shownOrShowing())
        LoginCanvas->Hide();
    show(miniGameGroup);
    show(mainMenuCanvas);
    if (mainMenuCanvas)
        mainMenuCanvas->setPosition(mainMenuCanvas->position() - mainMenuCanvas->anchoredPosition());
}

void ZODIR::BackToLobies()
{
    if (ZODIR* shell = instance())
        shell->backToLobies();
}

void ZODIR::backToLobies()
{
    hideTop(true);
    showScreen(mainLobiesCanvas, true);
}

void ZODIR::GoToLeader()
{
    if (!mainLeaderCanvas && leaderScreen)
        leaderScreen->make();
    if (!mainLeaderCanvas)
        return;
    prepareTableFor(mainLeaderCanvas);
    hide(mainMenuCanvas);
    hideTop(false);
    show(mainLeaderCanvas);
}

void ZODIR::BackFromLeaderToLast()
{
    if (ZODIR* shell = instance())
        shell->backFromLeaderToLast();
}

void ZODIR::backFromLeaderToLast()
{
    hideTop(true);
    show(listNavigation.last());
    prepareTableFor(listNavigation.last());
    show(mainMenuCanvas);
}

void ZODIR::BackFromLeaveRoomToLast()
{
    if (ZODIR* shell = instance())
        shell->backFromLeaveRoomToLast();
}

void ZODIR::backFromLeaveRoomToLast()
{
    hideTop(true);
    UIAnimation* top = listNavigation.last();
    if (top && top == mainLobiesCanvas)
        currentLobby.reset();
    // A table left comes back to the screen under it, and to that one alone.
    showScreen(top && top != inGameCanvas ? top : mainLobiesCanvas.data(), true);
    show(mainMenuCanvas);
}

void ZODIR::ApplicationQuitShow() { askToQuit(); }

void ZODIR::askToQuit()
{
    using namespace Popups::MainMenu::Model;
    ShowMessage({.TitleText = QString::fromUtf8(TilteText::kThoatKhoiTroChoi),
                 .ContentText = QStringLiteral("Bạn có chắc chắn muốn thoát khỏi trò chơi hay không?"),
                 .Button1Text = QString::fromUtf8(Button1Text::kKhong),
                 .Button2Text = QString::fromUtf8(Button2Text::kThoat),
                 .Button2Action = [] { UIManager::ApplicationQuit(); }});
}

void ZODIR::ShowMessage(Popups::MainMenu::ViewModel::PopupViewModel message)
{
    using Popups::MainMenu::PopupMessenger;
    PopupManager* popups = PopupManager::instance();
    auto* messenger = popups ? static_cast<PopupMessenger*>(popups->GetPopupByName(Enums::Popup::Messenger)) : nullptr;
    if (!messenger) {
        qCWarning(lcShell) << "no message popup in the scene for:" << message.TitleText;
        return;
    }
    messenger->Setup(std::move(message));
    popups->Display(messenger);
}

void ZODIR::Check_GetVersionConfigure() { HttpRequest::Instance().GetVersionConfigureCaching(); }
