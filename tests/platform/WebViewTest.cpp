/*
 * Drives a real page through the WebView: a refused address, opening a local file, a script's
 * result, a message from the page, and closing. The item named "web_view" in the window's tree
 * shows when the view exists.
 */
#include "NetworkFixture.h"
#include "WebView.h"

#include <QFile>
#include <QTemporaryDir>

TEST_F(NetworkFixture, TheWebViewIsMadeOnlyWhenAPageOpensAndTalksBack)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the browser engine's own sized deletes do not match under AddressSanitizer";
#endif
    window->show();
    QTemporaryDir dir;
    // The space in the name checks that the path survives being turned into a URL and back.
    QFile page(dir.filePath("help page.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body><h1>Hướng dẫn</h1></body></html>");
    page.close();

    WebView web(*engine, window->contentItem());
    EXPECT_FALSE(web.open(QUrl("javascript:alert(1)")));
    EXPECT_FALSE(window->contentItem()->findChild<QQuickItem*>("web_view"));

    Lifetime owner;
    QList<QUrl> loaded;
    QStringList messages;
    web.pageLoaded.subscribe(owner, [&](const QUrl& url) { loaded << url; });
    web.message.subscribe(owner, [&](const QString& text) { messages << text; });
    // Set before any view exists, so opening has to apply them: x becomes 90, and the height loses
    // 210 + 210 = 420.
    web.setMargins({90, 210, 90, 210});
    ASSERT_TRUE(web.open(QUrl::fromLocalFile(page.fileName())));
    step();
    QQuickItem* view = window->contentItem()->findChild<QQuickItem*>("web_view");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->x(), 90);
    EXPECT_EQ(view->height(), window->height() - 420);

    ASSERT_TRUE(QTest::qWaitFor([&] { step(); return !loaded.isEmpty(); }, 20000));
    EXPECT_EQ(loaded.first().fileName(), "help page.html");
    auto sum = web.runScript("6 * 7");
    ASSERT_TRUE(settle(sum, 10000));
    EXPECT_EQ(sum.value(), "42");
    (void)web.runScript("location.href = 'halvex-message:xin%20chào'");
    // The page speaks by navigating to its own scheme; the subscriber receives the rest,
    // percent-decoded.
    EXPECT_TRUE(QTest::qWaitFor([&] { step(); return !messages.isEmpty(); }, 10000));
    EXPECT_EQ(messages, QStringList{"xin chào"});

    web.close();
    step();
    EXPECT_FALSE(window->contentItem()->findChild<QQuickItem*>("web_view"));
}
