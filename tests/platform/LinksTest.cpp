/*
 * Checks which addresses Links lets out of the app, and that the clipboard gives back the text it
 * was given. Opened registers itself with QDesktopServices for every scheme the tables use, so an
 * address that gets through lands in its list instead of starting a real program.
 */
#include "Clipboard.h"
#include "Links.h"
#include "QtPrinters.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <gtest/gtest.h>

namespace {
// Stands in for the browser and the dialler, recording what reached them.
class Opened : public QObject {
    Q_OBJECT
public:
    // The schemes that must be refused are registered too, so a wrongly opened one is recorded. Qt
    // calls the slot by the name "open", so renaming it breaks the recording. Handlers are
    // process-wide: the destructor must list the same schemes.
    Opened()
    {
        for (const char* scheme : {"http", "https", "tel", "file", "javascript", "intent", "sms"})
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~Opened() override
    {
        for (const char* scheme : {"http", "https", "tel", "file", "javascript", "intent", "sms"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }
};
}  // namespace

TEST(Links, OnlyWebAddressesAndPhoneNumbersLeaveTheApp)
{
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://portal.example/tin-tuc?id=5", true},
        {"http://127.0.0.1:8080/", true},
        {"HTTPS://portal.example", true},
        {"tel:19000000", true},
        {"tel:+84901234567", true},
        {"tel:+84+90", true},
        {"tel://19000000", false},
        {"tel:1900 0000", false},
        {"tel:1900?body=x", false},
        {"tel:*100#", false},
        {"tel:", false},
        {"tel://+", false},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan#Intent;end", false},
        {"sms:123", false},
        {"portal.example", false},
        {"", false},
    };
    for (const auto& [url, opens] : cases) {
        // A fresh recorder for each row keeps the count at 0 or 1. Checking it beside the return
        // value catches an address reported as refused but opened anyway.
        Opened opened;
        EXPECT_EQ(Links::open(QUrl(url)), opens) << url;
        EXPECT_EQ(opened.urls.size(), opens ? 1 : 0) << url;
    }
}

TEST(Links, CallDialsExactlyTheNumberGiven)
{
    Opened opened;
    EXPECT_TRUE(Links::call("19000000"));
    EXPECT_TRUE(Links::call("+84901234567"));
    EXPECT_FALSE(Links::call("1900 0000"));
    EXPECT_FALSE(Links::call("19000000@evil"));
    // The two refused numbers must have left nothing behind. This is an ASSERT because the next
    // lines index the list.
    ASSERT_EQ(opened.urls.size(), 2);
    EXPECT_EQ(opened.urls[0].toString(), "tel:19000000");
    EXPECT_EQ(opened.urls[1].toString(), "tel:+84901234567");
}

TEST(Clipboard, HoldsWhatThePlayerCopied)
{
    Clipboard::setText("Mã thẻ 1234-5678");
    EXPECT_EQ(Clipboard::text(), "Mã thẻ 1234-5678");
}

#include "LinksTest.moc"
