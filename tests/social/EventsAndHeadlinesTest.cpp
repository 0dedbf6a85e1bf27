/*
 * Checks the banner carousel and its picture cache, the event popup, the message categories, two
 * headline tickers, the gift code form and the like and rate rewards. The fixture connects a
 * recorded client, sends the banner cache to a temporary folder and collects opened web addresses
 * instead of showing pages. A test loads its widgets with screen(), feeds them by calling their
 * handlers or raising client events, then steps the clock and reads the widgets, the sent frames
 * or the messenger's text. Several services and settings are static, so whatever a test sets has
 * to be put back before the next one.
 */
#include "../net/RecordedClient.h"
#include "../ui/UiFixture.h"
#include "BannerCache.h"
#include "BannerCarousel.h"
#include "GameBase.h"
#include "HeadlineManager.h"
#include "HeadlineTaiXiu.h"
#include "HttpRequest.h"
#include "ImageHelper.h"
#include "ItemTree.h"
#include "KivoMessagePack.h"
#include "ManagerBannerEvent.h"
#include "ManagerMessageCategorys.h"
#include "PopupAllMes.h"
#include "PopupEventBanner.h"
#include "PopupManager.h"
#include "PopupLikeRate.h"
#include "PopupNotificationEvent.h"
#include "LogCapture.h"
#include "SampleWebView.h"
#include "ScreenHolder.h"
#include "UIToast.h"
#include "UIViewGiftCode.h"
#include "PopupMessenger.h"
#include "WarpClient.h"
#include "WebView.h"
#include "ZODIR.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
using namespace std::chrono_literals;

// The popup manager finds popups among those registered here, so message() depends on this entry
// being in the loaded scene.
const QByteArray messenger =
    "PopupManager { popups: [ PopupObject { name: 1; sortingOrder: 120; popupTemplate: Component { PopupMessengerView {} } } ] }\n";

/// The events panel, the event popup and the tickers on the stepped clock, their requests going to a recording link.
class EventsAndHeadlinesTest : public WithRecordedClient<UiFixture> {
protected:
    QTemporaryDir dir;
    // Null until screen() has loaded something, which is why first() tests it.
    QQuickItem* root = nullptr;
    QStringList pages;

    void SetUp() override
    {
        connectClient();
        // The cache sits two folders below the temporary directory, so a test can put other files
        // beside it and see whether they survive.
        ManagerBannerEvent::cacheFolder = dir.filePath(QStringLiteral("Sources/Banner"));
        WebView::recordOnly = [this](const QUrl& url) { pages << url.toString(); };
    }
    // These hooks and settings outlive the fixture. The page recorder captures this, so leaving it
    // set would let a later test write into a destroyed object.
    void TearDown() override
    {
        WebView::recordOnly = nullptr;
        ImageHelper::setServices({});
        HttpRequest::Instance().infoBannerEvent.reset();
        ManagerBannerEvent::cacheFolder.clear();
    }
    // Loads the body after the messenger and the event news, both of which the tests rely on
    // without naming them. Call it once the fixture's static settings are in place, and before
    // first() or message().
    QQuickItem* screen(const QByteArray& body)
    {
        // The events' news is kept by the main scene, beside every window that reads it.
        root = loadUi(messenger + "EventNews {}\n" + body, "import Halvex.Social\nimport Halvex.Web");
        return root;
    }
    template <typename T>
    T* first() const
    {
        return root ? root->findChild<T*>() : nullptr;
    }
    QString message() const
    {
        auto* popup = static_cast<Popups::MainMenu::PopupMessenger*>(
            Popups::PopupManager::instance()->GetPopupByName(Enums::Popup::Messenger));
        return popup ? popup->viewModel().ContentText : QString();
    }
    // Counts the frames sent so far whose second byte is the given code, so the result grows over
    // a test and doesn't restart between calls. The cast matters because char may be signed: a
    // code above 127 would otherwise compare as a negative number. Frames of fewer than two bytes
    // are passed over.
    int sentCount(int code) const
    {
        int count = 0;
        for (const QByteArray& frame : link.frames)
            count += frame.size() > 1 && static_cast<quint8>(frame.at(1)) == code;
        return count;
    }
};

