#include "AssetBundleManagement.h"

#include "widgets/PictureCache.h"

#include <QLoggingCategory>

// The engine's bundle category: the registry logs beside the loader.
Q_DECLARE_LOGGING_CATEGORY(lcBundles)

AssetBundleManagement& AssetBundleManagement::getIntance()
{
    // A bundle lets go of its art in the picture cache as it goes, so the cache
    // is made first and, destroyed in reverse, outlives the registry at exit.
    PictureCache::shared();
    static AssetBundleManagement registry;
    return registry;
}

qsizetype AssetBundleManagement::indexOf(const QString& key) const
{
    for (qsizetype i = 0; i < assetBundlesCache.size(); ++i)
        if (assetBundlesCache[i].first == key)
            return i;
    return -1;
}

bool AssetBundleManagement::appendBundle(const QString& key, ContentBundlePtr bundle)
{
    if (!bundle || indexOf(key) >= 0)
        return false;
    assetBundlesCache.append({key, std::move(bundle)});
    return true;
}

bool AssetBundleManagement::replaceBundle(const QString& key, ContentBundlePtr bundle)
{
    const qsizetype index = indexOf(key);
    if (!bundle || index < 0)
        return false;
    // The displaced bundle's resources stay registered: handles made from it keep working.
    assetBundlesCache[index].second = std::move(bundle);
    return true;
}

ContentBundlePtr AssetBundleManagement::getAssetBundle(const QString& key) const
{
    const qsizetype index = indexOf(key);
    return index < 0 ? nullptr : assetBundlesCache[index].second;
}

void AssetBundleManagement::viewAssetBundleCache() const
{
    for (const auto& [name, bundle] : assetBundlesCache)
        qCInfo(lcBundles).noquote() << "key: " + name + " - " + bundle->toString();
}
