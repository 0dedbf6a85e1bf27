#pragma once
#include "BundleFetcher.h"

class HttpTransport;
class Scheduler;

/// Fetches bundles and their manifest over the app's HTTP transport, so they
/// pass the same TLS checks as every other request.
class HttpBundleFetcher : public BundleFetcher {
public:
    HttpBundleFetcher(HttpTransport& http, Scheduler& scheduler) : m_http(http), m_scheduler(scheduler) {}

    Completion<FetchReply> fetch(const Lifetime& owner, const QUrl& url, qint64 limit = manifestLimit) override;

private:
    HttpTransport& m_http;
    Scheduler& m_scheduler;
};
