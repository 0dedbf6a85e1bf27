#include "HttpRequest.h"

#include "ConfigurationChannel.h"
#include "HttpCall.h"
#include "PopupManager.h"
#include "PopupMessenger.h"
#include "Scheduler.h"
#include "StartupShell.h"

namespace {
HttpRequest::Services& wired()
{
    static HttpRequest::Services services;
    return services;
}

// Before the remote configuration the base has no host, so every call fails to connect.
const QString initialBase = QStringLiteral("http://:8686/api/");
}  // namespace

void HttpRequest::setServices(Services services)
{
    if (services.deviceCheckPhrase.isEmpty())
        services.deviceCheckPhrase = practiceDeviceCheckPhrase;
    wired() = std::move(services);
}

const HttpRequest::Services& HttpRequest::services()
{
    return wired();
}

HttpRequest& HttpRequest::Instance()
{
    // Kept for the life of the process, as its replies are.
    static HttpRequest* instance = new HttpRequest();
    return *instance;
}

HttpRequest::HttpRequest()
{
    if (const Scheduler* scheduler = services().scheduler)
        timeDownload = scheduler->clock().realTime();
    SetAllVarialbe();
}

void HttpRequest::SetAllVarialbe()
{
    const ConfigurationChannel* channel = services().channel;
    const QString base = channel ? channel->httpRequest() : initialBase;
    url_initialize = base + QStringLiteral("initialize");
    url_forgot_password = base + QStringLiteral("auth/forgetpassword");
    url_register = base + QStringLiteral("auth/register");
    url_version_cfg = base + QStringLiteral("version_cfg");
    url_dealer_cfg = base + QStringLiteral("dealer_cfg");
    url_requestOTP = base + QStringLiteral("auth/otp");
    url_request_otp_to_change_password = base + QStringLiteral("auth/forgetpassword");
    url_recover_password = base + QStringLiteral("auth/recoverpassword");
    url_check_topup_card_status = base + QStringLiteral("topup_card_status");
    url_check_telco_available = base + QStringLiteral("available_telco");
    url_check_auth = base + QStringLiteral("auth/check_device");
    url_register_quick = base + QStringLiteral("auth/register/quick");
}

bool HttpRequest::startOnShell(const char* what, Routine routine)
{
    const StartupShell* shell = services().shell;
    const Lifetime* life = shell ? shell->life() : nullptr;
    Scheduler* scheduler = services().scheduler;
    if (!life || !scheduler) {
        qCWarning(lcWeb).noquote() << what << "needs the shell object to run on; there is none";
        return false;
    }
    scheduler->start(*life, std::move(routine));
    return true;
}

Routine HttpRequest::exchange(QString url, std::optional<FormFields> form, HttpTransport::Secrecy secrecy,
                              std::function<void(const HttpReply&)> handle)
{
    HttpReply reply;
    const QUrl address(url);
    if (HttpTransport* http = services().http) {
        const Lifetime request;  // the request ends with this routine
        const Completion<HttpReply> pending =
            form ? http->postForm(request, address, *form, secrecy) : http->get(request, address, secrecy);
        reply = co_await pending;
    } else {
        reply.error = QStringLiteral("no HTTP transport is wired");
    }
    if (HttpCall::failed(reply))
        qCWarning(lcWeb).noquote() << HttpCall::failure(reply, address);
    handle(reply);
}

void HttpRequest::showMessage(const QString& title, const QString& text, const QString& button, Action action)
{
    using namespace Popups;
    PopupManager* popups = PopupManager::instance();
    auto* popup = popups ? static_cast<MainMenu::PopupMessenger*>(popups->GetPopupByName(Enums::Popup::Messenger)) : nullptr;
    if (!popup) {
        qCWarning(lcWeb).noquote() << "no message popup to show:" << title;
        return;
    }
    popup->Setup({.TitleText = title, .ContentText = text, .Button1Text = button, .Button1Action = std::move(action)});
    popups->Display(popup);
}
