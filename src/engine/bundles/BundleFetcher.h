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
/// local folder in local mode and in tests. A fetch ends with its owner, and
/// fails without its bytes when the file is larger than its limit.
class BundleFetcher {
public:
    /// The most a manifest may hold.
    static constexpr qint64 manifestLimit = 4 * 1024 * 1024;
    /// What a bundle may hold beyond the size its manifest gives, and at most when it gives none.
    static constexpr qint64 bundleMargin = 64 * 1024;
    static constexpr qint64 unsizedBundleLimit = 256 * 1024 * 1024;

    /// The limit of a bundle of `size` bytes, below zero when unknown.
    static constexpr qint64 bundleLimit(qint64 size) { return size < 0 ? unsizedBundleLimit : size + bundleMargin; }

    virtual ~BundleFetcher() = default;
    virtual Completion<FetchReply> fetch(const Lifetime& owner, const QUrl& url, qint64 limit = manifestLimit) = 0;
};
