#pragma once
#include "BundleFetcher.h"

/// Fetches files from one folder of this device: the bundles of local mode.
/// An address outside the folder is refused.
class LocalBundleFetcher : public BundleFetcher {
public:
    explicit LocalBundleFetcher(const QString& folder);

    /// The address of the folder, for a BundleLoader's base.
    QUrl base() const;
    Completion<FetchReply> fetch(const Lifetime& owner, const QUrl& url, qint64 limit = manifestLimit) override;

private:
    QString m_folder;
};
