#include "HandleMessageLog.h"

#include "Engine.h"
#include "HttpCall.h"
#include "HttpRequest.h"
#include "SceneManager.h"
#include "SettingsStore.h"
#include "ShellState.h"

#include <QLocale>

void HandleMessageLog::Send(const QString& method, const QString& mess)
{
    const auto& services = HttpRequest::services();
    const QString date = services.localNow ? QLocale().toString(services.localNow(), QLocale::ShortFormat) : QString();
    const auto& configuration = HttpRequest::inforServerConfig;
    if (!configuration || !configuration->useLog)
        return;
    const QString user = ShellState::me ? ShellState::me->username : QString();
    // Sent whatever becomes of the panel meanwhile; it ends only with the component.
    engine().scheduler().start(life(), ISendToServer(user, QString(), method, mess, date));
}

Routine HandleMessageLog::ISendToServer(QString user, QString id, QString method, QString mess, QString date)
{
    Q_UNUSED(id);
    const QUrl address(URL);
    const FormFields form{{QStringLiteral("use"), user},
                          {QStringLiteral("method"), method},
                          {QStringLiteral("mess"), mess},
                          {QStringLiteral("date"), date}};
    HttpReply reply;
    const Lifetime request;  // the post ends with this routine
    if (HttpTransport* http = HttpRequest::services().http) {
        const Completion<HttpReply> pending = http->postForm(request, address, form);
        reply = co_await pending;
    }
    if (HttpCall::failed(reply))
        qCWarning(lcWeb).noquote() << HttpCall::failure(reply, address);
    else
        qCWarning(lcWeb) << "Send Message complete";
}

void HandleMessageLog::ShowObj()
{
    if (animation)
        animation->Show();
}

void HandleMessageLog::BackSetting()
{
    const auto& services = HttpRequest::services();
    if (services.scenes)
        services.scenes->loadScene(0);
    if (services.settings)
        services.settings->setInt(QStringLiteral("SaveSetting"), 0);
}
