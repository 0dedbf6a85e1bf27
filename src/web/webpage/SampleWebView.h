#pragma once
#include "SingletonComponent.h"

#include <QPointF>
#include <QPointer>
#include <QString>
#include <memory>

class WebView;

/// A web page inside the app, over a background rectangle of the UI: a web
/// address, or a help page shipped with the app, named by its plain file
/// name ("huongdan.html"), whose page, script and picture are copied to the
/// data folder and shown from there. The native view is made when a page
/// opens and goes when it closes.
class SampleWebView : public SingletonComponent, public SingletonInstance<SampleWebView> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* rectCanvas MEMBER rectCanvas REQUIRED)
    Q_PROPERTY(QQuickItem* background MEMBER background REQUIRED)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY openChanged)

public:
    /// What the page reaches outside itself; the app wires it before the main scene.
    struct Services {
        /// The window's content, whose size is the screen's in pixels.
        QQuickItem* overlay = nullptr;
        /// The app's packaged, read-only assets.
        QString packagedFolder;
        /// Where help pages are copied to be shown.
        QString dataFolder;
    };
    static void setServices(Services services);
    static const Services& services();

    static constexpr int defaultMargin = 30;

    explicit SampleWebView(QQuickItem* parent = nullptr);
    ~SampleWebView() override;

    Q_INVOKABLE void setUrl(const QString& url) { Url = url; }
    Q_INVOKABLE void LoadWebview(const QString& mURL, bool isChangeMobile);
    /// Shows `Url`: makes the view if there is none.
    Q_INVOKABLE void loadWebiew();
    /// Margins that put the view over the background's screen rectangle.
    Q_INVOKABLE void SizeWebView();
    Q_INVOKABLE void CloseWebView();
    Q_INVOKABLE void setWebviewPosition();
    bool isOpen() const { return webViewObject != nullptr; }

    /// Whether `url` names a help page: a plain file name ending in ".html".
    static bool isLocalPage(const QString& url);
    /// `url` as a web address to load, blanks as "%20"; invalid unless http or https.
    static QUrl webAddress(const QString& url);

    QPointer<QQuickItem> rectCanvas;
    QPointer<QQuickItem> background;
    QString Url;
    std::unique_ptr<WebView> webViewObject;
    qint32 valueScreenTop = defaultMargin;
    qint32 valueScreenBot = defaultMargin;
    qint32 valueScreenLeft = defaultMargin;
    qint32 valueScreenRight = defaultMargin;
    QPointF webviewPosition;

signals:
    void openChanged();

protected:
    void destroying() override;

private:
    void StartLoadWebView();
    /// Opens `Url` in the view: a web address, or a help page copied out first.
    void openPage();
    bool copyLocalPage(const QString& page, QString* shown) const;
};

/// Web pages in a browser build, which has no view of its own: it only logs.
class WebviewGL {
public:
    static void OpenWebView(const QString& url);
    static void OpenLinkTest();
};
