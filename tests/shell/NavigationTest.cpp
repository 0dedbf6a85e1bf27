/*
 * Drives the shell's screen moves on a stepped clock and checks which panels end up shown and what
 * the back stack holds. Panels enter ZODIR::listNavigation when they first show, and going back
 * takes the last one off and returns to the one before. Much of the testing is about moves that
 * overlap: a login, a tap or a back press that lands while another panel is still fading.
 */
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
    // The fixture's panels fade in 0.1 s. These longer times let the login land while the screen
    // is still on its way in.
    panel("LoginCanvas")->timeAnimationOut = 0.25;
    panel("mainMenuCanvas")->timeAnimationIn = panel("mainMenuCanvas")->timeAnimationOut = 0.3;
    ASSERT_EQ(panel("LoginCanvas")->state(), UIAnimation::State::IsHide);
    // Home at the start; the cached version answers at once and the chain goes home again.
    ZODIR::GotoHome(true);
    // One frame is enough to start the login screen's fade but not to end it, which the next
    // assertion confirms before the login is let in.
    step();
    ASSERT_EQ(panel("LoginCanvas")->state(), UIAnimation::State::IsAnimation);
    ASSERT_GE(versionAsks, 1);
    step(GetParam());
    ZODIR::GoToLobies();  // what the first successful login does
    // Far longer than the 0.35 s and 0.25 s fades, so what is checked is the settled state and not
    // a passing one.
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
    // The last panel is not taken off for nothing to remain behind it; the message popup opens
    // with the question instead.
    back();
    EXPECT_EQ(messageTitle(), "THOÁT KHỎI TRÒ CHƠI!?") << "with one panel left it asks whether to quit";
}

TEST_F(Navigation, BackWithAnEmptyStackGoesHomeAndAsksForTheVersionOnlyWhileTheLoginScreenWasHidden)
{
    ASSERT_TRUE(ZODIR::listNavigation.isEmpty());
    back();
    EXPECT_TRUE(shown("LoginCanvas"));
    EXPECT_EQ(versionAsks, 1);
    // Only the stack is emptied here; the login screen stays shown. The second back therefore
    // takes the way home again, but finds nothing hidden and leaves the count at 1.
    ZODIR::listNavigation.clear();
    back();
    EXPECT_EQ(versionAsks, 1) << "the login screen was shown already";
    EXPECT_EQ(ZODIR::listNavigation.names(), QStringList());
}

TEST_F(Navigation, AfterALogoutGoingHomeShowsTheLoginScreenWithoutTheVersionStep)
{
    // The mark has to be stored before GotoHome runs, since that call chooses between the version
    // step and the plain login screen.
    settings.setInt(QStringLiteral("logoutFromLobby"), 1);
    ZODIR::GotoHome(true);
    run(1s);
    EXPECT_TRUE(shown("LoginCanvas"));
    EXPECT_EQ(versionAsks, 0);
}

TEST_F(Navigation, BackWaitsForARequestsLoadingToastButNotForANotice)
{
    showPanel("LoginCanvas");
    showPanel("panelA");
    showPanel("panelB");
    // ShowLoading holds back presses up, while Show with the Loading type further down looks alike
    // and does not. The difference lies in the call used, not in the look of the toast.
    UIToast::ShowLoading(QStringLiteral("Đang tải"), 3);
    back();
    EXPECT_TRUE(shown("panelB")) << "the press is dropped while something loads";
    UIToast::ShowNotification(QStringLiteral("Xong"));
    back();
    EXPECT_FALSE(shown("panelB"));
    EXPECT_TRUE(shown("panelA"));
    // A refusal told in the loading look holds nothing up: the next press still leaves.
    UIToast::Show(QStringLiteral("Không thể rời bàn"), UIToast::ToastType::Loading, 3);
    run(0.5s);
    back();
    EXPECT_FALSE(shown("panelA"));
    EXPECT_TRUE(shown("LoginCanvas"));
}

TEST_F(Navigation, BackClosesAShownPopupFirstAndWaitsWhileAPanelMoves)
{
    showPanel("panelA");
    showPanel("panelB");
    showPanel("somePopup");
    back();
    EXPECT_FALSE(shown("somePopup"));
    EXPECT_TRUE(shown("panelB")) << "only the popup closed";

    // Hide begins a 0.1 s fade and GoBack follows with no frame between, so the press meets a
    // moving panel. Both names stay on the stack: the press was dropped, and hiding removes
    // nothing.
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
    // The menu slides in from above the top edge, so a y of 0 means that it has arrived and not
    // merely been made visible.
    EXPECT_DOUBLE_EQ(panel("mainMenuCanvas")->anchoredPosition().y(), 0);

    ZODIR::instance()->GoToLeader();
    run(1s);
    EXPECT_FALSE(shown("mainMenuCanvas"));
    EXPECT_FALSE(shown("mainLobiesCanvas"));
    back();
    EXPECT_FALSE(shown("mainLeaderCanvas"));
    EXPECT_TRUE(shown("mainLobiesCanvas"));
    EXPECT_TRUE(shown("mainMenuCanvas"));
    // The menu is missing from the stack because its navigation kind is Menu, not Navigation. The
    // leaderboard was on it and came off with the back press.
    EXPECT_EQ(ZODIR::listNavigation.names(), QStringList({"LoginCanvas", "mainLobiesCanvas"}));
}