QImage picture(QColor colour)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Builds a notice's picture field: the image saved as JPEG, in base64, behind a data URI prefix.
QString eventData(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return QStringLiteral("data:image/jpeg;base64,") + QString::fromLatin1(bytes.toBase64());
}
}  // namespace

TEST(BannerCarouselTest, StepsBackAndForthEveryThreeSecondsAndSwipesOneBannerWithinTheEnds)
{
    BannerCarousel carousel;
    carousel.reset(4);
    QList<int> order{carousel.target()};
    // A step normally needs 2.0 s and one more call of 1.01 s, just over three seconds. On step 2
    // touchDown throws the first two seconds away, so the inner loop needs three calls (1.01,
    // 2.02, 3.03) before advance reports a move. The order of targets has to come out the same in
    // spite of it.
    for (int step = 0; step < 7; ++step) {
        carousel.advance(2.0);
        if (step == 2)
            carousel.touchDown();  // the wait begins again: this step takes two more seconds
        while (!carousel.advance(1.01)) {
        }
        order << carousel.target();
    }
    EXPECT_EQ(order, (QList<int>{0, 1, 2, 3, 2, 1, 0, 1}));

    carousel.reset(4);
    // The swipes run on from one another. Fifty is the shortest that counts and a negative
    // distance goes forward: -50 moves 0 to 1, -49 leaves it at 1, -80 moves only one banner, to
    // 2. The second swipe and the last push past the ends, 0 and 3, and stay there.
    const struct {
        double dx;
        int target;
    } swipes[] = {{49, 0}, {50, 0}, {-50, 1}, {-49, 1}, {-80, 2}, {60, 1}, {-50, 2}, {-50, 3}, {-50, 3}};
    for (const auto& swipe : swipes) {
        carousel.swipe(swipe.dx);
        EXPECT_EQ(carousel.target(), swipe.target) << swipe.dx;
    }
    // Both results are 100 divided by the count and rounded up: 33.3 becomes 34 and 0.67 becomes
    // 1. Rounding down would give 0 for 150 and leave three steps at 99.
    EXPECT_EQ(ManagerBannerEvent::progressStep(3), 34);
    EXPECT_EQ(ManagerBannerEvent::progressStep(150), 1);
}

