#include "App.h"

#include "BackKey.h"
#include "CredentialStore.h"
#include "HttpRequest.h"
#include "ImageSheet.h"
#include "LobbyShell.h"
#include "OldWarpChannel.h"
#include "ShellPorts.h"
#include "UIManager.h"
#include "UiServices.h"
#include "ZODIR.h"
#include "desktop/DesktopPushMessaging.h"
#include "desktop/DesktopSocialLogin.h"


void App::wireShell()
{
    UIManager::setServices({.settings = m_settings.get(),
                            .panels = m_shellPorts.get(),
                            .invites = m_shellPorts.get(),
                            .channel = m_channel.get()});
    ZODIR::setServices({.settings = m_settings.get(),
                        .credentials = m_credentials.get(),
                        .lastLogin = m_lastLogin.get(),
                        .device = m_device.get(),
                        .scenes = m_scenes.get(),
                        .wallet = &m_wallet,
                        .push = m_push.get(),
                        .social = m_social.get()});
    HttpRequest::Services web = HttpRequest::services();
    web.scenes = m_scenes.get();
    web.shell = m_shellPorts.get();
    HttpRequest::setServices(std::move(web));
    LobbyShell::instance = m_shellPorts.get();
    UiServices::set({.navigation = m_shellPorts.get(),
                     .mainMenu = m_shellPorts.get(),
                     .sprites = m_sprites.get(),
                     .scenes = m_scenes.get()});
    m_device->watchBackKey(m_window.get());
    BackKey::listen(*m_device, m_engine->life());
}

void App::unwireShell()
{
    m_device->watchBackKey(nullptr);
    UiServices::set({});
    LobbyShell::instance = nullptr;
    ZODIR::setServices({});
}
