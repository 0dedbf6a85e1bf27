#pragma once
#include "ContentBundle.h"

#include <QList>
#include <QString>
#include <utility>

/// Bundle name to loaded bundle, in the order the bundles were registered.
using AssetBundleCache = QList<std::pair<QString, ContentBundlePtr>>;

/// The registry of loaded content bundles. Bundles stay registered for the life
/// of the process and are found by their exact name, e.g. "prefabs/texture".
class AssetBundleManagement {
public:
    /// The one registry, created empty on first use and never replaced.
    static AssetBundleManagement& getIntance();

    /// Registers `bundle` under `key`; refuses a missing bundle or a name already taken.
    bool appendBundle(const QString& key, ContentBundlePtr bundle);
    /// Puts `bundle` in place of the one under `key`; refuses a missing bundle or an unknown name.
    bool replaceBundle(const QString& key, ContentBundlePtr bundle);
    /// The bundle registered under exactly `key`, or null.
    ContentBundlePtr getAssetBundle(const QString& key) const;

    /// Logs one line per registered bundle.
    void viewAssetBundleCache() const;

    const AssetBundleCache& getAssetBundlesCache() const { return assetBundlesCache; }
    void setAssetBundlesCache(AssetBundleCache cache) { assetBundlesCache = std::move(cache); }

private:
    AssetBundleManagement() = default;
    qsizetype indexOf(const QString& key) const;

    AssetBundleCache assetBundlesCache;
};