TEST_F(EventsAndHeadlinesTest, BannerPicturesAreKeptOnePerAddressOnlyWhenTheyAreAndTheChainGoesOn)
{
    const QUrl tet(QStringLiteral("https://portal.test/a/tet.png")), second(QStringLiteral("https://portal.test/b/tet.png")),
        missing(QStringLiteral("https://portal.test/lucky.png"));
    BannerCache cache(ManagerBannerEvent::cacheFolder);
    EXPECT_NE(cache.pathOf(tet), cache.pathOf(second)) << "two addresses ending alike keep two pictures";
    // A kept file that no longer reads as a picture is fetched again.
    QDir().mkpath(ManagerBannerEvent::cacheFolder);
    QFile corrupt(cache.pathOf(tet));
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
    corrupt.write("<html>404</html>");
    corrupt.close();
    // A file in the data folder but outside the cache folder, checked again at the end.
    QFile bundle(dir.filePath(QStringLiteral("bundle.rcc")));
    ASSERT_TRUE(bundle.open(QIODevice::WriteOnly));
    bundle.write("kept");
    bundle.close();

    QList<QUrl> fetched;
    // The reply is already complete when it is returned, so the chain of fetches needs no network
    // or waiting. The missing address gets a 404 without an image, and the other two get different
    // colours.
    ImageHelper::setServices({.fetch = [&](const Lifetime&, const QUrl& url) {
        fetched << url;
        Completion<PictureReply> reply;
        reply.set(url == missing ? PictureReply{404, {}, QStringLiteral("not found")}
                                 : PictureReply{200, picture(url == tet ? Qt::red : Qt::blue), {}});
        return reply;
    }});
    // The order matters below: index 0 has a picture and a web link, index 1 has neither, and
    // index 2 shows whether loading goes on past the failure.
    HttpRequest::Instance().infoBannerEvent =
        InforBannerEvent{{{tet.toString(), QStringLiteral("https://portal.test/events/tet")},
                          {missing.toString(), QStringLiteral("javascript:alert(1)")},
                          {second.toString(), QStringLiteral("https://portal.test/events/daily")}}};
    screen("EventsPanel {}\nSampleWebViewView {}");
    SampleWebView::setServices({root, {}, {}});
    auto* banners = first<ManagerBannerEvent>();
    ASSERT_TRUE(banners);
    root->findChild<UIAnimation*>(QStringLiteral("events_window"))->Show();
    step(30);
    EXPECT_EQ(banners->count(), 3);
    // Three addresses in order, once apiece: the damaged file for the first did not spare its
    // fetch, and the 404 in the middle neither stopped the third nor was tried again.
    EXPECT_EQ(fetched, (QList<QUrl>{tet, missing, second}));
    EXPECT_TRUE(cache.load(tet) && cache.load(second));
    EXPECT_FALSE(QFile::exists(cache.pathOf(missing))) << "an error page is not kept";
    ASSERT_TRUE(itemNamed(root, QStringLiteral("banner_placeholder_1")));
    EXPECT_FALSE(itemNamed(root, QStringLiteral("banner_placeholder_0"))->isVisible());
    EXPECT_TRUE(itemNamed(root, QStringLiteral("banner_placeholder_1"))->isVisible()) << "a banner without its picture keeps its placeholder";
    EXPECT_TRUE(bundle.exists()) << "the banners leave the rest of the data folder alone";

    // The javascript: link is opened first and must leave no trace, so the one page recorded comes
    // from index 0.
    banners->open(1);
    banners->open(0);
    step();
    EXPECT_EQ(pages, QStringList{QStringLiteral("https://portal.test/events/tet")}) << "only a web page opens";
    // The services were given this scene's root, so they are emptied before the scene goes away.
    SampleWebView::setServices({});
}

TEST_F(EventsAndHeadlinesTest, TheEventPopupShowsOnlyAnActiveEventAndSurvivesABadPicture)
{
    screen("PopupEventBannerView {}");
    auto* popup = first<PopupEventBanner>();
    ASSERT_TRUE(popup);
    const QString none = QString::fromUtf8(PopupEventBanner::noEvent);
    popup->Open();
    step();
    EXPECT_EQ(message(), none) << "before any notice";
    EventBannerBadget badge;
    // The last field is the active flag. With it false the popup takes the data but stays closed,
    // even though the picture and the address are good.
    badge.current_event = {eventData(picture(Qt::green)), QStringLiteral("https://portal.test/events/current"), false};
    popup->setData(badge);
    step();
    EXPECT_FALSE(popup->uiAnimationContent->isVisible());
    badge.current_event.active = true;
    popup->setData(badge);
    step(20);
    EXPECT_TRUE(popup->uiAnimationContent->isVisible());
    EXPECT_TRUE(popup->m_Image->hasPicture());
    // The event is still active, so only the picture changes: the old green one must go instead of
    // staying on under the new data, and the popup must not close.
    badge.current_event.data = QStringLiteral("data:image/jpeg;base64,@@not base64@@");
    popup->setData(badge);
    step();
    EXPECT_TRUE(popup->uiAnimationContent->isVisible());
    EXPECT_FALSE(popup->m_Image->hasPicture()) << "a picture that does not decode leaves the frame empty";
}

