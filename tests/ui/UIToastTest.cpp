/*
 * Shows toasts through the static UIToast calls and follows the panel's animation state, its
 * visibility and the bubble's geometry while the engine clock moves on. SetUp hands over a channel
 * with a time-out of 2.5 s before it loads the view, after which the static instance must exist.
 * Durations are measured from the Show call until the panel leaves IsShow, so they include the
 * show animation. The last test has no scene, hence no instance, and passes if the calls simply
 * return.
 */
#include "ChannelTimeOut.h"
#include "UIToast.h"
#include "UiFixture.h"

using namespace std::chrono_literals;
using Kind = UIToast::ToastType;
using State = UIAnimation::State;

namespace {
class SlowChannel : public ChannelTimeOut {
public:
    Seconds recieveTimeOut() const override { return 2.5s; }
};

class UIToastTest : public UiFixture {
protected:
    UIToast* toast = nullptr;
    UIAnimation* panel = nullptr;
    SlowChannel channel;

    void SetUp() override
    {
        UIManager::setServices({.panels = &panels, .channel = &channel});
        loadUi("UIToastView {}");
        toast = UIToast::instance();
        panel = find<UIAnimation>("toast");
        ASSERT_TRUE(toast && panel);
    }
    /// Seconds from now (just after a Show) until the toast starts to hide.
    double secondsUntilHiding()
    {
        const double from = engine->clock().time();
        // The panel has to reach IsShow first. During the show animation it is in another state,
        // and the second wait would end at once.
        EXPECT_TRUE(driver->runUntil([&] { return panel->state() == State::IsShow; }, 3s));
        // The result of this wait is not checked: if the toast never hides, the time returned is
        // 10 s or more and the caller's comparison fails.
        driver->runUntil([&] { return panel->state() != State::IsShow; }, 10s);
        return engine->clock().time() - from;
    }
};
}  // namespace

TEST_F(UIToastTest, StaysUpForItsTimeInWholeSecondsFromTheLastShow)
{
    // A time between two whole seconds is rounded up: 1.5 s keeps the toast up for 2 s, while 1
    // and 3 stay as they are.
    const struct {
        double time;
        double shown;
    } cases[] = {{1, 1}, {1.5, 2}, {3, 3}};
    for (const auto& c : cases) {
        UIToast::Show("Đã lưu", Kind::Warning, c.time);
        EXPECT_NEAR(secondsUntilHiding(), c.shown, 0.05) << c.time;
        // Lets the hide animation finish, so that the next case starts from a hidden panel.
        run(1s);
        EXPECT_FALSE(panel->isVisible());
    }
}

TEST_F(UIToastTest, ALaterShowRestartsTheCountdownSoAWarningGetsItsWholeTime)
{
    UIToast::ShowNotification("Đang kết nối");
    // Half a second of the first toast has passed by now. The measurement starts at the second
    // call, so a countdown still running from the first would end it early.
    run(0.5s);
    UIToast::Show("Mật khẩu không đúng", Kind::Warning, 3);
    EXPECT_NEAR(secondsUntilHiding(), 3, 0.05);
    EXPECT_EQ(find<Label>("toast_message")->text(), "Mật khẩu không đúng");
}

TEST_F(UIToastTest, NeverHidesWhileItsShowAnimationRuns)
{
    // An animation of 1.6 s ends between two whole seconds; the hide is expected at the next one,
    // 2 s after the call.
    panel->timeAnimationIn = 1.6;
    UIToast::ShowNotification("Chào mừng");
    EXPECT_NEAR(secondsUntilHiding(), 2, 0.05);
}

