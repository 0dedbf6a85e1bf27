/*
 * Checks where the web view is placed, which addresses it accepts, and how a help page and a web
 * address are shown in it. openFrame() builds a small scene with a background centred in a canvas,
 * and the margins are compared with that geometry. The screen item and the folders reach
 * SampleWebView through static services, so the scene tests set them before opening a frame and
 * clear them at the end.
 */
#include "SampleWebView.h"
#include "SceneFixture.h"
#include "WebView.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {
class WebPageTest : public SceneFixture {
protected:
    SampleWebView* openFrame(QSizeF canvas, QSizeF background)
    {
        load(QStringLiteral(R"(import QtQuick
import Halvex.Web
Item {
    id: canvas; width: %1; height: %2
    Item { id: area; width: %3; height: %4; anchors.centerIn: parent }
    SampleWebView { objectName: "page"; rectCanvas: canvas; background: area }
})")
                 .arg(canvas.width())
                 .arg(canvas.height())
                 .arg(background.width())
                 .arg(background.height())
                 .toUtf8());
        step();
        return find<SampleWebView>("page");
    }
    // An empty result means either no view or a view without an address; isOpen() has to tell the
    // two apart.
    QUrl shownAddress() const
    {
        auto* view = window->contentItem()->findChild<QQuickItem*>(QStringLiteral("web_view"));
        return view ? view->property("url").toUrl() : QUrl();
    }

    QTemporaryDir data;
};
}  // namespace

TEST_F(WebPageTest, TheViewCoversTheBackgroundsRectangleOnTheScreen)
{
    QQuickItem screen;
    screen.setSize({1080, 1920});
    SampleWebView::setServices({&screen, {}, {}});
    SampleWebView* page = openFrame({1080, 1920}, {900, 1500});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->valueScreenLeft, 30);  // until computed
    page->SizeWebView();
    // Half of what the background leaves free: (1080 - 900) / 2 = 90 across and (1920 - 1500) / 2
    // = 210 down.
    EXPECT_EQ(page->valueScreenLeft, 90);
    EXPECT_EQ(page->valueScreenRight, 90);
    EXPECT_EQ(page->valueScreenTop, 210);
    EXPECT_EQ(page->valueScreenBot, 210);
    // The services were given the address of screen, which is destroyed when this test returns.
    SampleWebView::setServices({});
}

TEST(WebPageAddresses, OnlyWebAddressesAndPlainHelpPageNamesOpen)
{
    EXPECT_EQ(SampleWebView::webAddress("https://127.0.0.1/su kien/tet 2026"), QUrl("https://127.0.0.1/su%20kien/tet%202026"));
    EXPECT_EQ(SampleWebView::webAddress("http://127.0.0.1/"), QUrl("http://127.0.0.1/"));
    // In turn: a scheme that merely starts with http, no host, an empty host, and a script scheme.
    for (const char* refused : {"httpx://127.0.0.1/", "https:relative", "http:///etc/passwd", "javascript:alert(1)"})
        EXPECT_TRUE(SampleWebView::webAddress(refused).isEmpty()) << refused;
    EXPECT_TRUE(SampleWebView::isLocalPage("huongdan.html"));
    // In turn: a parent folder, an absolute path, a space, the wrong extension, and no name before
    // the extension.
    for (const char* refused : {"../huongdan.html", "/etc/huongdan.html", "huong dan.html", "huongdan.htm", ".html"})
        EXPECT_FALSE(SampleWebView::isLocalPage(refused)) << refused;
}

TEST_F(WebPageTest, AHelpPageIsCopiedPictureScriptPageAndShownFromTheDataFolderAndAWebAddressFollowsInTheSameView)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the browser engine's own sized deletes do not match under AddressSanitizer";
#endif
    window->show();
    SampleWebView::setServices({window->contentItem(), QStringLiteral(":/assets"), data.filePath("pages")});
    SampleWebView* page = openFrame({1280, 720}, {1160, 600});
    ASSERT_TRUE(page);

    page->setUrl(QStringLiteral("javascript:alert(1)"));
    page->loadWebiew();
    ASSERT_TRUE(page->isOpen());
    step();
    EXPECT_TRUE(shownAddress().isEmpty());  // opened, and nothing loaded in it

    page->CloseWebView();
    step();
    EXPECT_FALSE(page->isOpen());
    EXPECT_FALSE(window->contentItem()->findChild<QQuickItem*>(QStringLiteral("web_view")));

    page->setUrl(QStringLiteral("huongdan.html"));
    page->loadWebiew();
    step();
    const QDir pages(data.filePath("pages"));
    for (const char* file : {"huongdan.jpg", "huongdan.js", "huongdan.html"})
        EXPECT_TRUE(pages.exists(file)) << file;
    EXPECT_EQ(shownAddress(), QUrl::fromLocalFile(pages.filePath("huongdan.html")));
    // (1280 - 1160) / 2 = 60, and (720 - 600) / 2 = 60 for the top. SizeWebView() is not called
    // here, so loading has to compute the margins.
    EXPECT_EQ(page->valueScreenLeft, 60);
    EXPECT_EQ(page->valueScreenTop, 60);

    // There is no close in between, so the address has to replace the help page in the open view.
    page->LoadWebview(QStringLiteral("https://127.0.0.1/su kien"), false);
    page->loadWebiew();
    step();
    EXPECT_EQ(shownAddress(), QUrl("https://127.0.0.1/su%20kien"));
    page->CloseWebView();
    SampleWebView::setServices({});
}
