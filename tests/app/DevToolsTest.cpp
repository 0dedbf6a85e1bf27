/*
 * Runs the client against a practice portal and checks the debug log, the reconnect cover and the
 * tester's bench through the object names in the scene. The two fixtures differ in the tester flag
 * handed to the portal, and a tester's start has one more screen to pass before login. Several
 * tests launch twice: the second launch keeps the data folder, so a switch stored by the first
 * shows its effect there.
 */
#include "AppFixture.h"
#include "CoinBurst.h"
#include "SettingsStore.h"
#include "Space.h"
#include "UILogView.h"
#include "gameTestManager.h"
#include "widgets/Toggle.h"

namespace {
class DevTools : public AppFixture {};

/// A tester's portal: the developer screen first, then the main scene with the tools.
class TesterTools : public AppFixture {
protected:
    TesterTools() : AppFixture(true) {}

    // Also serves as a restart, since launch() stops a running app first. The continue button has
    // to be tapped before the login screen is waited for.
    void launchAsTester()
    {
        launch();
        ASSERT_TRUE(settle([&] { return find(QStringLiteral("config_continue")) != nullptr; }));
        tap(QStringLiteral("config_continue"));
        ASSERT_TRUE(settleShown(QStringLiteral("LoginCanvas")));
    }

    /// Coin bursts out of their pool and flying.
    int flyingBursts() const
    {
        int count = 0;
        // The search also finds bursts resting in the pool, so only the active ones are counted.
        for (CoinBurst* burst : app->window().contentItem()->findChildren<CoinBurst*>())
            count += burst->isActive() ? 1 : 0;
        return count;
    }
};
}  // namespace

TEST_F(DevTools, TheDebugLogShowsFromTheStartAfterItsSwitchWasStoredAndPlayersHaveNoTools)
{
    launch();
    ASSERT_TRUE(settleShown(QStringLiteral("LoginCanvas")));
    EXPECT_FALSE(find(QStringLiteral("log_view"))) << "no switch stored: the log is not even made";
    EXPECT_FALSE(find(QStringLiteral("developer_overlay"))) << "players have no tools";
    EXPECT_FALSE(find(QStringLiteral("test_coins")));

    // Written straight to the running app's settings, with no switch tapped; the launch below then
    // starts on the same data folder with the value 1 in place.
    app->settings().setInt(QStringLiteral("debugState"), 1);
    launch();
    ASSERT_TRUE(settleShown(QStringLiteral("LoginCanvas")));
    ASSERT_TRUE(settleShown(QStringLiteral("log_view")));
    EXPECT_TRUE(find(QStringLiteral("log_open"))->isVisible());
    EXPECT_FALSE(find(QStringLiteral("developer_overlay"))) << "the stored switch is no tester's mark";

    tap(QStringLiteral("log_open"));
    ASSERT_TRUE(settleShown(QStringLiteral("log_panel")));
    UILogView::Log(QStringLiteral("a line of the log"));
    UILogView::Log(QStringLiteral("a <b>failure</b>"), true);
    const QString shown = find<Label>(QStringLiteral("log_text"))->text();
    // The failure is logged second, so it must stand at the smaller index in the label's text.
    EXPECT_TRUE(shown.indexOf(QStringLiteral("failure")) < shown.indexOf(QStringLiteral("a line of the log")))
        << "the newest line is on top";
    EXPECT_EQ(UILogView::events().first().count(QStringLiteral("#cc0000ff")), 1) << "the error is red";
}

