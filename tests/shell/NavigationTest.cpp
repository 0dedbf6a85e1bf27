#include "ShellFixture.h"
#include "UIToast.h"

namespace {
class Navigation : public ShellFixture {
protected:
    void SetUp() override { loadShell(); }
};

/// A first login whose reply lands that many frames after the login screen's first frame.
class FastLogin : public Navigation, public ::testing::WithParamInterface<int> {};
}  // namespace

TEST_P(FastLogin, LandsOnTheMenuWithTheLoginScreenGone)
{
    // The login screen and the menu move as the app's do.
    panel("LoginCanvas")->timeAnimationIn = 0.35;
    panel("LoginCanvas")->timeAnimationOut = 0.25;
    panel("mainMenuCanvas")->timeAnimationIn = panel("mainMenuCanvas")->timeAnimationOut = 0.3;
    ASSERT_EQ(panel("LoginCanvas")->state(), UIAnimation::State::IsHide);
    // Home at the start; the cached version answers at once and the chain goes home again.
    ZODIR::GotoHome(true);
    step();
    ASSERT_EQ(panel("LoginCanvas")->state(), UIAnimation::State::IsAnimation);
    ASSERT_GE(versionAsks, 1);
    step(GetParam());
    ZODIR::GoToLobies();  // what the first successful login does
    run(3s);
    EXPECT_EQ(panel("LoginCanvas")->state(), UIAnimation::State::IsHide);
    EXPECT_TRUE(shown("mainMenuCanvas"));
    EXPECT_TRUE(shown("mainLobiesCanvas"));
}
INSTANTIATE_TEST_SUITE_P(FramesAfterTheLoginScreen, FastLogin, ::testing::Values(0, 1, 5, 10, 20));

TEST_F(Navigation, ShownPanelsStackInTheOrderTheyFirstShowedAndBackReturnsToThePreviousOne)
{
    showPanel("LoginCanvas");
    showPanel("panelA");
    showPanel("panelB");
    showPanel("panelA");  // shown again: it keeps its place
    EXPECT_EQ(ZODIR::listNavigation.names(), QStringList({"LoginCanvas", "panelA", "panelB"}));
    panel("panelA")->Hide();
    run(0.5s);
    EXPECT_EQ(ZODIR::listNavigation.count(), 3) << "hiding never takes a panel off";

    back();
    EXPECT_FALSE(shown("panelB"));
    EXPECT_TRUE(shown("panelA"));
    EXPECT_EQ(ZODIR::listNavigation.names(), QStringList({"LoginCanvas", "panelA"}));
    back();
    EXPECT_TRUE(shown("LoginCanvas"));
    EXPECT_EQ(ZODIR::listNavigation.names(), QStringList({"LoginCanvas"}));
    back();
    EXPECT_EQ(messageTitle(), "THOÁT KHỎI TRÒ CHƠI!?") << "with one panel left it asks whether to quit";
}

TEST_F(Navigation, BackWithAnEmptyStackGoesHomeAndAsksForTheVersionOnlyWhileTheLoginScreenWasHidden)
{
    ASSERT_TRUE(ZODIR::listNavigation.isEmpty());
    back();
    EXPECT_TRUE(shown("LoginCanvas"));
    EXPECT_EQ(versionAsks, 1);
    ZODIR::listNavigation.clear();
    back();
    EXPECT_EQ(versionAsks, 1) << "the login screen was shown already";
    EXPECT_EQ(ZODIR::listNavigation.names(), QStringList());
}

TEST_F(Navigation, AfterALogoutGoingHomeShowsTheLoginScreenWithoutTheVersionStep)
{
    settings.setInt(QStringLiteral("logoutFromLobby"), 1);
    ZODIR::GotoHome(true);
    run(1s);
    EXPECT_TRUE(shown("LoginCanvas"));
    EXPECT_EQ(versionAsks, 0);
}

TEST_F(Navigation, BackWaitsForTheLoadingToastButNotForANotification)
{
    showPanel("panelA");
    showPanel("panelB");
    UIToast::ShowLoading(QStringLiteral("Đang tải"), 3);
    back();
    EXPECT_TRUE(shown("panelB")) << "the press is dropped while something loads";
    UIToast::ShowNotification(QStringLiteral("Xong"));
    back();
    EXPECT_FALSE(shown("panelB"));
    EXPECT_TRUE(shown("panelA"));
}

TEST_F(Navigation, BackClosesAShownPopupFirstAndWaitsWhileAPanelMoves)
{
    showPanel("panelA");
    showPanel("panelB");
    showPanel("somePopup");
    back();
    EXPECT_FALSE(shown("somePopup"));
    EXPECT_TRUE(shown("panelB")) << "only the popup closed";

    panel("panelB")->Hide();
    ZODIR::GoBack();  // panelB is still fading out: nothing happens
    run(1s);
    EXPECT_EQ(ZODIR::listNavigation.names(), QStringList({"panelA", "panelB"}));
}

TEST_F(Navigation, ToTheLobbiesAndToTheLeaderboardAndBack)
{
    showPanel("LoginCanvas");
    ZODIR::GoToLobies();
    run(1s);
    EXPECT_FALSE(shown("LoginCanvas"));
    EXPECT_TRUE(shown("mainMenuCanvas"));
    EXPECT_TRUE(shown("mainLobiesCanvas"));
    EXPECT_DOUBLE_EQ(panel("mainMenuCanvas")->anchoredPosition().y(), 0);

    ZODIR::instance()->GoToLeader();
    run(1s);
    EXPECT_FALSE(shown("mainMenuCanvas"));
    EXPECT_FALSE(shown("mainLobiesCanvas"));
    back();
    EXPECT_FALSE(shown("mainLeaderCanvas"));
    EXPECT_TRUE(shown("mainLobiesCanvas"));
    EXPECT_TRUE(shown("mainMenuCanvas"));
    EXPECT_EQ(ZODIR::listNavigation.names(), QStringList({"LoginCanvas", "mainLobiesCanvas"}));
}

TEST_F(Navigation, GoingHomeClearsThePlaceOfThePlayer)
{
    showPanel("panelA");
    ZODIR::currentLobby = std::make_shared<Lobby>();
    ZODIR::currentRoom = std::make_shared<Room>();
    ZODIR::instance()->currentLobbyId = LobbyId::PHOM;
    ZODIR::GotoHome(true);
    run(1s);
    EXPECT_FALSE(shown("panelA"));
    EXPECT_TRUE(shown("LoginCanvas"));
    EXPECT_FALSE(ZODIR::currentLobby);
    EXPECT_FALSE(ZODIR::currentRoom);
    EXPECT_EQ(ZODIR::instance()->currentLobbyId, LobbyId::NONE);
    EXPECT_TRUE(ZODIR::listNavigation.isEmpty()) << "home is an empty back stack";
}