TEST_F(UIToastTest, ALoadingToastWithoutATimeStaysForTheChannelTimeOutAndShowsItsRing)
{
    UIToast::ShowLoading("");
    step();
    EXPECT_TRUE(find<QQuickItem>("toast_loading")->isVisible());
    // The bubble's first child is taken to be its content, so this check depends on the order of
    // the children in the view.
    EXPECT_FALSE(find<QQuickItem>("toast_bubble")->childItems().first()->isVisible()) << "a blank toast hides its content";
    EXPECT_TRUE(find<QQuickItem>("toast_icon")->isVisible());
    EXPECT_DOUBLE_EQ(toast->timeAutoHide, 2.5);
    run(2.5s);
    EXPECT_TRUE(panel->isVisible());
    // A reply stops the ring: the bare indicator leaves no icon standing alone over the screen.
    find<QQuickItem>("toast_loading")->setVisible(false);
    EXPECT_FALSE(find<QQuickItem>("toast_icon")->isVisible());
    run(1s);
    EXPECT_FALSE(panel->isVisible());

    // Second round: Hide() ends the toast by hand after 0.5 s, long before the 2.5 s of the
    // channel are over.
    UIToast::ShowLoading("");
    run(0.5s);
    UIToast::Hide();
    run(1s);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(UIToastTest, ABareLoadingAfterAWarningLeavesNoStaleWordsOverTheScreen)
{
    UIToast::Show("Gửi bài không hợp lệ", Kind::Warning, 1);
    // The warning is still up with its words and icon when the bare loading toast takes over, so
    // neither may show once the ring is gone.
    run(0.3s);
    UIToast::ShowLoading("");
    step();
    EXPECT_TRUE(find<Label>("toast_message")->text().isEmpty());
    find<QQuickItem>("toast_loading")->setVisible(false);
    EXPECT_FALSE(find<QQuickItem>("toast_icon")->isVisible());
    // The reply's hide takes the bubble away at once, so the back key reaches the screen again.
    UIToast::Hide();
    // No frame runs between the two lines, so the state has to change inside Hide() itself.
    EXPECT_NE(panel->state(), State::IsShow);
}

TEST_F(UIToastTest, TheBubbleFitsItsTextUpToTheMaximumWidthAndOtherKindsHideTheRing)
{
    QQuickItem* bubble = find<QQuickItem>("toast_bubble");
    UIToast::Show("Lỗi", Kind::Error, 1);
    step();
    const double shortWidth = bubble->width();
    EXPECT_LT(shortWidth, 300);
    EXPECT_FALSE(find<QQuickItem>("toast_loading")->isVisible());
    EXPECT_TRUE(find<Picture>("toast_icon")->source().toString().endsWith("toast-error.svg"));
    // 200 letters cannot fit on one line, so the width stops at its cap. maximumWidth limits the
    // text alone; the paddings are added to it. The width is read without a step, so Show must set
    // it before it returns.
    UIToast::Show(QString(200, QChar(u'ữ')), Kind::Error, 1);
    EXPECT_DOUBLE_EQ(bubble->width(), toast->maximumWidth + toast->paddingLeft + toast->paddingRight);
}

TEST_F(UIToastTest, AMessageWiderThanTheBubbleWrapsWholeAndTheBubbleGrowsToHoldIt)
{
    QQuickItem* bubble = find<QQuickItem>("toast_bubble");
    auto* message = find<Label>("toast_message");
    UIToast::ShowNotification("Đã lưu");
    step();
    // Reference height for the rest of the test: the long message must exceed it, and the last
    // short one must return to exactly this value.
    const double oneLine = bubble->height();
    UIToast::ShowNotification("Bài của bạn được mậu binh SÁU ĐÔI. Bạn sẽ thắng các người chơi khác mà không cần "
                              "xếp bài. Vui lòng chờ người chơi khác xếp bài xong!");
    step();
    EXPECT_FALSE(message->elides());
    EXPECT_GT(message->contentHeight(), 1.5 * message->property("fontSize").toInt()) << "two lines";
    EXPECT_GT(bubble->height(), oneLine);
    // Takes contentHeight, the height of the laid-out text, rather than the label's own height,
    // and maps it into the bubble's coordinates, where the allowed range is 0 to the bubble's
    // height.
    const QRectF text = message->mapRectToItem(bubble, QRectF(0, 0, message->width(), message->contentHeight()));
    EXPECT_GE(text.top(), 0);
    EXPECT_LE(text.bottom(), bubble->height());
    run(0.4s);
    EXPECT_GE(bubble->mapToScene(QPointF()).y(), 0) << "the taller bubble stands whole on the screen";
    UIToast::ShowNotification("Đã lưu");
    step();
    EXPECT_DOUBLE_EQ(bubble->height(), oneLine) << "a one-line toast keeps its look";
}

TEST_F(UIToastTest, TheBackControlDoesNothingOnALoadingToast)
{
    UIToast::ShowNotification("Xin chờ");
    run(0.4s);
    toast->BackButtonEvent();
    run(0.1s);
    EXPECT_EQ(panel->state(), State::IsShow);
    // Changing the type is enough to alter what the back control does: the call that left the
    // panel in IsShow now hides it, with no new Show in between.
    toast->toastType = Kind::Notification;
    toast->BackButtonEvent();
    run(0.4s);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(UIToastTest, ShowsOutsideTextAsItIs)
{
    UIToast::ShowNotification("<b>Minh</b> & <color=#ff0000>bạn</color>");
    EXPECT_EQ(find<Label>("toast_message")->renderedText(), "<b>Minh</b> & <color=#ff0000>bạn</color>");
    EXPECT_EQ(find<Label>("toast_message")->textFormat(), Qt::PlainText);
}

TEST(UIToastWithoutScene, ShowOnlyLogs)
{
    ASSERT_EQ(UIToast::instance(), nullptr);
    UIToast::Show("Mất kết nối", UIToast::ToastType::Error, 1);
    UIToast::ShowLoading("");
    UIToast::Hide();
}
