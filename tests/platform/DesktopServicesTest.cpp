/*
 * Plays through the desktop versions of rewarded ads, store purchases, social login and push
 * messages. The first three open a panel inside the window, and the fixture finds its parts by
 * object name and works them with mouse and key events. Ads follow the engine's clock, which the
 * tests move on with run and step. Signals are gathered into lists, so both their content and
 * their order can be compared. Push messaging uses neither window nor engine and is tested without
 * the fixture.
 */
#include "DesktopPushMessaging.h"
#include "DesktopRewardedAds.h"
#include "DesktopSocialLogin.h"
#include "DesktopStorePurchases.h"
#include "SceneFixture.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {
class DesktopServicesTest : public SceneFixture {
protected:
    // Pointer events reach a window only once it is shown.
    DesktopServicesTest() { window->show(); }

    QQuickItem* overlay() const { return window->contentItem(); }
    QQuickItem* item(const QString& name) const { return overlay()->findChild<QQuickItem*>(name); }
    QString text(const QString& name) const
    {
        QQuickItem* label = item(name);
        return label ? label->property("text").toString() : QString();
    }
    // This turns false only when the panel has left the item tree; hiding it would not be enough.
    bool panelShown() const { return item("service_panel") != nullptr; }
    /// A real press and release on the middle of the named item.
    void tap(const QString& name)
    {
        step();  // lets a new panel lay itself out
        // Looked up on each tap, since a panel from an earlier request may be gone. A failed
        // ASSERT leaves only this helper, and the calling test carries on.
        QQuickItem* target = item(name);
        ASSERT_TRUE(target) << name.toStdString();
        ASSERT_TRUE(target->isVisible()) << name.toStdString();
        // mouseClick expects window coordinates, so the item's own centre has to be mapped to the
        // scene.
        const QPoint centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre);
        step();
    }

    // Keys are sent to the window and land in whatever has focus, so the field must be tapped
    // first. The text goes out byte by byte, which suits plain ASCII only.
    void type(const char* text)
    {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(window.get(), *c);
    }

    Lifetime owner;
};
}  // namespace

TEST_F(DesktopServicesTest, AnAdCountsDownThenGrantsItsRewardAndCloses)
{
    DesktopRewardedAds ads(*engine, overlay());
    ads.setTestDevices({"desktop"});
    EXPECT_TRUE(ads.initialize().value());
    auto ad = ads.createAd("unit-1");
    QStringList seen;
    ad->loaded.subscribe(owner, [&] { seen << "loaded"; });
    ad->opening.subscribe(owner, [&] { seen << "opening"; });
    ad->rewardEarned.subscribe(owner, [&](const QString& type, double amount) {
        seen << QStringLiteral("reward %1 %2").arg(type).arg(amount);
    });
    ad->closed.subscribe(owner, [&] { seen << "closed"; });
    ad->failedToShow.subscribe(owner, [&](const QString&) { seen << "failedToShow"; });

    // Nothing has been loaded yet, so this show must end in failedToShow and open no panel.
    ad->show();
    ad->load();
    // The extra 0.05 s carries the clock clearly past the load time, so the result doesn't hang on
    // the exact last frame.
    run(DesktopRewardedAds::loadTime + 0.05s);
    ASSERT_TRUE(ad->isLoaded());
    ad->show();
    // Showing uses up the loaded ad at once.
    EXPECT_FALSE(ad->isLoaded());
    ASSERT_TRUE(panelShown());
    EXPECT_EQ(text("service_message"), "Phần thưởng sau 5 giây");
    // About 2.95 of the 5 seconds remain after this, and the message must say 3: the rest is not
    // cut down to 2.
    run(2.05s);
    EXPECT_EQ(text("service_message"), "Phần thưởng sau 3 giây");
    EXPECT_FALSE(seen.contains("closed"));
    run(3s);
    EXPECT_FALSE(panelShown());
    // The failed first show leads the list, and the reward comes before closed, so a listener may
    // settle the reward when the ad closes.
    EXPECT_EQ(seen, QStringList({"failedToShow", "loaded", "opening", "reward coins 1", "closed"}));

    // The video's seconds are the app's own: a clock five times as fast plays it in a fifth.
    auto quick = ads.createAd("unit-1");
    quick->rewardEarned.subscribe(owner, [&](const QString&, double) { seen << "quick reward"; });
    quick->load();
    run(DesktopRewardedAds::loadTime + 0.05s);
    ASSERT_TRUE(quick->isLoaded());
    engine->clock().setTimeScale(5);
    quick->show();
    // 1.1 s at five times the speed is 5.5 s of play, past the 5 the reward needs. The ad was
    // loaded at normal speed beforehand, so only the countdown is hurried.
    run(1.1s);
    engine->clock().setTimeScale(1);
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(seen.contains("quick reward"));
}

