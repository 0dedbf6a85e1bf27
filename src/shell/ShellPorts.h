#pragma once
#include "BackNavigation.h"
#include "ConnectionShell.h"
#include "InviteToggles.h"
#include "LobbyShell.h"
#include "MainMenuInput.h"
#include "PanelLists.h"
#include "ScreenLock.h"
#include "StartupShell.h"

/// What the layers beneath the shell ask of it, answered by the live shell of
/// the main scene. It lives as long as the app; while no main scene is
/// loaded each request is logged and dropped, except that panels still go on
/// the shell's lists, which outlive the scene.
class ShellPorts : public StartupShell,
                   public PanelLists,
                   public ScreenLock,
                   public InviteToggles,
                   public ConnectionShell,
                   public BackNavigation,
                   public MainMenuInput,
                   public LobbyShell {
public:
    // StartupShell
    const Lifetime* life() const override;
    void Get_Data(bool reload) override;
    void hideQuickPlay() override;
    void setLoginUserInfor(const ModelData<InforUser>& userInfor) override;
    void setRegisterUserInfor(const ModelData<InforUser>& userInfor) override;

    // PanelLists
    void add(List list, const QString& name, QQuickItem* panel) override;

    // ScreenLock
    void setLocked(bool locked) override;

    // InviteToggles
    void ToggleShowInvite() override;

    // ConnectionShell
    void CallbackHostRealtime() override;
    void LoadingCanvas(bool shown) override;
    void UnLoadGameScene(bool goHome) override;
    void reloadMainScene() override;
    void holdAutoLogin() override;
    void hideLoadingLobby(bool delay) override;

    // BackNavigation
    void GoBack() override;

    // MainMenuInput
    void ControlStatusRaycastMainMenu(bool lock) override;

    // LobbyShell
    bool isLoginWindowShown() const override;
    void BackToLobies() override;
    void showPopopTopUp() override;
    void showEventBadget(const EventBannerBadget& badge) override;
    void SetGiftButton() override;
    void HandleStatusIconAgent(bool shown) override;
    void fillOwnMoney(qint64 gold) override;
};
