/*
 * Checks when the quick play item is visible, both as the home scene starts and when a
 * configuration reply arrives through the ports. Two static flags decide it, so the tests set them
 * before the load or the call that reads them.
 */
#include "GameBase.h"
#include "HomeController.h"
#include "ShellFixture.h"

namespace {

class HomeScreen : public ShellFixture {
protected:
    void TearDown() override
    {
        // Puts the static flags back to their starting values, since they outlive the scene and
        // would steer later tests in the same process.
        GameBase::underRev = true;
        HttpRequest::versionConfigured = false;
    }
    QQuickItem* loadHome()
    {
        load(R"(import QtQuick
import Halvex.Shell
Item {
    Item { id: quick; objectName: "quick_play" }
    HomeController { quickPlayBtn: quick }
})");
        step();
        return find<QQuickItem>(QStringLiteral("quick_play"));
    }
};

TEST_F(HomeScreen, QuickPlayHidesUnderReviewOnlyOnceAConfigurationHasSaidSo)
{
    const struct {
        bool configured, underReview, shownAtStart;
    } cases[] = {
        {false, true, true},  // review mode's starting value waits for this run's configuration
        {true, true, false},
        {true, false, true},
    };
    for (const auto& c : cases) {
        HttpRequest::versionConfigured = c.configured;
        GameBase::underRev = c.underReview;
        // Loaded anew for each row, because the starting visibility is settled while the scene
        // starts.
        QQuickItem* quick = loadHome();
        ASSERT_TRUE(quick);
        EXPECT_EQ(quick->isVisible(), c.shownAtStart) << c.configured << c.underReview;
    }
}

TEST_F(HomeScreen, TheConfigurationsReplyHidesQuickPlayOnlyUnderReview)
{
    QQuickItem* quick = loadHome();
    GameBase::underRev = false;
    // The same call is made twice and only the flag differs, so the call by itself must not hide
    // the item.
    ports.hideQuickPlay();
    EXPECT_TRUE(quick->isVisible());
    GameBase::underRev = true;
    ports.hideQuickPlay();
    EXPECT_FALSE(quick->isVisible());
}

}  // namespace
