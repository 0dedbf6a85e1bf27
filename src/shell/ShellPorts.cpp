#include "ShellPorts.h"

#include "LoginView.h"
#include "RegisterView.h"
#include "ZODIR.h"

const Lifetime* ShellPorts::life() const
{
    const ZODIR* shell = ZODIR::instance();
    return shell ? &shell->life() : nullptr;
}

void ShellPorts::Get_Data(bool reload)
{
    // The lobby list is not part of this scene yet: there is nothing to clear or ask again.
    qCInfo(lcShell) << "no lobby list to refresh" << (reload ? "and reload" : "");
}

void ShellPorts::hideQuickPlay()
{
    if (LoginView* login = LoginView::instance())
        login->hideQuickPlay();
}

void ShellPorts::setLoginUserInfor(const ModelData<InforUser>& userInfor) { LoginView::userInfor = userInfor; }

void ShellPorts::setRegisterUserInfor(const ModelData<InforUser>& userInfor) { RegisterView::userInfor = userInfor; }

void ShellPorts::add(List list, const QString& name, QQuickItem* panel)
{
    auto* animator = qobject_cast<UIAnimation*>(panel);
    switch (list) {
    case List::Navigation: ZODIR::listNavigation.add(name, animator); break;
    case List::Menu: ZODIR::listMenu.add(name, animator); break;
    case List::Popup: ZODIR::listPopup.add(name, animator); break;
    case List::Toast: ZODIR::listToast.add(name, animator); break;
    }
}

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

void ShellPorts::hideLoadingLobby(bool delay)
{
    // The lobby list and its loading overlay come with the lobby screens.
    qCInfo(lcShell) << "loadingWrapperLobby is null" << (delay ? "(asked with a delay)" : "");
}

void ShellPorts::GoBack() { ZODIR::GoBack(); }

void ShellPorts::ControlStatusRaycastMainMenu(bool lock)
{
    if (ZODIR* shell = ZODIR::instance())
        shell->ControlStatusRaycastMainMenu(lock);
}