TEST_F(EventsAndHeadlinesTest, CategoriesAndTheEventHeardBeforeTheirWindowsAreMadeShowInThemOnceMade)
{
    // The holders build their templates only when asked, so at first neither the panel nor the
    // event popup exists. PopupAllMes stands outside them and is there to receive the event's
    // notice.
    screen(R"(ScreenHolder { objectName: "events_holder"; screenTemplate: Component { EventsPanel {} } }
ScreenHolder { serves: "event_popup"; screenTemplate: Component { PopupEventBannerView {} } }
PopupAllMes {})");
    auto* mail = first<PopupAllMes>();
    auto* events = root->findChild<ScreenHolder*>(QStringLiteral("events_holder"));
    ASSERT_TRUE(mail && events);
    // Ids are the type times ten plus the index, so type 2 has 20, 21 and 22; they stay distinct
    // up to ten articles a type.
    const auto category = [](int type, int articles) {
        listCategory made{.label = QStringLiteral("Mục %1").arg(type), .type = qint16(type)};
        for (int i = 0; i < articles; ++i)
            made.details.append({.id = qint16(type * 10 + i), .type = qint16(type), .title = QStringLiteral("Bài %1").arg(i)});
        return made;
    };
    // The three types carry 2, 3 and 1 articles. As the numbers differ, the counts checked below
    // would show a category landing in the wrong list.
    client->OnMessageCategoryDone.raise(std::make_shared<MessageCategory>(MessageCategory{{category(1, 2), category(2, 3), category(3, 1)}}), {});
    step();
    EXPECT_FALSE(first<ManagerMessageCategorys>()) << "no push makes the panel";

    // The push came before this panel existed and isn't raised again, so the lists can fill only
    // from what was kept of it.
    ASSERT_TRUE(events->make());
    step();
    auto* lists = first<ManagerMessageCategorys>();
    ASSERT_TRUE(lists);
    EXPECT_EQ(lists->listNotifi->count(), 2);
    EXPECT_EQ(lists->listEvent->count(), 3);
    EXPECT_EQ(lists->listGuid->count(), 1);
    EXPECT_EQ(lists->bannerLabel->text(), QStringLiteral("Mục 1"));

    // The running event's notice makes its popup and opens it on the event.
    EXPECT_FALSE(first<PopupEventBanner>());
    EventBannerBadget badge;
    badge.current_event = {eventData(picture(Qt::green)), QStringLiteral("https://portal.test/events/current"), true};
    mail->openEventBanner(badge);
    step(20);
    auto* popup = first<PopupEventBanner>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->uiAnimationContent->isVisible());
    EXPECT_TRUE(popup->m_Image->hasPicture());
    // Once it has ended, the panel's button finds none.
    popup->Close();
    // The popup already exists and has shown the event, so opening it again must not bring the old
    // picture back but give the same message as when there was no notice.
    mail->hideEventBadget();
    popup->Open();
    step();
    EXPECT_EQ(message(), QString::fromUtf8(PopupEventBanner::noEvent));
}

