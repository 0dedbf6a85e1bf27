#pragma once
#include "../WebFixture.h"
#include "AssetBundleManagement.h"
#include "HttpBundleFetcher.h"
#include "LoadAssetBundles.h"
#include "SceneManager.h"

#include <QDir>
#include <QFile>

/// A client whose scenes load into a canvas of their own, with the loading
/// scene and a stand-in main scene registered, against a practice portal
/// that serves the game's own bundles.
class LoadingFixture : public WebFixture {
protected:
    LoadingFixture() : fetcher(*http, engine->scheduler())
    {
        EXPECT_TRUE(portal.serveBundles(QStringLiteral(HALVEX_CONTENT_BUNDLES)));
        canvas = std::make_unique<QQuickItem>(window->contentItem());
        canvas->setSize({1280, 720});
        scenes = std::make_unique<SceneManager>(*engine, canvas.get());
        QFile main(clientDir.filePath(QStringLiteral("Main.qml")));
        EXPECT_TRUE(main.open(QIODevice::WriteOnly));
        main.write("import QtQuick\nItem { objectName: \"main_scene\" }\n");
        main.close();
        scenes->registerScene(QStringLiteral("LoadAssetBundles"),
                              QUrl(QStringLiteral("qrc:/qt/qml/Halvex/Web/loading/LoadAssetBundlesScene.qml")));
        scenes->registerScene(QStringLiteral("1_scene_main"), QUrl::fromLocalFile(main.fileName()));
        AssetBundleManagement::getIntance().setAssetBundlesCache({});
        LoadAssetBundles::setServices({.fetcher = &fetcher,
                                       .cacheFolder = clientDir.filePath(QStringLiteral("bundles")),
                                       .bundleUrl = portal.bundleUrl().toString(),
                                       .dataFolder = clientDir.path(),
                                       .scenes = scenes.get(),
                                       .settings = &settings});
    }
    ~LoadingFixture() override
    {
        LoadAssetBundles::setServices({});
        AssetBundleManagement::getIntance().setAssetBundlesCache({});
        scenes.reset();
    }

    /// Loads the loading scene and lets it run until the main scene is in, or
    /// until `seconds` of stepped time pass; the bar's fills, frame by frame.
    /// Runs the loading scene until the main scene is loaded, or until
    /// `seconds` have passed both on the app's clock and in real time: the
    /// portal's replies arrive in real time, however fast the clock is stepped.
    QList<double> runLoadingScene(double seconds = 30)
    {
        scenes->loadScene(QStringLiteral("LoadAssetBundles"));
        settle([&] { return scenes->isLoaded(QStringLiteral("LoadAssetBundles")); });
        QList<double> fills;
        const double until = engine->clock().time() + seconds;
        QElapsedTimer real;
        real.start();
        const auto over = [&] { return engine->clock().time() > until && real.hasExpired(qint64(seconds * 1000)); };
        settle([&] {
            if (auto* bar = canvas->findChild<Picture*>(QStringLiteral("loading_bar")))
                fills << bar->fillAmount();
            if (auto* label = canvas->findChild<Label*>(QStringLiteral("loading_percent")))
                percent = label->text();
            if (auto* tip = canvas->findChild<Label*>(QStringLiteral("loading_tip")); tip && !tip->text().isEmpty())
                tipsSeen.insert(tip->text());
            return scenes->isLoaded(QStringLiteral("1_scene_main")) || over();
        }, int(seconds * 1000) + 20000);
        return fills;
    }
    QStringList registered() const
    {
        QStringList names;
        for (const auto& [name, bundle] : AssetBundleManagement::getIntance().getAssetBundlesCache())
            names << name;
        names.sort();
        return names;
    }
    QStringList cached() const
    {
        return QDir(clientDir.filePath(QStringLiteral("bundles"))).entryList({QStringLiteral("*.rcc")}, QDir::Files);
    }

    HttpBundleFetcher fetcher;
    std::unique_ptr<QQuickItem> canvas;
    std::unique_ptr<SceneManager> scenes;
    QString percent;
    QSet<QString> tipsSeen;
};
