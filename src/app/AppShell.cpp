/*
 * Lends the app's services to the static holders through which the UI toolkit, the lobby shell and
 * the HTTP client reach them, and takes them back. The holders get raw pointers to objects that
 * App owns, so those objects must exist before wireShell runs. wireShell calls wireChat for
 * pictures and chat times, then connects the back key. unwireShell puts empty or null values into
 * holders filled by both.
 */
#include "App.h"

#include "AvatarView.h"
#include "BackKey.h"
#include "CredentialStore.h"
#include "HttpRequest.h"
#include "ImageHelper.h"
#include "ImageSheet.h"
#include "LobbyShell.h"
#include "ManagerBannerEvent.h"
#include "OldWarpChannel.h"
#include "PlayerChatView.h"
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
    // Starts from the services already set and changes two fields, so a clock put there earlier
    // stays in place.
    HttpRequest::Services web = HttpRequest::services();
    web.scenes = m_scenes.get();
    web.shell = m_shellPorts.get();
    HttpRequest::setServices(std::move(web));
    LobbyShell::instance = m_shellPorts.get();
    UiServices::set({.navigation = m_shellPorts.get(),
                     .mainMenu = m_shellPorts.get(),
                     .sprites = m_sprites.get(),
                     .scenes = m_scenes.get()});
    wireChat();
    m_device->watchBackKey(m_window.get());
    BackKey::listen(*m_device, m_engine->life());
}

void App::wireChat()
{
    // Players' social pictures come over the app's transport into files of their own folder.
    HttpTransport* http = m_http.get();
    // The lambda holds the bare transport pointer, so it may be called only while m_http lives.
    // Without launch options the picture base is an empty URL.
    ImageHelper::setServices({.fetch = [http](const Lifetime& owner, const QUrl& url) { return http->downloadPicture(owner, url); },
                              .folder = m_dataDir + QStringLiteral("/pictures"),
                              .socialPictureBase = m_options ? m_options->portal.socialPictureUrl : QUrl()});
    ManagerBannerEvent::cacheFolder = m_dataDir + QStringLiteral("/Sources/Banner");
    AvatarView::profilePicture = [](const QString& socialId, Picture* picture) {
        ImageHelper::GetFBProfilePicture(socialId, picture);
    };
    // Chat rows are dated by the app's clock, as the web log is.
    PlayerChatView::localNow = [] {
        // The clock is looked up at each call, so one wired later is still used. Until there is
        // one, the result is an invalid QDateTime.
        const std::function<QDateTime()>& now = HttpRequest::services().localNow;
        return now ? now() : QDateTime();
    };
}

void App::unwireShell()
{
    // App declares the window after the device, so the window is destroyed first; the watch ends
    // here, before that can happen.
    m_device->watchBackKey(nullptr);
    AvatarView::profilePicture = nullptr;
    PlayerChatView::localNow = nullptr;
    ImageHelper::setServices({});
    UiServices::set({});
    LobbyShell::instance = nullptr;
    ZODIR::setServices({});
}
