#include "AppUtils.h"

#include "Component.h"
#include "Engine.h"
#include "HttpTransport.h"
#include "Links.h"
#include "Ping.h"

#include <QLoggingCategory>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcAppUtils)

namespace {
/// A ping that does not answer within this many frames counts as failed.
constexpr int pingFrames = 100;
}  // namespace

bool AppUtils::OpenLink(const QString& link)
{
    if (link.isEmpty())
        return false;
    // Links refuses, and logs, every scheme but web pages and phone numbers.
    return Links::open(QUrl(link, QUrl::StrictMode));
}

Routine AppUtils::IPing(QString ipHost, quint16 port, PingAction action)
{
    const Lifetime probe;  // the ping ends with this routine
    std::optional<Completion<PingResult>> ping;
    if (Ping* pinger = services().ping)
        ping = pinger->ping(probe, ipHost, port);
    else
        qCWarning(lcAppUtils) << "no ping is wired; the check will report no answer";
    int remaining = pingFrames;
    bool stopped = false;
    for (;;) {
        if ((ping && ping->isReady()) || stopped) {
            // Once the -1 is out, a late answer is not reported.
            if (action && remaining > 0) {
                const PingResult& result = ping->value();
                action(result.ok ? qRound(result.roundTrip.count() * 1000) : -1);
            }
            co_return;
        }
        if (remaining > 0 && --remaining == 0) {
            stopped = true;
            if (action)
                action(-1);
        }
        co_await nextFrame();
    }
}

void AppUtils::CheckStatusInternet(Component* behaviour, double min, double max, const QString& ipHost, quint16 port,
                                   PingAction callbackTrue, PingAction callbackFail)
{
    if (!behaviour || !behaviour->hasEngine())
        return;
    auto report = [min, max, callbackTrue = std::move(callbackTrue), callbackFail = std::move(callbackFail)](int time) {
        const PingAction& callback = time > min && time < max ? callbackTrue : callbackFail;
        if (callback)
            callback(time);
    };
    behaviour->engine().scheduler().start(behaviour->activeLife(), IPing(ipHost, port, std::move(report)));
}

Routine AppUtils::CheckInternet(Action action)
{
    HttpTransport* http = services().http;
    const QUrl page = services().reachabilityUrl;
    if (!http || page.isEmpty()) {
        qCWarning(lcAppUtils) << "no reachability page is wired; the network check never answers";
        co_return;
    }
    const Lifetime fetch;  // the request ends with this routine
    const HttpReply reply = co_await http->get(fetch, page);
    if (reply.ok() && action)
        action();
}