TEST_F(DevTools, AConnectionThePortalDropsIsRecoveredBehindTheReconnectCoverBackToTheMenu)
{
    launch();
    playQuickAsNewDevice(QStringLiteral("Ann Khôi"), 6);
    // Counted after quick play has logged in, so that whatever is added later comes from the
    // recovery alone.
    const int logins = authRequests();
    QQuickItem* cover = find(QStringLiteral("LoadingCanvas"));
    ASSERT_TRUE(cover);
    EXPECT_FALSE(cover->isVisible());

    site.game().game().closeConnections();
    // The drop is noticed at the next write, the keep-alive within 30 s.
    bool covered = false;
    ASSERT_TRUE(settle(
        [&] {
            // Remembers that the cover was up at some frame. Without this the wait could end at
            // once, because before the drop is noticed the cover is hidden and the state may still
            // read connected.
            covered = covered || cover->isVisible();
            return covered && !cover->isVisible() && WarpClient::wc->currentState == WarpConnectionState::CONNECTED;
        },
        60000))
        << "covered: " << covered;
    EXPECT_EQ(authRequests(), logins + 1) << "the recovery logs in again from the stored account";
    EXPECT_TRUE(shown(QStringLiteral("mainLobiesCanvas")));
    EXPECT_FALSE(shown(QStringLiteral("LoginCanvas")));
    EXPECT_EQ(text("me_name"), "Ann Khôi");
}

TEST_F(DevTools, TheCoverCheckTellsTheStateAndLiftsOnceTheGameIsConnectedAndReachable)
{
    launch();
    playQuickAsNewDevice(QStringLiteral("Ann Khôi"), 6);
    QQuickItem* cover = find(QStringLiteral("LoadingCanvas"));
    ASSERT_TRUE(cover);
    cover->setVisible(true);  // as a recovery that connected before the cover was told
    tap(QStringLiteral("reconnect_check"));
    // Read with no frame in between, so the tap itself must write the status. Once the check is
    // through, the cover lifts and the text is empty again.
    EXPECT_EQ(text("reconnect_status"), "CONNECTED") << "the state shows while the network is checked";
    ASSERT_TRUE(settle([&] { return !cover->isVisible(); }));
    EXPECT_EQ(text("reconnect_status"), QString());
}

TEST_F(TesterTools, TheSwitchStoresTheDebugLogAndTheBenchFliesCoinsAndDealsCards)
{
    launchAsTester();
    EXPECT_TRUE(find(QStringLiteral("developer_overlay"))->isVisible());
    EXPECT_FALSE(shown(QStringLiteral("log_view")));

    find<Toggle>(QStringLiteral("debug_switch"))->setIsOn(true);
    // The value is stored as the switch turns, before another frame passes.
    EXPECT_EQ(app->settings().getInt(QStringLiteral("debugState")), 1);
    EXPECT_FALSE(shown(QStringLiteral("log_view"))) << "the log follows the switch from the next start";

    tap(QStringLiteral("test_coins"));
    EXPECT_EQ(flyingBursts(), gameTestManager::coinsPerFire);
    // Half a second beyond a burst's own time-out, so the last one has ended before the count.
    idle(Seconds(CoinBurst::timeOut + 0.5));
    EXPECT_EQ(flyingBursts(), 0) << "every burst went back to its pool";
    // A second round after the first has returned shows that the pool can still hand out the full
    // number.
    tap(QStringLiteral("test_coins"));
    EXPECT_EQ(flyingBursts(), gameTestManager::coinsPerFire);

    tap(QStringLiteral("test_card"));
    tap(QStringLiteral("test_card"));
    // Each tap deals one card. Only pictures directly under the bench count, so a picture nested
    // deeper would not be taken for a card.
    const QList<Picture*> cards = find(QStringLiteral("test_bench"))->findChildren<Picture*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(cards.size(), 2);
    for (const Picture* card : cards) {
        EXPECT_TRUE(card->isLoaded()) << card->source().toString().toStdString();
        // An item's own origin is its top left corner, so half the width and height give the
        // card's centre. It is mapped to the bench and then to world units, the units the spread
        // is compared in, and may lie up to the spread on either side of zero on both axes.
        const QPointF world = Space::fromCanvas(card->mapToItem(find(QStringLiteral("test_bench")),
                                                                QPointF(card->width() / 2, card->height() / 2)));
        EXPECT_LE(std::abs(world.x()), gameTestManager::cardSpread);
        EXPECT_LE(std::abs(world.y()), gameTestManager::cardSpread);
    }

    // This destroys the first app with its scene, so the cards and other items found above must
    // not be used from here on.
    launchAsTester();
    EXPECT_TRUE(settleShown(QStringLiteral("log_view")));
    EXPECT_TRUE(find<Toggle>(QStringLiteral("debug_switch"))->isOn());
}
