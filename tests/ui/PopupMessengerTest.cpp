/*
 * Follows the message popup from Setup and Display to the hide after a click, and checks its
 * texts, its buttons and which actions run. A test passes a PopupViewModel to showMessage and
 * waits for settled before it clicks; actions made by note add their names to ran, which shows
 * both their order and their absence. The manager keeps one popup and reuses it, so a new message
 * replaces the texts and actions of the last.
 */
#include "InviteToggles.h"
#include "PopupManager.h"
#include "PopupMessenger.h"
#include "TilteText.h"
#include "UIMessageBox.h"
#include "UiFixture.h"
#include "widgets/Button.h"
#include "widgets/Canvas.h"

using namespace std::chrono_literals;
using namespace Popups;
using namespace Popups::MainMenu;
using ViewModel::PopupViewModel;

namespace {
class CountingInvites : public InviteToggles {
public:
    void ToggleShowInvite() override { ++count; }
    int count = 0;
};

class PopupMessengerTest : public UiFixture {
protected:
    PopupManager* manager = nullptr;
    QStringList ran;
    CountingInvites invites;

    void SetUp() override
    {
        // Set before the scene is loaded, and by address: both objects are members of the fixtures
        // and must live as long as the popups use them.
        UIManager::setServices({.panels = &panels, .invites = &invites});
        loadUi(R"(PopupManager {
    objectName: "popups"
    popups: [ PopupObject { name: 1 /* Messenger */; sortingOrder: 120; popupTemplate: Component { PopupMessengerView {} } } ]
})", "import QtQml");
        manager = PopupManager::instance();
        ASSERT_TRUE(manager);
    }
    // The manager hands out the base type. The cast holds because the scene's only entry makes a
    // PopupMessengerView.
    PopupMessenger* messenger() { return static_cast<PopupMessenger*>(manager->GetPopupByName(Enums::Popup::Messenger)); }
    void showMessage(PopupViewModel vm)
    {
        PopupMessenger* popup = messenger();
        // Display shows the popup only some steps later, so what counts is the last Setup before
        // that moment.
        popup->Setup(std::move(vm));
        manager->Display(popup);
    }
    UIMessageBox* box() { return find<UIMessageBox>("message_box"); }
    UIAnimation* content() { return find<UIAnimation>("message_content"); }
    bool settled() { return content()->state() == UIAnimation::State::IsShow; }
    // The action only adds its name to ran when it is run. It holds the fixture's address and must
    // not run after it.
    UIAnimation::Action note(QString what)
    {
        return [this, what] { ran << what; };
    }
};
}  // namespace

TEST_F(PopupMessengerTest, IsMadeOnceInvisibleAndDrawsWithItsRegistryOrder)
{
    PopupMessenger* first = messenger();
    ASSERT_TRUE(first);
    EXPECT_EQ(messenger(), first);
    EXPECT_EQ(manager->stack().size(), 1u);
    EXPECT_EQ(manager->findChildren<PopupMessenger*>().size(), 1);
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(find<Canvas>("popup_messenger")->sortingOrder(), 120);
    // No entry of the scene's list has this name, so the manager answers null and makes nothing.
    EXPECT_EQ(manager->GetPopupByName(Enums::Popup::VQMM), nullptr);
}

TEST_F(PopupMessengerTest, DisplayShowsAfterTheLoadStepAndBindsAfterActivation)
{
    showMessage({.TitleText = "Thông Báo", .ContentText = "Chào bạn"});
    EXPECT_FALSE(messenger()->isVisible()) << "not before its load step";
    step(2);
    EXPECT_TRUE(messenger()->isVisible());
    EXPECT_TRUE(box()->isVisible());
    // The first show has to end first, so that the second Display meets a popup already on screen.
    ASSERT_TRUE(driver->runUntil([&] { return settled(); }, 1s));
    // Displaying again binds again; the stack does not grow.
    showMessage({.TitleText = "Lần hai"});
    step(3);
    // Titles are put in capitals, Vietnamese letters included.
    EXPECT_EQ(find<Label>("message_title")->text(), "LẦN HAI");
    EXPECT_EQ(manager->stack().size(), 1u);
}