TEST_F(EventsAndHeadlinesTest, TheTickerScrollsByLengthShowsPushedWinsFirstAndRewindsWhenShown)
{
    screen("HeadlineStrip {}");
    auto* ticker = first<HeadlineManager>();
    ASSERT_TRUE(ticker);
    // Scroll time has a floor: widths of 40 and 100 take equally long, while 200 takes twice as
    // long as 100.
    EXPECT_DOUBLE_EQ(ticker->scrollTime(40), ticker->scrollTime(100));
    EXPECT_DOUBLE_EQ(ticker->scrollTime(200), 2 * ticker->scrollTime(100));
    EXPECT_GE(sentCount(53), 1) << "the ticker asks for its headlines when it starts";

    const auto headline = [](const char* text, int senderId = 0) {
        Message made;
        made.content = QString::fromUtf8(text);
        made.senderId = senderId;
        made.type = 3;
        made.defaultHeadline = true;
        return made;
    };
    ticker->Wc_OnGetSystemMessagesDone(WarpResponseResultCode::SUCCESS, {headline("Một"), headline("Hai")});
    EXPECT_TRUE(ticker->running());
    EXPECT_EQ(ticker->contentTxt->text(), QStringLiteral("Một"));
    // This headline has the default flag set but comes from sender 7, and so doesn't count as a
    // default. The two from the earlier reply must stay.
    ticker->Wc_OnGetSystemMessagesDone(WarpResponseResultCode::SUCCESS, {headline("Của người chơi", 7)});
    EXPECT_EQ(ticker->defaults().size(), 2) << "a reply without defaults keeps them";

    // The wins arrive while "Một" is on the strip. They wait for it to finish and run in the order
    // they came; then the defaults go on with "Hai", the one after "Một", and come round to "Một"
    // again.
    for (const char* win : {"Thắng A", "Thắng B", "Thắng C"})
        ticker->Wc_OnNewHeadLine({QString::fromUtf8(win), 1});
    QStringList shown;
    for (int line = 0; line < 5; ++line) {
        const QString now = ticker->contentTxt->text();
        // Waits for the text to change, at most 30 s a line, so a ticker that has stopped fails
        // the comparison below and doesn't hang the test.
        driver->runUntil([&] { return ticker->contentTxt->text() != now; }, 30s);
        shown << ticker->contentTxt->text();
    }
    EXPECT_EQ(shown, (QStringList{"Thắng A", "Thắng B", "Thắng C", "Hai", "Một"}));
    EXPECT_TRUE(ticker->queued().isEmpty());

    auto* strip = root->findChild<QQuickItem*>(QStringLiteral("headline_strip"));
    run(2s);
    // After two seconds the line is partway along. Showing the strip again must put it back at
    // 1000 at once, before another frame is stepped.
    strip->setVisible(false);
    step();
    strip->setVisible(true);
    EXPECT_DOUBLE_EQ(ticker->rect->x(), 1000) << "shown again, the line starts over";
    step();
    // A moving line stands on whole pixels.
    EXPECT_EQ(ticker->rect->x(), std::round(ticker->rect->x()));
}

TEST_F(EventsAndHeadlinesTest, InTheLobbysNarrowStripEachLineEntersAtItsEdgeAtOnceAndKeepsItsPace)
{
    // As the lobby has it, beside the jackpot ticker: a room far narrower than where a line starts.
    screen("HeadlineStrip { width: 320 }");
    auto* ticker = first<HeadlineManager>();
    ASSERT_TRUE(ticker);
    // The visible width is that of the item that holds the line, not of the strip itself. The
    // check below makes sure that a line starting at 1000 would begin out of sight.
    const double room = ticker->rect->parentItem()->width();
    ASSERT_LT(room, 1000);
    Message made;
    made.type = 3;
    made.defaultHeadline = true;
    QList<Message> lines;
    for (const char* text : {"Chào mừng đến bàn: đăng nhập mỗi ngày để nhận quà!", "Thắng lớn, tên bạn chạy trên bảng tin."}) {
        made.content = QString::fromUtf8(text);
        lines << made;
    }
    ticker->Wc_OnGetSystemMessagesDone(WarpResponseResultCode::SUCCESS, lines);
    for (const Message& line : lines) {
        SCOPED_TRACE(line.content.toStdString());
        driver->runUntil([&] { return ticker->contentTxt->text() == line.content; }, 40s);
        // One more frame after the text changes, so that the width and position read next belong
        // to this line and not to the previous one.
        step();
        const double width = ticker->rect->width(), entered = ticker->rect->x();
        ASSERT_GT(width, 0);
        EXPECT_LE(entered, room) << "in sight from its first frame";
        // Less than 12 pixels past the edge: the line has entered at the edge and not jumped into
        // the middle of the strip.
        EXPECT_GT(entered, room - 12);
        // The pace of a line that runs from 1000 to its own width left of the strip in its scroll time.
        run(1s);
        EXPECT_NEAR(entered - ticker->rect->x(), (1000 + width) / ticker->lineTime(), 3);
    }
}

