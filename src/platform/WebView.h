#pragma once
#include "Event.h"
#include "Routine.h"

#include <QHash>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>

class Engine;
class QQuickItem;

/// A native web page over part of the screen. The browser engine is loaded
/// and started only when the first page opens, and the view goes with close().
///
/// A page talks back by navigating to "halvex-message:TEXT": that navigation
/// is stopped and TEXT arrives as `message`.
class WebView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")

public:
    /// Called before the application object is made. A scene graph drawn on
    /// the GPU shares its GL context with the browser engine, which needs it
    /// set that early; a scene graph drawn in software shares nothing, so no
    /// GL context is made at start (on a display, most of a bare app's memory)
    /// and the engine starts with the first page.
    static void prepareProcess();

    /// Pages open over `overlay`, whose size is the screen's in pixels.
    WebView(Engine& engine, QQuickItem* overlay);
    ~WebView() override;

    /// Where set, a page is handed to it and not loaded: a drive keeps what would open.
    static inline std::function<void(const QUrl& url)> recordOnly;

    /// Makes the view (if there is none) and loads `url`: http, https or file only.
    bool open(const QUrl& url);
    void close();
    bool isOpen() const { return m_view != nullptr; }

    /// Distances in screen pixels from the overlay's edges.
    void setMargins(const QMargins& margins);
    QMargins margins() const { return m_margins; }
    void setVisible(bool visible);
    bool isVisible() const { return m_visible; }
    /// Runs `script` in the page; completes with its result as text, or
    /// never if the view closes first.
    Completion<QString> runScript(const QString& script);

    Event<QUrl> loadStarted;
    Event<QUrl> pageLoaded;
    Event<QUrl, QString> loadFailed;
    Event<QString> message;

    /// Called by the view.
    Q_INVOKABLE void reportLoading(const QUrl& url, int status, const QString& error);
    Q_INVOKABLE void reportScript(int id, const QString& result);

private:
    void place();

    Engine& m_engine;
    QPointer<QQuickItem> m_overlay;
    QPointer<QQuickItem> m_view;
    QMargins m_margins;
    bool m_visible = true;
    int m_lastScript = 0;
    QHash<int, Completion<QString>> m_scripts;
};
