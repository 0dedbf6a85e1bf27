/*
 * Passes calls from the rest of the game on to the shell and its screens. The instances are looked
 * up on every call, because they may not exist yet or any longer. A call that finds none is
 * dropped, sometimes with a log line, except that CallbackHostRealtime leaves a flag for later.
 * Calls that use only static state, such as the panel lists and the login data, need no instance.
 */
#include "ShellPorts.h"

#include "HomeController.h"
#include "LoginView.h"
#include "RegisterView.h"
#include "ZODIR.h"
#include "lobby/LobbyViewListView.h"

// Null while there is no shell, so callers have to check. The pointer leads into the shell and
// must not be kept beyond it.
const Lifetime* ShellPorts::life() const
{
    const ZODIR* shell = ZODIR::instance();
    return shell ? &shell->life() : nullptr;
}

void ShellPorts::Get_Data(bool reload)
{
    if (LobbyViewListView* lobbies = LobbyViewListView::Instance())
        lobbies->Get_Data(reload);
    else
        qCInfo(lcShell) << "no lobby screen to refresh before the main scene" << (reload ? "and reload" : "");
}

void ShellPorts::hideQuickPlay()
{
    if (HomeController* home = HomeController::instance())
        home->hideQuickPlayUnderReview();
}

// Kept in a static member, so the data can arrive before a login view exists.
void ShellPorts::setLoginUserInfor(const ModelData<InforUser>& userInfor) { LoginView::userInfor = userInfor; }

void ShellPorts::setRegisterUserInfor(const ModelData<InforUser>& userInfor) { RegisterView::userInfor = userInfor; }

void ShellPorts::add(List list, const QString& name, QQuickItem* panel)
{
    // A panel that is no UIAnimation is entered as null but still takes its name. The first entry
    // under a name stays, so adding the same name again changes nothing.
    auto* animator = qobject_cast<UIAnimation*>(panel);
    switch (list) {
    case List::Navigation: ZODIR::listNavigation.add(name, animator); break;
    case List::Menu: ZODIR::listMenu.add(name, animator); break;
    case List::Popup: ZODIR::listPopup.add(name, animator); break;
    case List::Toast: ZODIR::listToast.add(name, animator); break;
    }
}

// Without a shell the request is lost: a lock asked for too early is not applied once the shell
// appears.
void ShellPorts::setLocked(bool locked)
{
    if (ZODIR* shell = ZODIR::instance())
        shell->lockScreen(locked);
}

void ShellPorts::ToggleShowInvite()
{
    if (ZODIR* shell = ZODIR::instance())
        shell->ToggleShowInvite();
}

// What waits is a flag, not a count: several calls before the shell starts leave a single chain to
// take up.
void ShellPorts::CallbackHostRealtime()
{
    if (ZODIR* shell = ZODIR::instance())
        shell->CallbackHostRealtime();
    else
        // The loading scene is still up: the shell takes the chain up once it starts.
        ZODIR::configurationWaiting = true;
}

void ShellPorts::LoadingCanvas(bool shown)
{
    if (ZODIR* shell = ZODIR::instance())
        shell->showLoadingCanvas(shown);
}

void ShellPorts::UnLoadGameScene(bool goHome) { ZODIR::UnLoadGameScene(goHome); }

void ShellPorts::reloadMainScene() { ZODIR::reloadMainScene(); }

// Written to the settings rather than to the shell, so it works with no shell on screen.
void ShellPorts::holdAutoLogin() { ZODIR::settings().set(ShellSettings::autoLogin, 0); }

void ShellPorts::hideLoadingLobby(bool delay) { ZODIR::hideLoadingLobby(delay); }

void ShellPorts::GoBack() { ZODIR::GoBack(); }

void ShellPorts::ControlStatusRaycastMainMenu(bool lock)
{
    if (ZODIR* shell = ZODIR::instance())
        shell->ControlStatusRaycastMainMenu(lock);
}

bool ShellPorts::isLoginWindowShown() const
{
    const ZODIR* shell = ZODIR::instance();
    // With no shell the window counts as not shown; the test also guards the read of
    // popupLoginMain.
    return shell && ZODIR::panelShown(shell->popupLoginMain);
}

void ShellPorts::BackToLobies()
{
    // BackToLobies is static and could be called without a shell, so the check here is what keeps
    // it from running before the main scene.
    if (ZODIR::instance())
        ZODIR::BackToLobies();
    else
        qCInfo(lcShell) << "no lobby list to go back to before the main scene";
}

void ShellPorts::showPopopTopUp() { ZODIR::showPopopTopUp(); }

void ShellPorts::showEventBadget(const EventBannerBadget& badge) { ZODIR::showEventBadget(badge); }

void ShellPorts::SetGiftButton()
{
    // The gift button reads the rewards from the player's record when it is built; there is nothing to redraw.
    qCDebug(lcShell) << "the like and rate rewards changed";
}

void ShellPorts::HandleStatusIconAgent(bool shown)
{
    qCDebug(lcShell) << "the agency icon is" << (shown ? "shown" : "hidden") << "by the server";
    ZODIR::HandleStatusIconAgent(shown);
}

// The amount comes without a player id, so the caller must pass the own player's gold only.
// AvatarView::FillMoney, which reports to a wallet as well, compares the ids itself.
void ShellPorts::fillOwnMoney(qint64 gold)
{
    // The wallet outlives the scene: the balance beside the avatar shows it whenever it is on screen.
    if (Wallet* wallet = ZODIR::services().wallet)
        wallet->report(gold);
    else
        qCInfo(lcShell) << "no wallet wired for the player's balance";
}