TEST_F(EventsAndHeadlinesTest, TheTaiXiuTickerShowsTheTopThreeThenEachNewVipOnce)
{
    screen("HeadlineTaiXiuStrip { width: 280; height: 32 }");
    auto* ticker = first<HeadlineTaiXiu>();
    ASSERT_TRUE(ticker);
    // Builds one notice of either kind; the part that the kind doesn't use stays empty.
    const auto notice = [&](int type, QList<QString> top3, QString user = {}) {
        auto data = std::make_shared<DataHeadlineTaiXiu<DataTopUser>>();
        data->type = type;
        data->data.top3 = std::move(top3);
        data->data.new_user = std::move(user);
        ticker->OnHeadlineTaiXiuMiniGameDone(data);
    };
    notice(HeadlineTaiXiu::topThree, {QStringLiteral("Cũ 1")});
    notice(HeadlineTaiXiu::topThree, {QStringLiteral("Top 1"), QStringLiteral("Top 2"), QStringLiteral("Top 3")});
    notice(HeadlineTaiXiu::newVip, {}, QStringLiteral("Vip A"));
    notice(HeadlineTaiXiu::newVip, {}, QStringLiteral("Vip B"));
    EXPECT_EQ(ticker->tops().size(), 3) << "the top three is replaced, not added to";
    QStringList shown;
    // Moves the ticker by hand, a sixtieth of a second at a time. The limit of 20000 frames, about
    // 333 s, ends the loop if the ticker doesn't rest. A text is noted only when it differs from
    // the last one noted, so a line counts once however many frames it takes.
    for (int frame = 0; frame < 20000 && ticker->running(); ++frame) {
        ticker->Move(1.0 / 60);
        if (shown.isEmpty() || shown.last() != ticker->textHeadline->text())
            shown << ticker->textHeadline->text();
    }
    // Blank texts are dropped only after the run. While they are in the list they separate two
    // showings, so a line that came back after a blank would still appear twice and fail the
    // comparison.
    shown.removeAll(QString());
    EXPECT_EQ(shown, (QStringList{"Top 1", "Top 2", "Top 3", "Vip A", "Vip B"}));
    EXPECT_FALSE(ticker->running()) << "without more notices it rests";
}

TEST_F(EventsAndHeadlinesTest, AGiftCodeGoesAsTypedUnloggedAndTheNextOneGoesOnceAnswered)
{
    screen("PopupNotificationEventView {}");
    auto* popup = first<Popups::MainMenu::PopupNotificationEvent>();
    auto* form = first<UIViewGiftCode>();
    ASSERT_TRUE(popup && form);
    popup->BindLoadedModels();
    popup->OpenGiftCode();
    step(30);
    ASSERT_TRUE(form->isActive());
    form->inputGiftcode->setText(QStringLiteral("TET2026"));
    {
        // The capture covers just the submission, the moment when the typed code could reach the
        // log.
        LogCapture log;
        popup->OnButtonGiftCodeSubmitClick();
        step();
        for (const QString& line : log.lines())
            EXPECT_FALSE(line.contains(QStringLiteral("TET2026"))) << line.toStdString();
    }
    ASSERT_EQ(sentCount(117), 1);
    // The code does travel in the request, so its absence from the log isn't due to nothing having
    // been sent.
    EXPECT_TRUE(link.frames.last().contains("TET2026"));
    EXPECT_FALSE(form->btSubmit->interactable());
    // The button comes back after its rest although no answer has arrived yet.
    run(0.6s);
    EXPECT_TRUE(form->btSubmit->interactable());

    // The refusal's own text has to reach the player through the messenger popup.
    client->OnResponse(WarpRequestTypeCode::GITF_CODE_NEW, 0,
                       KivoMessagePack::pack(R"({"success":false,"code":2,"message":"Bạn đã sử dụng mã quà tặng này rồi"})"));
    step();
    EXPECT_EQ(message(), QStringLiteral("Bạn đã sử dụng mã quà tặng này rồi"));
    EXPECT_FALSE(form->btSubmit->interactable()) << "an answer rests the button too";
    run(0.6s);
    // Sending again works only because the first request was answered: the total goes from 1 to 2.
    form->Submit();
    step();
    EXPECT_EQ(sentCount(117), 2) << "an answered code frees the way for the next";
}