TEST_F(DesktopServicesTest, AnAdSkippedEarlyClosesWithoutRewardAndBadAdsFailToLoad)
{
    DesktopRewardedAds ads(*engine, overlay());
    auto early = ads.createAd("unit-1");
    QStringList seen;
    early->failedToLoad.subscribe(owner, [&](const QString&) { seen << "failedToLoad"; });
    early->load();
    run(DesktopRewardedAds::loadTime + 0.05s);
    EXPECT_EQ(seen, QStringList{"failedToLoad"});  // not initialised yet

    (void)ads.initialize();
    auto noUnit = ads.createAd("");
    noUnit->failedToLoad.subscribe(owner, [&](const QString&) { seen << "no unit"; });
    noUnit->load();
    auto ad = ads.createAd("unit-1");
    ad->rewardEarned.subscribe(owner, [&](const QString&, double) { seen << "reward"; });
    ad->closed.subscribe(owner, [&] { seen << "closed"; });
    ad->load();
    run(DesktopRewardedAds::loadTime + 0.05s);
    ad->show();
    run(1s);
    tap("service_cancel");
    EXPECT_FALSE(panelShown());
    // With the second already played, this goes well past the moment the reward was due. A
    // countdown that survived the cancel would add "reward" to the list.
    run(6s);
    EXPECT_EQ(seen, QStringList({"failedToLoad", "no unit", "closed"}));
}

TEST_F(DesktopServicesTest, APurchaseIsConfirmedAndStaysPendingUntilCompleted)
{
    DesktopStorePurchases store(*engine, overlay());
    QList<StorePurchase> bought;
    QStringList failures;
    store.purchased.subscribe(owner, [&](const StorePurchase& purchase) { bought << purchase; });
    store.purchaseFailed.subscribe(owner, [&](const QString& product, const QString& why) {
        failures << product + ": " + why;
    });
    // Before initialize no product is known, so this fails as ProductUnavailable, just like gold_9
    // below, which is not in the catalogue.
    store.purchase("gold_1");
    ASSERT_TRUE(store.initialize({"gold_1", "gold_2"}).value());
    store.purchase("gold_9");
    store.purchase("gold_2");
    ASSERT_TRUE(panelShown());
    EXPECT_EQ(text("service_message"), "Mua gói gold_2?");
    // A second purchase while one awaits its answer fails at once and leaves the open panel alone,
    // so the confirm that follows buys gold_2.
    store.purchase("gold_1");
    tap("service_confirm");
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(failures, QStringList({"gold_1: ProductUnavailable", "gold_9: ProductUnavailable",
                                     "gold_1: ExistingPurchasePending"}));
    ASSERT_EQ(bought.size(), 1);
    EXPECT_EQ(bought[0].productId, "gold_2");
    EXPECT_FALSE(bought[0].transactionId.isEmpty());
    EXPECT_TRUE(bought[0].receipt.contains(bought[0].transactionId));

    (void)store.initialize({"gold_1", "gold_2"});
    ASSERT_EQ(bought.size(), 2);  // not completed, so reported again
    // The repeated report keeps its transaction id, which lets a receiver tell it from a second
    // purchase.
    EXPECT_EQ(bought[1].transactionId, bought[0].transactionId);
    store.complete(bought[0]);
    (void)store.initialize({"gold_1", "gold_2"});
    // Once completed, the purchase is no longer reported by initialize, so the count stays at 2.
    EXPECT_EQ(bought.size(), 2);

    store.purchase("gold_1");
    tap("service_cancel");
    EXPECT_EQ(failures.last(), "gold_1: UserCancelled");
    EXPECT_EQ(bought.size(), 2);
}

