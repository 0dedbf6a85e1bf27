/*
 * Builds the Tai Xiu window's smaller parts from short pieces of QML and checks how they behave
 * over time. Each test loads its items, finds them by objectName, then mixes direct calls with
 * step() and run() to let scene time pass. Signal spies are attached before the action, so they
 * count from zero.
 */
#include "SceneFixture.h"
#include "taixiu/MiniTaiXiu.h"
#include "taixiu/TaiXiuSceneParts.h"

#include <QSignalSpy>

namespace {
using namespace std::chrono_literals;

class TaiXiuScenePartsTest : public SceneFixture {};
}  // namespace

TEST_F(TaiXiuScenePartsTest, TheWaitingNoticeFadesAtItsSpeedAndSaysWhenItHasGone)
{
    load("import QtQuick\nimport Halvex.Games\nItem { ControlNotificationWaiting { objectName: \"waiting\"; speed: 2 } }\n");
    auto* waiting = find<ControlNotificationWaiting>("waiting");
    ASSERT_TRUE(waiting);
    QSignalSpy gone(waiting, &ControlNotificationWaiting::eventFinish);
    waiting->Open();
    step();
    EXPECT_DOUBLE_EQ(waiting->shownOpacity(), 1);
    waiting->Close();
    // Speed 2 takes 2 off the opacity each second, so 0.25 s brings it from 1 down to 0.5.
    run(Seconds(0.25));
    EXPECT_NEAR(waiting->shownOpacity(), 0.5, 0.05);
    EXPECT_EQ(gone.count(), 0);
    // The fade ends 0.5 s after Close(); running to 0.75 s shows that the later frames don't send
    // the signal again.
    run(Seconds(0.5));
    EXPECT_DOUBLE_EQ(waiting->shownOpacity(), 0);
    EXPECT_EQ(gone.count(), 1) << "once, as it reaches nothing";
    waiting->Open();
    EXPECT_DOUBLE_EQ(waiting->shownOpacity(), 1) << "it shows again at once";
}

TEST_F(TaiXiuScenePartsTest, TheNoticeTimerLetsTheLatestNoticeStayItsOwnTime)
{
    load("import QtQuick\nimport Halvex.Games\nItem { HideNotificaitonTaiXiu { objectName: \"timer\" } }\n");
    auto* timer = find<HideNotificaitonTaiXiu>("timer");
    ASSERT_TRUE(timer);
    timer->Hide(4);
    run(Seconds(2));
    // At 2 s the wait restarts with 0.6 s, so the notice is still up at 2.5 s and gone at 2.7 s,
    // well before the first wait's end at 4 s.
    timer->Hide(0.6);
    run(Seconds(0.5));
    EXPECT_TRUE(timer->shown());
    run(Seconds(0.2));
    EXPECT_FALSE(timer->shown()) << "the second notice's 0.6 s, not the first's 4";
    timer->Hide(1);
    timer->Close();
    run(Seconds(2));
    EXPECT_TRUE(timer->shown()) << "a closed wait lets nothing go";
}

TEST_F(TaiXiuScenePartsTest, TheDraggedCoverRevealsTheResultOnceItLeavesTheBowl)
{
    load("import QtQuick\nimport Halvex.Games\nItem { Item { id: cover; objectName: \"cover\"; width: 200; height: 200\n"
         "  DragableObject { objectName: \"drag\"; tranfromObj: cover; reach: 0.6 } } }\n");
    auto* drag = find<DragableObject>("drag");
    auto* cover = find<QQuickItem>("cover");
    ASSERT_TRUE(drag && cover);
    step();
    QSignalSpy left(drag, &DragableObject::leftTheBowl);
    drag->pressed({50, 50});
    drag->dragged({100, 50});
    EXPECT_EQ(cover->position(), QPointF(50, 0)) << "the cover keeps its place under the finger";
    EXPECT_EQ(left.count(), 0);
    // The press was at x 50, so these two moves put the cover 150 and then 210 from home, and both
    // together may signal only once.
    drag->dragged({200, 50});
    drag->dragged({260, 50});
    EXPECT_EQ(left.count(), 1) << "out of reach once";
    drag->home();
    EXPECT_EQ(cover->position(), QPointF(0, 0));
}

TEST_F(TaiXiuScenePartsTest, TheWindowsWaitingNoticeGoesWithTheFirstMatchNotice)
{
    load("import QtQuick\nimport Halvex.Games\nItem { MiniTaiXiu { objectName: \"game\"; popupWaiting: waiting }\n"
         "  ControlNotificationWaiting { id: waiting; objectName: \"waiting\"; speed: 2 } }\n");
    auto* game = find<MiniTaiXiu>("game");
    auto* waiting = find<ControlNotificationWaiting>("waiting");
    ASSERT_TRUE(game && waiting);
    step();
    // The test never calls Open(), so the game itself must have shown the notice it was given as
    // popupWaiting.
    EXPECT_DOUBLE_EQ(waiting->shownOpacity(), 1);
    Mini_RootData notice;
    notice.type = MiniTaiXiu::UPDATE_INFO;
    notice.matchId = 3;
    game->OnTaiXiuNotifyDone(notice);
    run(Seconds(1));
    EXPECT_DOUBLE_EQ(waiting->shownOpacity(), 0);
}
