#include "WebView.h"

#include "Engine.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQuickItem>

Q_LOGGING_CATEGORY(lcWebView, "halvex.webview")

namespace {
const QString messageScheme = QStringLiteral("halvex-message");
// The status values of a web view's load request.
enum LoadStatus { Started = 0, Stopped = 1, Succeeded = 2, Failed = 3 };

QString safe(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

/// Starts the browser engine on the GUI thread, once. Left to the page's
/// document, it would start on the QML loader's thread, which the engine
/// refuses by ending the process. The web view's library is loaded here, not
/// linked: loaded with the app, it brings the browser engine in at launch, which
/// a player who opens no page never needs. Its one starting call is looked up by
/// its symbol.
bool startBrowserEngine()
{
    static const bool started = [] {
        QLibrary library(QStringLiteral("Qt6WebView"), 6);
        const auto initialize = reinterpret_cast<void (*)()>(library.resolve("_ZN9QtWebView10initializeEv"));
        if (!initialize) {
            qCWarning(lcWebView).noquote() << "no browser engine:" << library.errorString();
            return false;
        }
        initialize();
        return true;
    }();
    return started;
}
}  // namespace

void WebView::prepareProcess()
{
    if (qEnvironmentVariable("QT_QUICK_BACKEND") != QLatin1String("software"))
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

WebView::WebView(Engine& engine, QQuickItem* overlay) : m_engine(engine), m_overlay(overlay) {}

WebView::~WebView()
{
    close();
}

bool WebView::open(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("file")) {
        qCWarning(lcWebView) << "refused to open a page of scheme" << url.scheme();
        return false;
    }
    if (recordOnly) {
        recordOnly(url);
        return true;
    }
    if (!m_view && m_overlay) {
        // With the GL context shared at start the engine was readied with it.
        if (!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts) && !startBrowserEngine())
            return false;
        QQmlComponent component(&m_engine.qml(), QUrl(QStringLiteral("qrc:/qt/qml/Halvex/Platform/WebPage.qml")));
        m_view = m_engine.instantiate(component, m_overlay, {{QStringLiteral("host"), QVariant::fromValue(this)}});
        if (!m_view) {
            qCWarning(lcWebView) << "no web view:" << component.errorString();
            return false;
        }
        place();
    }
    if (!m_view)
        return false;
    qCDebug(lcWebView).noquote() << "loading" << safe(url);
    m_view->setProperty("url", url);
    return true;
}

void WebView::close()
{
    if (m_view)
        m_engine.destroy(m_view);
    m_view = nullptr;
    m_scripts.clear();
}

void WebView::setMargins(const QMargins& margins)
{
    m_margins = margins;
    place();
}

void WebView::setVisible(bool visible)
{
    m_visible = visible;
    place();
}

void WebView::place()
{
    if (!m_view || !m_overlay)
        return;
    const QList<qreal> edges{qreal(m_margins.left()), qreal(m_margins.top()), qreal(m_margins.right()), qreal(m_margins.bottom())};
    m_view->setProperty("margins", QVariant::fromValue(edges));
    m_view->setVisible(m_visible);
}

Completion<QString> WebView::runScript(const QString& script)
{
    Completion<QString> done;
    if (!m_view)
        return done;
    const int id = ++m_lastScript;
    m_scripts.insert(id, done);
    QMetaObject::invokeMethod(m_view, "run", Q_ARG(QVariant, script), Q_ARG(QVariant, id));
    return done;
}

void WebView::reportScript(int id, const QString& result)
{
    if (auto it = m_scripts.find(id); it != m_scripts.end()) {
        it->set(result);
        m_scripts.erase(it);
    }
}

void WebView::reportLoading(const QUrl& url, int status, const QString& error)
{
    if (url.scheme() == messageScheme) {
        if (status == Started) {
            QMetaObject::invokeMethod(m_view, "stop");
            message.raise(url.path(QUrl::FullyDecoded));
        }
        return;
    }
    switch (status) {
    case Started:
        loadStarted.raise(url);
        break;
    case Succeeded:
        pageLoaded.raise(url);
        break;
    case Failed:
        qCInfo(lcWebView).noquote() << "page failed:" << safe(url);
        loadFailed.raise(url, error);
        break;
    default:
        break;
    }
}
