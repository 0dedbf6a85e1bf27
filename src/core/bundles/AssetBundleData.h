#pragma once
#include "AssetBundleManagement.h"
#include "BundleAsset.h"

#include <QString>

/// A handle on one asset of a registered bundle, e.g.
///
///     AssetBundleData<SpriteAsset> coin("prefabs/texture", "Money_Dong");
///
/// The asset is looked up once, when the handle is made; a handle made before
/// its bundle was registered stays empty until its owner calls loadAsset() again.
template <typename T>
    requires requires { T::kind; }
class AssetBundleData {
public:
    AssetBundleData(QString assetBundle, QString name)
        : assetBundle(std::move(assetBundle)), name(std::move(name)), data(loadAsset())
    {
    }

    /// Looks the asset up afresh: empty when the bundle is not registered or lacks it.
    T loadAsset() const
    {
        const ContentBundlePtr bundle = AssetBundleManagement::getIntance().getAssetBundle(assetBundle);
        if (!bundle)
            return {};
        const auto url = bundle->find(name, T::kind);
        return url ? T{*url} : T{};
    }

    QString getAssetBundle() const { return assetBundle; }
    /// Changes the names without looking the asset up again.
    void setAssetBundle(QString bundle) { assetBundle = std::move(bundle); }
    void setName(QString asset) { name = std::move(asset); }

    QString assetBundle;
    QString name;
    T data;
};
