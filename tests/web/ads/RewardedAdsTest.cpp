/*
 * Follows a rewarded video from the player's choice to the portal's coin balance: the loaded ad,
 * the first-time explanation, the transaction, the claim and the cool-down. The fixture obtains a
 * token, registers a signature with the portal and hands the view a desktop ad service. Two clocks
 * are in play: now, set by hand, stamps a claim and tells how old a stored one is, while the
 * engine's stepped clock runs the countdown on screen. The tick conversion is tested on its own,
 * without the fixture.
 */
#include "../WebFixture.h"
#include "DesktopRewardedAds.h"
#include "GoogleMobileAdsDemo.h"
#include "WebApi.h"

#include <QQmlComponent>

namespace {
/// The rewarded video's view in the fixture's scene, over the desktop ad
/// service, against the practice portal with a token and a player's signature.
class RewardedAdsTest : public WebFixture {
protected:
    RewardedAdsTest() : ads(*engine, window->contentItem())
    {
        // No configuration is fetched here, so the base is set by hand, and before the token
        // request that uses it.
        channel.base = portal.apiBase().toString() + "api/";
        // Ends the shell's chain at the token, so no version or location request follows.
        shell.runsVersionCheck = false;
        HttpRequest::Instance().GetApiToken();
        EXPECT_TRUE(settle([&] { return shell.tokenStatus.has_value(); }));
        GameBase::sign = QStringLiteral("sign-of-minhkhoi88");
        portal.acceptSignature(GameBase::sign, QStringLiteral("minhkhoi88"));
        ShellState::videoad_unit_id = QStringLiteral("practice-rewarded-video");
        GameBase::adsDes = false;
        // WebFixture's reset leaves these two keys alone. Without firstWatchAds the next watch
        // counts as the first and is explained.
        for (const char* key : {"firstWatchAds", "GetGoogleAdsConfig"})
            CachingPlayerPrefs::getInstance().Remove(QString::fromLatin1(key));
        // The lambda reads now through the fixture at each call, so a test changes the date simply
        // by assigning it.
        GoogleMobileAdsDemo::setServices({&ads, &settings, {QStringLiteral("test-device-7f3a")}, [this] { return now; }});
        window->show();
    }
    ~RewardedAdsTest() override
    {
        // The view's ads go before the service that made them.
        if (viewItem)
            engine->destroy(viewItem);
        // Carries out pending deleteLater requests at once; objects still waiting for one would
        // otherwise outlive ads, which is destroyed after this body.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GoogleMobileAdsDemo::setServices({});
    }

    // A stored claim and the value of now must be in place before this call, as the view takes up
    // a running cool-down when it opens. Callers check the result for null.
    GoogleMobileAdsDemo* openView()
    {
        QQmlComponent view(&qml, QUrl(QStringLiteral("qrc:/qt/qml/Halvex/Web/ads/GoogleMobileAdsDemoView.qml")));
        EXPECT_TRUE(view.isReady()) << view.errorString().toStdString();
        viewItem = engine->instantiate(view, window->contentItem());
        EXPECT_TRUE(settle([] { return GoogleMobileAdsDemo::instance() && GoogleMobileAdsDemo::instance()->isInitAds; }));
        return GoogleMobileAdsDemo::instance();
    }
    template <typename T>
    T* part(const char* name) const
    {
        return viewItem ? viewItem->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }
    // Needs an open view: part gives null before openView, or when name and type do not match.
    bool counting() const { return part<QQuickItem>("video_countdown")->isVisible(); }

    DesktopRewardedAds ads;
    QDateTime now{QDate(2026, 1, 28), QTime(12, 0)};
    QPointer<QQuickItem> viewItem;
};
}  // namespace

