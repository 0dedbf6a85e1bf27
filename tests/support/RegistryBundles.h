#pragma once
#include "AssetBundleManagement.h"
#include "FrameDriver.h"
#include "bundles/BundleLoader.h"
#include "bundles/LocalBundleFetcher.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

/// The game's own packed bundles added to the picture registry for a test,
/// from the packer's output; `restore` leaves the registry as it found it.
class RegistryBundles {
public:
    RegistryBundles(Scheduler& scheduler, SteppedDriver& driver)
        : m_saved(AssetBundleManagement::getIntance().getAssetBundlesCache()),
          m_loader(scheduler, m_fetcher, m_fetcher.base(), m_cache.path()), m_driver(driver)
    {
    }

    /// Loads the bundle `name`, waiting up to `wait` for it, and adds it to the registry; a fatal
    /// failure when it does not come.
    void add(const char* name, Seconds wait)
    {
        auto manifest = m_loader.fetchManifest(m_life);
        m_driver.runUntil([&] { return manifest.isReady(); }, Seconds(2));
        ASSERT_TRUE(manifest.isReady() && manifest.value().manifest);
        auto loaded = m_loader.load(m_life, *manifest.value().manifest, QString::fromLatin1(name));
        m_driver.runUntil([&] { return loaded.isReady(); }, wait);
        ASSERT_TRUE(loaded.isReady() && loaded.value());
        AssetBundleManagement::getIntance().appendBundle(QString::fromLatin1(name), loaded.value());
    }
    void restore() { AssetBundleManagement::getIntance().setAssetBundlesCache(m_saved); }

private:
    AssetBundleCache m_saved;
    QTemporaryDir m_cache;
    LocalBundleFetcher m_fetcher{QStringLiteral(HALVEX_CONTENT_BUNDLES)};
    BundleLoader m_loader;
    SteppedDriver& m_driver;
    Lifetime m_life;
};
