#pragma once
#include "AssetBundleManagement.h"
#include "Engine.h"
#include "FrameDriver.h"
#include "ImageSheet.h"
#include "UiServices.h"
#include "bundles/BundleLoader.h"
#include "bundles/LocalBundleFetcher.h"

#include <QTemporaryDir>
#include <cstdio>

/// The content the build packed (HALVEX_BUNDLES), read as the app reads its
/// bundles, into a cache folder of the run's own.
class PackedContent {
public:
    PackedContent(Engine& engine, SteppedDriver& driver)
        : m_driver(driver), m_loader{engine.scheduler(), m_fetcher, m_fetcher.base(), m_cache.path()}
    {
    }

    /// The bundle `name`, stepping until it is read; none when the build packed none.
    ContentBundlePtr load(const QString& name)
    {
        Lifetime life;
        auto manifest = m_loader.fetchManifest(life);
        m_driver.runUntil([&] { return manifest.isReady(); }, Seconds(5));
        if (!manifest.isReady() || !manifest.value().manifest)
            return {};
        auto bundle = m_loader.load(life, *manifest.value().manifest, name);
        m_driver.runUntil([&] { return bundle.isReady(); }, Seconds(5));
        return bundle.isReady() ? bundle.value() : ContentBundlePtr{};
    }

    /// The lobby's pictures handed to the app's bundles, with the sprites' sheet
    /// the screens draw from; false, said on stderr for `bench`, when the build packed none.
    bool lobbyPictures(const char* bench)
    {
        const QString name = QStringLiteral("prefabs/texture");
        const ContentBundlePtr texture = load(name);
        if (!texture) {
            std::fprintf(stderr, "the %s bench found no packed bundles in %s\n", bench, HALVEX_BUNDLES);
            return false;
        }
        AssetBundleManagement::getIntance().appendBundle(name, texture);
        UiServices::set({.sprites = &m_sprites});
        return true;
    }

    /// A folder `name` in the run's cache.
    QString folder(const QString& name) const { return m_cache.filePath(name); }

private:
    SteppedDriver& m_driver;
    QTemporaryDir m_cache;
    LocalBundleFetcher m_fetcher{QStringLiteral(HALVEX_BUNDLES)};
    BundleLoader m_loader;
    ImageSheet m_sprites;
};
