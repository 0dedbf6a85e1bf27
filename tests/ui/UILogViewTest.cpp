/*
 * Drives the static log with a panel loaded in a scene, and checks both the stored lines with
 * their markup and the label that shows them. Lines and clock are static and would carry over from
 * one test to the next, so SetUp pins the time and empties the log, and TearDown puts the real
 * clock back. The last test skips the fixture: with no panel, the line count must stay as it was.
 */
#include "UILogView.h"
#include "UiFixture.h"
#include "widgets/Button.h"
#include "widgets/Markup.h"

using namespace std::chrono_literals;

namespace {
class UILogViewTest : public UiFixture {
protected:
    Label* text = nullptr;

    void SetUp() override
    {
        UILogView::setTimeOfDay([] { return QTime(14, 5, 9); });
        loadUi("UILogViewPanel {}");
        ASSERT_TRUE(UILogView::uiLogView());
        UILogView::uiLogView()->ClearLog();
        text = find<Label>("log_text");
    }
    void TearDown() override { UILogView::setTimeOfDay([] { return QTime::currentTime(); }); }
};
}  // namespace

TEST_F(UILogViewTest, KeepsTheTwentyOneNewestLinesNewestFirstUnderTheTimeOfDay)
{
    // 25 lines go into a list that keeps 21, so the first four drop out and the oldest one left is
    // number 5.
    for (int i = 1; i <= 25; ++i)
        UILogView::Log(QStringLiteral("dòng %1").arg(i));
    const QStringList& lines = UILogView::events();
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(Markup::toPlain(lines.first()), "02:05:09 PM\ndòng 25");
    EXPECT_EQ(Markup::toPlain(lines.last()), "02:05:09 PM\ndòng 5");
    EXPECT_TRUE(text->shownText().startsWith("02:05:09 PM\ndòng 25\n02:05:09 PM\ndòng 24"));
}

TEST_F(UILogViewTest, AnErrorIsRedAndTurnsTheIconsRedUntilThePanelOpens)
{
    Picture* openIcon = find<Button>("log_open")->picture();
    Picture* closeIcon = find<Button>("log_close")->picture();
    UILogView::Log("ổn");
    EXPECT_EQ(openIcon->color(), QColor(Qt::white));
    UILogView::Log("hỏng <color=#00ff00>xanh</color>", true);
    EXPECT_EQ(openIcon->color(), QColor(180, 0, 0));
    EXPECT_EQ(closeIcon->color(), QColor(180, 0, 0));
    // The time is dim white, the error red, and its own tags read as text.
    EXPECT_EQ(UILogView::events().first(),
              "<color=#ffffff99>02:05:09 PM</color>\n<color=#cc0000ff>hỏng &lt;color=#00ff00>xanh&lt;/color></color>");
    EXPECT_TRUE(text->shownText().startsWith("02:05:09 PM\nhỏng <color=#00ff00>xanh</color>\n"));
    UILogView::uiLogView()->Show();
    EXPECT_EQ(openIcon->color(), QColor(Qt::white));
}

TEST_F(UILogViewTest, ClearingStartsANewList)
{
    UILogView::Log("một");
    UILogView::uiLogView()->ClearLog();
    EXPECT_TRUE(UILogView::events().isEmpty());
    EXPECT_TRUE(text->shownText().isEmpty());
    UILogView::Log("hai");
    EXPECT_EQ(UILogView::events().size(), 1);
}

TEST(UILogViewWithoutPanel, LogKeepsNoLines)
{
    ASSERT_EQ(UILogView::uiLogView(), nullptr);
    // The list is static and can still hold lines from earlier tests, so the size is compared with
    // its value before the call, not with zero.
    const qsizetype before = UILogView::events().size();
    UILogView::Log("không có bảng", true);
    EXPECT_EQ(UILogView::events().size(), before);
}
