#pragma once
#include "BundleFetcher.h"
#include "BundleManifest.h"
#include "ContentBundle.h"
#include "Routine.h"

#include <QString>
#include <QUrl>

class Scheduler;

/// Brings content bundles onto the device. The manifest is fetched afresh each
/// time; each bundle is checked against the manifest's SHA-256 (and size)
/// before it is kept, cached under its hash so an unchanged bundle is never
/// fetched again, and registered as resources under ":/bundles/<name>". A
/// bundle that fails any of this is refused and logged, never cached or
/// registered. A bundle's resources stay registered while its pointer lives.
class BundleLoader {
public:
    static constexpr auto manifestFile = "manifest.json";

    struct ManifestReply {
        std::optional<BundleManifest> manifest;
        QString error;
    };

    /// `base` is the folder the manifest and bundles are fetched from (ending
    /// in "/"); `cacheFolder` is where verified bundles are kept.
    BundleLoader(Scheduler& scheduler, BundleFetcher& fetcher, QUrl base, QString cacheFolder);

    /// The manifest at `base`. A new manifest version drops cached bundles it no longer lists.
    Completion<ManifestReply> fetchManifest(const Lifetime& owner);
    /// The bundle `name` of `manifest`, from the cache or fetched; null when refused.
    Completion<ContentBundlePtr> load(const Lifetime& owner, const BundleManifest& manifest, const QString& name);

    /// Whether a verified copy of `entry` is in the cache.
    bool isCached(const BundleEntry& entry) const;
    static QString rootOf(const QString& name) { return QStringLiteral(":/bundles/") + name; }

private:
    QString cachePath(const BundleEntry& entry) const;
    /// The bytes of the cached copy of `entry`, where it matches the manifest.
    std::optional<QByteArray> verifiedCopy(const BundleEntry& entry) const;
    static void prune(const QString& cacheFolder, const BundleManifest& manifest);

    Scheduler& m_scheduler;
    BundleFetcher& m_fetcher;
    QUrl m_base;
    QString m_cacheFolder;
};