TEST_F(Navigation, GoingHomeClearsThePlaceOfThePlayer)
{
    showPanel("panelA");
    // Lobby, room and lobby id are all filled first, so that the empty values checked below can
    // only come from going home.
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

namespace {
/// The shell with a room list and a table screen beside the lobbies, each fading as the app's do.
class Screens : public Navigation {
protected:
    void SetUp() override
    {
        // The text lands inside the scene's root item, which is why it can use the Panel component
        // declared there.
        loadShell(R"(
    Panel { objectName: "mainRoomsCanvas"; navigation: UIAnimation.Navigation; timeAnimationIn: 0.3; timeAnimationOut: 0.3 }
    Panel { objectName: "inGameCanvas"; navigation: UIAnimation.Navigation; timeAnimationIn: 0.3; timeAnimationOut: 0.3 })");
        ZODIR* shell = ZODIR::instance();
        // The scene's ZODIR block binds the login, menu, lobby and leaderboard panels but not
        // these two, so the shell is told of them here, once the scene exists.
        shell->mainRoomsCanvas = panel("mainRoomsCanvas");
        shell->inGameCanvas = panel("inGameCanvas");
        panel("mainLobiesCanvas")->timeAnimationIn = panel("mainLobiesCanvas")->timeAnimationOut = 0.3;
    }
    /// The lobby whose tables the moves open; home forgets it.
    static void inLobby()
    {
        ZODIR::currentLobby = std::make_shared<Lobby>();
        ZODIR::currentLobby->id = 13;
    }
    void TearDown() override
    {
        // currentLobby is static and outlives the test, so the next one would start inside this
        // lobby if it were kept.
        ZODIR::currentLobby.reset();
        Navigation::TearDown();
    }
    /// The screens a player sees, or that are still on their way in or out.
    QStringList onScreen()
    {
        // State and visibility are both asked: a panel marked hidden but still drawn, or one
        // caught halfway through a fade, counts as on screen and makes the comparison fail.
        QStringList names;
        for (const char* name : {"mainLobiesCanvas", "mainRoomsCanvas", "mainLeaderCanvas", "inGameCanvas"})
            if (panel(name)->state() != UIAnimation::State::IsHide || panel(name)->isVisible())
                names << QString::fromLatin1(name);
        return names;
    }
};
}  // namespace

TEST_F(Screens, ATapLandingWhileAScreenComesOrGoesLeavesExactlyOneScreen)
{
    using Move = void (*)();
    // Lambdas without captures convert to plain function pointers, so the moves can be stored in
    // the table of cases as Move.
    const auto toTable = [] { ZODIR::GoToIngame(); };
    const auto leaveTable = [] { ZODIR::BackFromLeaveRoomToLast(); };
    const auto toRooms = [] { ZODIR::GoToRooms(); };
    const auto toLobbies = [] { ZODIR::BackToLobies(); };
    struct Case {
        const char* what;
        std::vector<Move> before;
        Move first, second;
        const char* shows;
    };
    // Each case settles its before moves one by one, then starts first and cuts into it with
    // second. In the first case the player goes to the rooms and a table, leaves it, and taps a
    // tile during that return; the room list must win.
    const std::vector<Case> cases{
        {"a tile tapped as the lobby comes back from a table", {toRooms, toTable}, leaveTable, toRooms, "mainRoomsCanvas"},
        {"a room tapped as the room list fades in", {}, toRooms, toTable, "inGameCanvas"},
        {"back to the lobby as the table fades in", {toRooms}, toTable, toLobbies, "mainLobiesCanvas"},
    };
    // Three cases with six gaps make 18 rounds in a single scene, so each round has to undo the
    // one before it.
    for (const Case& c : cases)
        for (const int frames : {0, 1, 4, 10, 17, 30}) {
            SCOPED_TRACE(testing::Message() << c.what << ", " << frames << " frames apart");
            // Home and then the lobbies gives the rounds a common start, and the assertion below
            // stops the test if a screen is left over from the last round.
            ZODIR::GotoHome(false);
            ZODIR::GoToLobies();
            run(1s);
            ASSERT_EQ(onScreen(), QStringList({"mainLobiesCanvas"}));
            // Has to follow the trip home, which clears the current lobby; set any earlier, it
            // would be gone before the moves that open its tables.
            inLobby();
            for (const Move move : c.before) {
                move();
                run(1s);
            }
            if (!c.before.empty()) {
                ASSERT_EQ(onScreen().size(), 1);
            }
            c.first();
            // With 0 frames the second move comes straight after the first, before anything has
            // been animated.
            step(frames);
            c.second();
            run(2s);
            EXPECT_EQ(onScreen(), QStringList({QString::fromLatin1(c.shows)}));
        }
}