TEST_F(PopupMessengerTest, ATitleAndATextShowOneButtonThatOnlyCloses)
{
    // The second button gets an action but no label, and the first gets neither.
    showMessage({.TitleText = QString::fromUtf8(Model::TilteText::kDangNhapThatBai), .ContentText = "Sai mật khẩu",
                 .Button2Action = note("2")});
    ASSERT_TRUE(driver->runUntil([&] { return settled(); }, 1s));
    EXPECT_EQ(find<Label>("message_title")->text(), "ĐĂNG NHẬP THẤT BẠI");
    // The text is set with an empty line above and below it.
    EXPECT_EQ(find<Label>("message_text")->text(), "\nSai mật khẩu\n");
    // Without a Button1Text the first button falls back to this label.
    EXPECT_EQ(box()->text_1->text(), "Đồng ý");
    EXPECT_FALSE(box()->button_2->isVisible()) << "no label hides the second button, action or not";
    EXPECT_FALSE(find<Toggle>("message_invite")->isVisible());
    box()->button_1->click();
    EXPECT_FALSE(box()->isVisible()) << "the box leaves at once";
    run(1s);
    EXPECT_TRUE(ran.isEmpty());
}

TEST_F(PopupMessengerTest, AButtonsEventAndThenItsActionRunAfterTheHide)
{
    box();  // made with the popup below
    showMessage({.TitleText = "Hỏi", .ContentText = "Thoát?", .Button1Text = "Thoát", .Button1Action = note("action"),
                 .Button2Text = "Ở lại", .Button2Action = note("second")});
    ASSERT_TRUE(driver->runUntil([&] { return settled(); }, 1s));
    // Tied to the box's life, so the subscription ends with the box.
    box()->eventButton_1.subscribe(box()->life(), [this] { ran << "event"; });
    box()->button_1->click();
    // After 0.2 s the content is still hiding; at 0.5 s it has hidden and both have run, the event
    // before the action.
    run(0.2s);
    EXPECT_TRUE(ran.isEmpty()) << "nothing runs before the content has hidden";
    run(0.3s);
    EXPECT_EQ(ran, QStringList({"event", "action"}));
}

TEST_F(PopupMessengerTest, TheCloseButtonRunsOnlyTheCloseAction)
{
    showMessage({.TitleText = "Quà", .Button1Action = note("1"), .ActionOnClose = note("close"), .ShowToggle = true});
    ASSERT_TRUE(driver->runUntil([&] { return settled(); }, 1s));
    EXPECT_TRUE(find<Toggle>("message_invite")->isVisible());
    // The first button now has an event and an action, and closing with the cross must run neither
    // of them.
    box()->eventButton_1.subscribe(box()->life(), [this] { ran << "event"; });
    find<Button>("message_close")->click();
    run(0.6s);
    EXPECT_EQ(ran, QStringList{"close"});
}

TEST_F(PopupMessengerTest, TwoMessagesInOneFrameShowTheSecondAndDropTheFirstsActions)
{
    showMessage({.TitleText = "Một", .Button1Action = note("first")});
    // No step lies between the two calls, so the first message is replaced before it was ever
    // shown, and its action goes with it.
    showMessage({.TitleText = "Hai", .Button1Action = note("second")});
    ASSERT_TRUE(driver->runUntil([&] { return settled(); }, 1s));
    EXPECT_EQ(find<Label>("message_title")->text(), "HAI");
    box()->button_1->click();
    run(0.6s);
    EXPECT_EQ(ran, QStringList{"second"});
}

TEST_F(PopupMessengerTest, OnlyATallMessageScrolls)
{
    showMessage({.TitleText = "Ngắn", .ContentText = "Một dòng"});
    ASSERT_TRUE(driver->runUntil([&] { return settled(); }, 1s));
    EXPECT_FALSE(box()->scrollRect->vertical());
    QStringList lines;
    // Twelve lines are taller than the box's view, where the single line above fitted.
    for (int i = 0; i < 12; ++i)
        lines << QStringLiteral("Dòng thứ %1 của thông báo").arg(i);
    showMessage({.TitleText = "Dài", .ContentText = lines.join('\n')});
    // The popup is already up, so there is no show to wait for; the steps let the new text be
    // bound and laid out.
    step(3);
    auto* scroll = box()->scrollRect.data();
    EXPECT_TRUE(scroll->vertical());
    EXPECT_DOUBLE_EQ(scroll->verticalNormalizedPosition(), 1);
}

TEST_F(PopupMessengerTest, TheInvitationSwitchTellsTheShell)
{
    showMessage({.TitleText = "Lời mời", .ShowToggle = true});
    ASSERT_TRUE(driver->runUntil([&] { return settled(); }, 1s));
    step();
    // Setting the switch from code, without a click, must reach the shell as well, and exactly
    // once.
    find<Toggle>("message_invite")->setIsOn(true);
    EXPECT_EQ(invites.count, 1);
    // While it is shown, the popup's content is listed once, by its object name, among the open
    // popups.
    EXPECT_EQ(panels.names(PanelLists::List::Popup), QStringList{"message_content"});
}
