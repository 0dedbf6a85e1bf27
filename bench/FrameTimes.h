#pragma once
#include "Engine.h"
#include "FrameDriver.h"
#include "bundles/Fonts.h"
#include "scenes/SceneManager.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cstdio>
#include <vector>

/// Frames as the player gets them on the stepped clock: each step of the
/// engine, then the window drawn whole.
namespace FrameTimes {

/// A shown window of the design canvas's size on the stepped clock, with the
/// app's modules and fonts, and the scenes it loads.
struct Stage {
    Stage()
    {
        Fonts::load();
        qml.addImportPath(QStringLiteral("qrc:/qt/qml"));
        window.resize(1280, 720);
        window.show();
    }
    /// Loads `scene` over what is shown, stepping until it is in.
    void load(const QString& scene)
    {
        const SceneOperation loading = scenes.loadSceneAdditive(scene, true);
        while (!loading.isDone())
            driver.step();
    }

    /// `scene` registered at `url` and loaded.
    void open(const QString& scene, const QUrl& url)
    {
        scenes.registerScene(scene, url);
        load(scene);
    }
    /// The item `source` (QML, named `url` in its messages) makes, over the window's
    /// content; none, with the errors on stderr, when it does not build.
    QQuickItem* place(const QByteArray& source, const QUrl& url)
    {
        QQmlComponent component(&qml);
        component.setData(source, url);
        auto* root = qobject_cast<QQuickItem*>(component.create());
        if (!root) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return nullptr;
        }
        root->setParentItem(window.contentItem());
        engine.flush();
        return root;
    }

    QQmlEngine qml;
    Engine engine{qml};
    SteppedDriver driver{engine};
    QQuickWindow window;
    SceneManager scenes{engine, window.contentItem()};
};

/// Milliseconds of each of `count` frames, each stepped and drawn, sorted.
inline std::vector<double> frames(SteppedDriver& driver, QQuickWindow& window, int count)
{
    std::vector<double> spent;
    QElapsedTimer timer;
    for (int i = 0; i < count; ++i) {
        timer.start();
        driver.step();
        window.grabWindow();
        spent.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(spent.begin(), spent.end());
    return spent;
}

/// `more` taken into `into`, sorted again: a baseline measured in turns between the cases.
inline void add(std::vector<double>& into, const std::vector<double>& more)
{
    into.insert(into.end(), more.begin(), more.end());
    std::sort(into.begin(), into.end());
}

/// The median and the worst frame, each also as a share of a 60 Hz frame.
inline void print(const char* name, const std::vector<double>& spent)
{
    constexpr double frame = 1000.0 / 60;
    std::printf("  %-30s median %5.2f ms (%.0f%% of a frame), worst %5.2f ms (%.0f%%)\n", name, spent[spent.size() / 2],
                100 * spent[spent.size() / 2] / frame, spent.back(), 100 * spent.back() / frame);
}

}  // namespace FrameTimes