TEST_F(RewardedAdsTest, AWatchedVideoIsClaimedOnceWithItsTransactionAndStartsTheCoolDown)
{
    GoogleMobileAdsDemo* demo = openView();
    ASSERT_TRUE(demo);
    EXPECT_EQ(demo->waitTime, PracticeWebPortal::adWaitTime);
    EXPECT_EQ(ads.testDevices(), QStringList{"test-device-7f3a"});
    EXPECT_FALSE(counting());  // no reward claimed yet
    ASSERT_TRUE(settle([&] { return demo->rewardedAd && demo->rewardedAd->isLoaded(); }));

    // The first time, the video is explained; OK goes on to it.
    demo->UserChoseToWatchAd();
    EXPECT_EQ(message().TitleText, "Quảng cáo");
    EXPECT_EQ(message().ContentText, "Xem Quảng Cáo này để nhận thưởng 5000 xu");
    EXPECT_EQ(message().Button2Text, "Huỷ");
    message().Button1Action();
    EXPECT_TRUE(part<QQuickItem>("video_loading")->isVisible());
    ASSERT_TRUE(settle([&] { return demo->initializeAdmob.has_value(); }));
    EXPECT_EQ(demo->initializeAdmob->status, 0);
    // Copied, because the second watch below replaces initializeAdmob.
    const QString transId = demo->initializeAdmob->data.transId;
    EXPECT_FALSE(part<QQuickItem>("video_loading")->isVisible());

    // The desktop ad counts its five seconds down, then the reward is claimed.
    ASSERT_TRUE(settle([&] { return portal.adCoins(QStringLiteral("minhkhoi88")) > 0; }));
    EXPECT_EQ(portal.adCoins(QStringLiteral("minhkhoi88")), PracticeWebPortal::adReward);
    // A wait of its own, since the portal credits the coins before its reply has reached the
    // client and started the countdown.
    ASSERT_TRUE(settle([&] { return counting(); }));
    EXPECT_EQ(part<Label>("video_countdown_seconds")->text(), "300");
    EXPECT_TRUE(settings.getString(QStringLiteral("waitTimeRewardAds")) == QString::number(GoogleMobileAdsDemo::ticksOf(now)));

    // The same transaction earns nothing twice.
    const HttpRequestHelper<QString> again;
    complete(WebApi::admobReward(transId).send(again, {}, {}));
    EXPECT_EQ(portal.adCoins(QStringLiteral("minhkhoi88")), PracticeWebPortal::adReward);

    // Next time there is no explanation.
    forgetMessage();
    ASSERT_TRUE(settle([&] { return demo->rewardedAd && demo->rewardedAd->isLoaded(); }));
    demo->UserChoseToWatchAd();
    EXPECT_TRUE(message().TitleText.isEmpty());
    // A different transaction id proves that a new watch began without anyone pressing OK.
    ASSERT_TRUE(settle([&] { return demo->initializeAdmob && demo->initializeAdmob->data.transId != transId; }));
}

TEST_F(RewardedAdsTest, TheCoolDownCountsFromTheStoredClaimAndHidesWhenItEnds)
{
    settings.setString(QStringLiteral("waitTimeRewardAds"), QString::number(GoogleMobileAdsDemo::ticksOf(now)));
    // Of 300 seconds 60.4 have gone, leaving 239.6: the label shows 239 and the fill is 239.6 /
    // 300, about 0.8. After 200 stepped seconds 39.6 remain, shown as 39, and 40 more take it
    // below zero, which hides the countdown.
    now = now.addMSecs(60'400);
    GoogleMobileAdsDemo* demo = openView();
    ASSERT_TRUE(demo);
    ASSERT_TRUE(counting());
    EXPECT_EQ(part<Label>("video_countdown_seconds")->text(), "239");
    EXPECT_NEAR(part<Picture>("video_countdown_fill")->fillAmount(), 0.8, 0.01);
    run(Seconds(200));
    EXPECT_EQ(part<Label>("video_countdown_seconds")->text(), "39");
    run(Seconds(40));
    EXPECT_FALSE(counting());
}

TEST_F(RewardedAdsTest, ARefusedTransactionShowsNoVideoAndClaimsNothing)
{
    GameBase::sign = QStringLiteral("a-signature-nobody-granted");
    // Marks the explanation as already seen, so the choice goes straight to the transaction
    // request.
    CachingPlayerPrefs::getInstance().Add(QStringLiteral("firstWatchAds"), QStringLiteral("true"));
    GoogleMobileAdsDemo* demo = openView();
    ASSERT_TRUE(demo);
    ASSERT_TRUE(settle([&] { return demo->rewardedAd && demo->rewardedAd->isLoaded(); }));
    demo->UserChoseToWatchAd();
    EXPECT_TRUE(message().TitleText.isEmpty());
    ASSERT_TRUE(settle([&] { return demo->initializeAdmob.has_value(); }));
    EXPECT_EQ(demo->initializeAdmob->status, 1);
    // Longer than the five seconds the desktop ad counts, so a video shown by mistake would have
    // ended and been claimed by now.
    idle(Seconds(7));
    EXPECT_FALSE(part<QQuickItem>("video_loading")->isVisible());
    EXPECT_TRUE(demo->rewardedAd && demo->rewardedAd->isLoaded());  // never shown
    EXPECT_EQ(portal.adCoins(QStringLiteral("minhkhoi88")), 0);
    EXPECT_FALSE(counting());
}

TEST(RewardedAdsTicks, LocalTimesCountInTicksFromTheFirstDayOfYearOne)
{
    EXPECT_EQ(GoogleMobileAdsDemo::ticksOf(QDateTime(QDate(1, 1, 1), QTime(0, 0))), 0);
    // A tick is 100 ns, so a day has 864,000,000,000 of them, and 730,119 days lie between the two
    // dates. The 1.5 seconds in the next check add 15,000,000.
    EXPECT_EQ(GoogleMobileAdsDemo::ticksOf(QDateTime(QDate(2000, 1, 1), QTime(0, 0))), 630822816000000000);
    EXPECT_EQ(GoogleMobileAdsDemo::ticksOf(QDateTime(QDate(2000, 1, 1), QTime(0, 0, 1, 500))), 630822816015000000);
}
