#include "ScreenHolder.h"
#include "ScreenHook.h"
#include "UIAnimation.h"
#include "UiFixture.h"
#include "widgets/Canvas.h"

using namespace std::chrono_literals;

namespace {
class ScreenHolderTest : public UiFixture {
protected:
    void SetUp() override
    {
        root = loadUi(R"(
    Canvas { objectName: "under"; anchors.fill: parent; sortingOrder: 110 }
    ScreenHolder {
        id: holder
        objectName: "holder"
        screenTemplate: Component {
            Canvas {
                objectName: "screen"
                anchors.fill: parent
                sortingOrder: 115
                UIAnimation { objectName: "screen_panel"; animationIn: UIAnimation.FadeIn; width: 600; height: 400 }
            }
        }
    }
    Item { objectName: "after"; anchors.fill: parent }
    Item { objectName: "reference"; property Item screen: holder.item }
)");
        holder = find<ScreenHolder>("holder");
        ASSERT_TRUE(holder);
    }

    QQuickItem* root = nullptr;
    ScreenHolder* holder = nullptr;
};
}  // namespace

TEST_F(ScreenHolderTest, MakesItsScreenOnceWhenAskedInItsOwnPlace)
{
    step(3);
    EXPECT_FALSE(find<QQuickItem>("screen")) << "nothing of it exists before it is asked for";
    EXPECT_FALSE(holder->item());

    QQuickItem* screen = holder->make();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->objectName(), "screen");
    EXPECT_EQ(holder->make(), screen) << "made once";
    EXPECT_EQ(root->findChildren<Canvas*>("screen").size(), 1);
    EXPECT_EQ(find<QQuickItem>("reference")->property("screen").value<QQuickItem*>(), screen) << "bound references are set";

    // It stands where it is written: right after the holder, its canvas sorted among the same canvases.
    const QList<QQuickItem*> order = root->childItems();
    EXPECT_EQ(order.indexOf(screen), order.indexOf(holder) + 1);
    EXPECT_EQ(screen->parentItem(), root);
    EXPECT_EQ(screen->z(), 115);
    EXPECT_EQ(screen->size(), QSizeF(1280, 720));

    // Its components have their life at once: a panel shows as anywhere else.
    auto* panel = find<UIAnimation>("screen_panel");
    ASSERT_TRUE(panel);
    panel->Show();
    ASSERT_TRUE(driver->runUntil([&] { return panel->state() == UIAnimation::State::IsShow; }, 2s));
    EXPECT_TRUE(panel->isVisible());
}

TEST(ScreenHook, ACallBeforeItsScreenIsMadeMakesItThroughTheHolderServingItsNameAndThenReachesIt)
{
    ScreenHook<void(int)> hook{"test_screen"};
    std::vector<int> heard;
    int makes = 0;
    EXPECT_FALSE(hook) << "no screen made and none offered";
    hook(1);
    // The maker stands for a holder: making the screen sets the call, as its components' created() does.
    const int holder = 0;
    ScreenMakers::offer(QStringLiteral("test_screen"), &holder, [&] {
        ++makes;
        hook = [&](int value) { heard.push_back(value); };
    });
    ASSERT_TRUE(hook);
    hook.ifMade(2);
    EXPECT_EQ(makes, 0) << "a call only for a made screen makes none";
    hook(3);
    hook(4);
    EXPECT_EQ(makes, 1);
    EXPECT_EQ(heard, (std::vector<int>{3, 4}));
    // The screen goes, and so does its holder: only the holder's own offer is withdrawn.
    hook = nullptr;
    const int other = 0;
    ScreenMakers::withdraw(QStringLiteral("test_screen"), &other);
    EXPECT_TRUE(hook);
    ScreenMakers::withdraw(QStringLiteral("test_screen"), &holder);
    EXPECT_FALSE(hook);
    hook(5);
    EXPECT_EQ(heard, (std::vector<int>{3, 4}));
}
