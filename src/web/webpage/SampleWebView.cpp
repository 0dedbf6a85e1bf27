/*
 * Shows a web page over a background rectangle of the UI. A caller stores the address first,
 * through `setUrl` or `LoadWebview`, and then calls `loadWebiew`, which makes the native view on
 * the first call and reuses it until `CloseWebView`. Both paths end in `openPage`, which loads
 * http and https addresses directly, copies a packaged help page to the data folder first, and
 * refuses anything else with a warning. The services are shared by the whole process and need an
 * overlay before a view can be made.
 */
#include "SampleWebView.h"

#include "Engine.h"
#include "HttpCall.h"
#include "WebView.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <cmath>

namespace {
SampleWebView::Services s_webViewServices;

/// Blanks in an address go as "%20".
QString withEscapedBlanks(QString text) { return text.replace(QLatin1Char(' '), QStringLiteral("%20")); }
}  // namespace

void SampleWebView::setServices(Services services) { s_webViewServices = std::move(services); }

const SampleWebView::Services& SampleWebView::services() { return s_webViewServices; }

SampleWebView::SampleWebView(QQuickItem* parent) : SingletonComponent(parent) {}

// Defined here because the header only forward declares `WebView`, and `unique_ptr` needs the full
// type to delete it.
SampleWebView::~SampleWebView() = default;

void SampleWebView::destroying() { CloseWebView(); }

void SampleWebView::LoadWebview(const QString& mURL, bool isChangeMobile)
{
    Q_UNUSED(isChangeMobile);
    Url = mURL;
}

// One file name without a path: "huongdan.html" matches, while "../huongdan.html" does not, since
// neither dot nor slash is in the character set. `copyLocalPage` relies on this when it joins the
// name to its folders.
bool SampleWebView::isLocalPage(const QString& url)
{
    static const QRegularExpression page(QStringLiteral("^[A-Za-z0-9_-]{1,80}\\.html$"));
    return page.match(url).hasMatch();
}

QUrl SampleWebView::webAddress(const QString& url)
{
    // Blanks are escaped before parsing because strict mode rejects them: "a b" is parsed as
    // "a%20b".
    const QUrl address(withEscapedBlanks(url), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    // Only web pages open here; any other scheme could reach into the device.
    if (!address.isValid() || address.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return address;
}

void SampleWebView::SizeWebView()
{
    QQuickItem* overlay = s_webViewServices.overlay;
    if (!overlay || !rectCanvas || !background || rectCanvas->width() <= 0 || rectCanvas->height() <= 0)
        return;
    const double screenWidth = overlay->width(), screenHeight = overlay->height();
    // Scales the background from canvas units to screen pixels. With a 1920x1080 overlay, a
    // 960x540 canvas and an 800x400 background, the shown size is 1600x800, which gives margins of
    // 160 at the sides and 140 at top and bottom. Opposite margins are equal, so the view is
    // centred whatever the background's position. An early return above keeps the previous
    // margins, 30 at first.
    const double shownHeight = std::trunc(background->height() * screenHeight / rectCanvas->height());
    const double shownWidth = std::trunc(screenWidth * background->width() / rectCanvas->width());
    valueScreenTop = valueScreenBot = static_cast<qint32>(std::trunc((screenHeight - shownHeight) * 0.5));
    valueScreenLeft = valueScreenRight = static_cast<qint32>(std::trunc((screenWidth - shownWidth) * 0.5));
}

void SampleWebView::setWebviewPosition()
{
    if (background)
        webviewPosition = background->position();
}

void SampleWebView::loadWebiew()
{
    if (!webViewObject) {
        if (!s_webViewServices.overlay) {
            qCWarning(lcWeb) << "no screen to open a page over";
            return;
        }
        webViewObject = std::make_unique<WebView>(engine(), s_webViewServices.overlay);
        emit openChanged();
        // Must come before `StartLoadWebView`, which hands the computed margins to the view.
        SizeWebView();
        StartLoadWebView();
        return;
    }
    qCInfo(lcWeb).noquote() << "---------Load Url form webview: " << HttpCall::safeAddress(QUrl(Url));
    openPage();
}

void SampleWebView::StartLoadWebView()
{
    // Messages, load errors and load starts of the page are not needed here.
    webViewObject->setMargins({valueScreenLeft, valueScreenTop, valueScreenRight, valueScreenBot});
    webViewObject->setVisible(true);
    openPage();
}

void SampleWebView::openPage()
{
    if (!webViewObject)
        return;
    if (Url.startsWith(QLatin1String("http"))) {
        const QUrl address = webAddress(Url);
        if (address.isEmpty())
            qCWarning(lcWeb) << "refused to open a page that is not a web address";
        else
            webViewObject->open(address);
        return;
    }
    if (!isLocalPage(Url)) {
        qCWarning(lcWeb) << "refused to open a page that is neither a web address nor a help page";
        return;
    }
    QString shown;
    if (copyLocalPage(Url, &shown))
        webViewObject->open(QUrl::fromLocalFile(shown));
}

bool SampleWebView::copyLocalPage(const QString& page, QString* shown) const
{
    if (s_webViewServices.packagedFolder.isEmpty() || s_webViewServices.dataFolder.isEmpty() || !QDir().mkpath(s_webViewServices.dataFolder))
        return false;
    // The picture and the script first, so the page finds them when it loads.
    for (const char* extension : {".jpg", ".js", ".html"}) {
        // "huongdan.html" becomes "huongdan.jpg", then "huongdan.js", then itself. All three files
        // must exist, or the page is not opened. As the page comes last, `shown` ends up holding
        // its path.
        const QString name = QString(page).replace(QLatin1String(".html"), QLatin1String(extension));
        QFile source(QDir(s_webViewServices.packagedFolder).filePath(name));
        if (!source.open(QIODevice::ReadOnly)) {
            qCWarning(lcWeb).noquote() << "a help page lacks its file" << name;
            return false;
        }
        const QByteArray bytes = source.readAll();
        const QString target = QDir(s_webViewServices.dataFolder).filePath(name);
        // `QSaveFile` replaces the target only on `commit`, so a failed write leaves an earlier
        // copy as it was.
        QSaveFile copy(target);
        if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size() || !copy.commit()) {
            qCWarning(lcWeb).noquote() << "a help page could not be copied:" << name;
            return false;
        }
        *shown = target;
    }
    return true;
}

void SampleWebView::CloseWebView()
{
    if (!webViewObject)
        return;
    webViewObject->close();
    webViewObject.reset();
    // Emitted after the reset, so that `isOpen` already reads false for listeners.
    emit openChanged();
}

void WebviewGL::OpenWebView(const QString& url)
{
    qCInfo(lcWeb).noquote() << "Trying to open " + HttpCall::safeAddress(QUrl(url)) + " in WebGL";
}

void WebviewGL::OpenLinkTest() { OpenWebView(QStringLiteral("https://127.0.0.1/")); }
