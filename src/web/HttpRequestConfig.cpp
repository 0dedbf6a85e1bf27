#include "Button1Text.h"
#include "CachingPlayerPrefs.h"
#include "ConfigurationChannel.h"
#include "ContentText.h"
#include "HttpCall.h"
#include "HttpRequest.h"
#include "Json.h"
#include "Scheduler.h"
#include "ShellState.h"
#include "TilteText.h"
#include "UIManager.h"

QString HttpRequest::configurationAddress() const
{
    switch (ShellState::typeConfigGame) {
    case TypeconfigGame::DEV:
    case TypeconfigGame::REAL:
        return ShellState::CONFIG_URL;
    case TypeconfigGame::LOCAL_OSKEL:
        return QString();
    case TypeconfigGame::OSKEL:
        if (UIManager* ui = UIManager::instance(); ui && ui->version)
            ui->version->setText(ui->version->text() + QStringLiteral("-DEV"));
        return QString();
    }
    return QStringLiteral("null");
}

Routine HttpRequest::GetServerConfig(Action finish)
{
    qCInfo(lcWeb) << "Getting server config...";
    const QString address = configurationAddress();
    qCInfo(lcWeb).noquote() << QStringLiteral("-------URL: ") + HttpCall::safeAddress(QUrl(address));

    HttpReply reply;
    const Lifetime request;  // the request ends with this routine
    if (HttpTransport* http = services().http) {
        const Completion<HttpReply> pending = http->get(request, QUrl(address));
        reply = co_await pending;
    }
    const bool failed = HttpCall::failed(reply);
    if (failed)
        qCWarning(lcWeb).noquote() << HttpCall::failure(reply, QUrl(address));

    // An error reply, and a body that is not a configuration, count as none, so a
    // broken host is retried a bounded number of times like an unreachable one
    // and its error page never passes for empty hosts.
    inforServerConfig = failed ? std::nullopt : Json::tryRead<InforServerConfig>(reply.body);
    if (!inforServerConfig) {
        if (!failed && !reply.body.isEmpty())
            qCWarning(lcWeb).noquote() << "ex: the configuration is not a JSON object," << reply.body.size() << "bytes";
        if (timewait < configurationRetries) {
            ++timewait;
            qCWarning(lcWeb) << "inforServerConfig is null";
            OnServerConfigRetrying.raise(!failed                   ? QStringLiteral("the configuration is unreadable")
                                         : reply.error.isEmpty() ? QStringLiteral("HTTP %1").arg(reply.status)
                                                                 : HttpTransport::withoutQueries(reply.error));
            co_await waitReal(doublingPause(firstConfigurationRetry, longestConfigurationRetry, timewait));
            if (ConfigurationChannel* channel = services().channel)
                channel->ConnectServer();
        } else {
            using namespace Popups::MainMenu::Model;
            showMessage(QString::fromUtf8(TilteText::kThongBao), QString::fromUtf8(ContentText::kNoInternetConnection1),
                        QString::fromUtf8(Button1Text::kDongY), [] { UIManager::ApplicationQuit(); });
        }
    } else {
        CachingPlayerPrefs::getInstance().Add(QStringLiteral("ConfigurationData"), QString::fromUtf8(reply.body));
        if (const Scheduler* scheduler = services().scheduler)
            qCInfo(lcWeb).noquote() << "============>>>Time download config: "
                                    << scheduler->clock().realTime() - timeDownload;
        ShellState::UrlEvent = inforServerConfig->event_tx_kpdt_url;
        ShellState::urlpm = inforServerConfig->p_url;
        ShellState::urlVideoAdsReward = inforServerConfig->videoad_unit_id;
        timewait = 0;
        // The event banners' list, once the configuration names where it is.
        if (ConfigurationChannel* channel = services().channel)
            channel->GetListEvent();
    }
    if (finish)
        finish();
}
