#pragma once
#include "Lifetime.h"
#include "Routine.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

/// The bytes of one fetched file, or why there are none.
struct FetchReply {
    QByteArray data;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

/// Where bundles and their manifest come from: the HTTP transport in play, a
/// local folder in local mode and in tests. A fetch ends with its owner.
class BundleFetcher {
public:
    virtual ~BundleFetcher() = default;
    virtual Completion<FetchReply> fetch(const Lifetime& owner, const QUrl& url) = 0;
};