TEST_F(DesktopServicesTest, ASocialLoginAsksForTheUserIdAndWithoutATokenPageLogsNoOneIn)
{
    // The token page itself is met against the practice portal (tests/app).
    DesktopSocialLogin social(*engine, overlay());
    // Before initialize the login settles immediately with an error, which is why value() can be
    // read without waiting.
    EXPECT_FALSE(social.logIn(owner, {"public_profile"}).value().error.isEmpty());
    ASSERT_TRUE(social.initialize().value());
    QList<bool> hidden;
    social.gameHidden.subscribe(owner, [&](bool on) { hidden << on; });

    auto login = social.logIn(owner, {"public_profile", "email"});
    ASSERT_TRUE(panelShown());
    // The signal goes true as the panel opens and false when the login ends. The refused entry in
    // between raises nothing, as the final list of two values shows.
    EXPECT_EQ(hidden, QList<bool>{true});
    // Puts the focus in the field, without which the typed keys would not reach it.
    tap("service_field");
    type("abc");
    tap("service_confirm");
    EXPECT_TRUE(panelShown());  // letters are no user id
    EXPECT_EQ(text("service_message"), "Mã người dùng chỉ gồm chữ số");
    // The refused letters are still in the field; digits typed beside them would be refused too.
    item("service_field")->setProperty("text", QString());
    type("100012345");
    tap("service_confirm");
    EXPECT_FALSE(panelShown());
    ASSERT_TRUE(login.isReady());
    const SocialLoginResult result = login.value();
    // Failing and cancelling are different outcomes: this one has an error with cancelled false,
    // while the login cancelled below has cancelled true.
    EXPECT_FALSE(result.loggedIn()) << "no token is made up";
    EXPECT_FALSE(result.cancelled);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_FALSE(social.currentToken());
    EXPECT_EQ(hidden, QList<bool>({true, false}));

    auto cancelled = social.logIn(owner, {"public_profile"});
    tap("service_cancel");
    ASSERT_TRUE(cancelled.isReady());
    EXPECT_TRUE(cancelled.value().cancelled);
    EXPECT_FALSE(cancelled.value().loggedIn());

    auto screen = std::make_unique<Lifetime>();
    auto dropped = social.logIn(*screen, {"public_profile"});
    // Ending the owner in mid-login must take the panel away as well as drop the reply, or the
    // player would face a question nobody is waiting on.
    screen.reset();
    step();
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(dropped.isReady());
}

TEST(DesktopPushMessaging, DeliversInjectedNoticesOnlyForSubscribedTopics)
{
    DesktopPushMessaging push;
    Lifetime owner;
    QList<PushMessage> received;
    QStringList tokens;
    push.messageReceived.subscribe(owner, [&](const PushMessage& message) { received << message; });
    push.tokenReceived.subscribe(owner, [&](const QString& token) { tokens << token; });
    EXPECT_EQ(push.checkDependencies().value(), PushMessaging::Availability::Available);

    const PushMessage notice{"portal", PushNotification{"Sự kiện", "Nhận quà ngay", "events"}};
    push.deliver(notice, "all");
    // A notice for a topic not yet subscribed is dropped, not kept: the total of two further down
    // leaves no room for a late delivery.
    EXPECT_TRUE(received.isEmpty());
    EXPECT_EQ(push.subscribe("all").value().status, PushTaskResult::Status::Completed);
    EXPECT_EQ(push.requestPermission().value().status, PushTaskResult::Status::Completed);
    push.deliver(notice, "all");
    push.deliver(PushMessage{"portal", std::nullopt});
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[0].notification->body, "Nhận quà ngay");
    // A message may come without a notification part, so receivers have to check before reading
    // it.
    EXPECT_FALSE(received[1].notification.has_value());

    const QString token = push.registrationToken().value();
    EXPECT_FALSE(token.isEmpty());
    EXPECT_EQ(push.registrationToken().value(), token);
    // Asking twice gives the same token but announces it once.
    EXPECT_EQ(tokens, QStringList{token});
}
