// The app as `halvex --settings FILE --data-dir DIR` starts it, saying each
// step of the way to the login screen as it is put on screen, and its memory
// once the login screen takes taps.
#include "Aim.h"
#include "App.h"
#include "ContentServices.h"
#include "StartMarks.h"
#include "LaunchOptions.h"
#include "Screen.h"
#include "WebView.h"
#include "loading/LoadAssetBundles.h"
#include "scenes/SceneManager.h"
#include "widgets/PictureCache.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
bool opaqueUpToTheTop(const QQuickItem* item)
{
    for (; item; item = item->parentItem())
        if (item->opacity() < 1)
            return false;
    return true;
}
}  // namespace

int main(int argc, char* argv[])
{
    WebView::prepareProcess();
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Halvex"));
    QGuiApplication::setApplicationVersion(QStringLiteral(HALVEX_VERSION));
    const auto options = LaunchOptions::fromCommandLine(QGuiApplication::arguments());
    if (!options)
        return 2;
    App app(App::Time::RealTime, options);
    if (!app.start())
        return 1;
    StartMarks::onFirstFrame(app.window());

    const Screen screen(app.window());
    const Target play{Target::Kind::Text, QStringLiteral("Chơi ngay")};
    QPointer<LoadAssetBundles> loader;
    const auto playButton = [&]() -> QQuickItem* {
        const auto shown = screen.shown(play);
        return shown.empty() ? nullptr : shown.front();
    };
    struct Step {
        const char* name;
        std::function<bool()> reached;
    };
    const std::vector<Step> steps{
        {"loading-scene", [&] { return app.scenes().isLoaded(QString::fromLatin1(ContentServices::loadingScene)); }},
        {"bar-full",
         [&] {
             // The main scene comes in only once the bar is full, sometimes on
             // the frame that would have shown the full bar.
             if (app.scenes().isLoaded(QStringLiteral("1_scene_main")))
                 return true;
             if (!loader)
                 loader = app.window().contentItem()->findChild<LoadAssetBundles*>();
             return loader && loader->m_fillAmount >= 1.0f;
         }},
        {"main-scene", [&] { return app.scenes().isLoaded(QStringLiteral("1_scene_main")); }},
        {"login-shown", [&] { return playButton() != nullptr; }},
        {"login-interactive",
         [&] {
             QQuickItem* button = playButton();
             return button && opaqueUpToTheTop(button) && Aim::at(button).point;
         }},
    };
    std::size_t next = 0;
    const auto check = [&](bool framed) {
        // Only the last step may be seen between frames.
        while (next < steps.size() && (framed || next + 1 == steps.size()) && steps[next].reached()) {
            StartMarks::say(steps[next].name);
            if (++next == steps.size()) {
                // The art drawn so far: what the pictures asked for on the way.
                const PictureCache& art = PictureCache::shared();
                std::printf("art %d %lld\n", art.renders(), static_cast<long long>(art.bytes()));
                StartMarks::measureMemoryAndQuit("interactive");
            }
        }
    };
    // Each step counts from the frame that shows it; a window with nothing
    // more to draw shows no further frame, so its last step is looked for too.
    QObject::connect(&app.window(), &QQuickWindow::frameSwapped, &application, [&] { check(true); });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &application, [&] { check(false); });
    poll.start(5);
    app.window().show();
    return QGuiApplication::exec();
}