TEST_F(EventsAndHeadlinesTest, TheLikeAndRateButtonsFollowTheAccountAndClaimOnceAfterThreeSeconds)
{
    // A user without a Facebook id, which keeps the like button disabled while the rate button is
    // ready. These settings are static and are put back at the end of the test.
    ZODIR::me = std::make_shared<UserData>();
    GameBase::fbFanpage.clear();
    GameBase::downloadURL.clear();
    GameBase::rateReward = 5000;
    screen("UIToastView {}\nPopupNotificationEventView {}");
    auto* popup = first<Popups::MainMenu::PopupNotificationEvent>();
    auto* rewards = first<PopupLikeRate>();
    ASSERT_TRUE(popup && rewards);
    popup->BindLoadedModels();
    popup->OpenGiftCode();
    step(30);
    EXPECT_EQ(sentCount(8), 1) << "the popup asks for the rewards' amounts when shown";
    EXPECT_TRUE(rewards->rateLabel->markup().endsWith(QStringLiteral("5000 Xu </color>")));
    EXPECT_FALSE(rewards->likeButton->interactable());
    EXPECT_EQ(rewards->likeButtonText->text(), QStringLiteral("Cần đăng nhập FB"));
    EXPECT_TRUE(rewards->rateButton->interactable());
    EXPECT_EQ(rewards->rateButtonText->text(), QStringLiteral("Rate"));

    // Changing the id tells nobody; the buttons pick it up when the page is shown again. It is
    // shown twice so that a handler connected anew at every showing would be noticed: one tap
    // would then send two claims.
    ZODIR::me->faceBookId = QStringLiteral("100200300");
    auto* window = root->findChild<QQuickItem*>(QStringLiteral("giftcode_page"));
    for (int showing = 0; showing < 2; ++showing) {
        window->setVisible(false);
        step();
        window->setVisible(true);
        step();
    }
    EXPECT_EQ(rewards->likeButtonText->text(), QStringLiteral("Like"));
    rewards->likeButton->clicked.raise();
    // Nothing may go out at 2.9 s, and exactly one claim by 3.1 s.
    run(2.9s);
    EXPECT_EQ(sentCount(109), 0);
    run(0.2s);
    EXPECT_EQ(sentCount(109), 1) << "one tap, one claim, three seconds on";

    // Code 27 is a refusal that still settles the matter: the reward counts as already received,
    // so the flag is set and the button closes. Compare code 5 below, which changes nothing, and
    // code 0, which grants the reward.
    client->OnResponse(WarpRequestTypeCode::GET_LIKE_REWARD, 27, {});
    step();
    EXPECT_TRUE(ZODIR::me->isLikeReward);
    EXPECT_EQ(UIToast::instance()->message->text(), QStringLiteral("Bạn đã nhận phần thưởng thích fanpage rồi!"));
    EXPECT_EQ(rewards->likeButtonText->text(), QStringLiteral("Đã nhận"));
    EXPECT_FALSE(rewards->likeButton->interactable());

    client->OnResponse(WarpRequestTypeCode::GET_RATE_REWARD, 5, {});
    step();
    EXPECT_FALSE(ZODIR::me->isRateReward) << "another refusal leaves the reward to try again";
    client->OnResponse(WarpRequestTypeCode::GET_RATE_REWARD, 0, {});
    step();
    EXPECT_TRUE(ZODIR::me->isRateReward);
    EXPECT_EQ(rewards->rateButtonText->text(), QStringLiteral("Đã nhận"));
    ZODIR::me.reset();
    GameBase::rateReward = 0;
}
