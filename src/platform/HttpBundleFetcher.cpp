/*
 * Awaits the transport's reply in a routine started for the caller's owner and passes on either
 * the body or an error text; a failure without a text of its own, such as status 304, reads "HTTP
 * 304".
 */
#include "HttpBundleFetcher.h"

#include "HttpTransport.h"
#include "Scheduler.h"

namespace {
Routine forward(Completion<HttpReply> reply, Completion<FetchReply> fetched)
{
    const HttpReply http = co_await reply;
    if (http.ok())
        fetched.set({http.body, {}});
    else
        fetched.set({{}, http.error.isEmpty() ? QStringLiteral("HTTP %1").arg(http.status) : http.error});
}
}  // namespace

Completion<FetchReply> HttpBundleFetcher::fetch(const Lifetime& owner, const QUrl& url, qint64 limit)
{
    Completion<FetchReply> fetched;
    m_scheduler.start(owner, forward(m_http.get(owner, url, HttpTransport::Secrecy::Public, limit), fetched));
    return fetched;
}
