/*
 * Presses the back key over two panels, an overlay and a message popup, and checks which buttons
 * are clicked and in what order. The undo element of a panel is on a stack while the panel is
 * shown, and a press clicks the button of the newest one. The stack is passed over while the
 * message popup slides in or shows. The priority element is not on that stack: its button is
 * clicked on each press, after the stack's.
 */
#include "../UiFixture.h"
#include "BackKey.h"
#include "Device.h"
#include "PopupManager.h"
#include "PopupMessenger.h"
#include "UIMessageBox.h"
#include "UndoEventElement.h"
#include "UndoEventManagement.h"
#include "widgets/Button.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTemporaryDir>

using namespace std::chrono_literals;
using namespace Popups;

namespace {
/// A lobby screen and a shop popup over it, each closed by its own button,
/// a loading overlay whose cancel button answers every press, and the
/// message popup.
class BackKeyTest : public UiFixture {
protected:
    void SetUp() override
    {
        loadUi(R"(
PopupManager {
    popups: [ PopupObject { name: 1; sortingOrder: 100; popupTemplate: Component { PopupMessengerView {} } } ]
}
Canvas {
    width: 1280; height: 720
    UIAnimation {
        id: lobby; objectName: "lobby"; width: 1280; height: 720
        navigation: UIAnimation.Navigation; animationIn: UIAnimation.FadeIn; animationOut: UIAnimation.FadeOut
        Button { id: closeLobby; objectName: "closeLobby"; width: 72; height: 72; onTapped: lobby.Hide() }
        UndoEventElement { btnUndo: closeLobby }
    }
    UIAnimation {
        id: shop; objectName: "shop"; width: 600; height: 400
        navigation: UIAnimation.Popup; animationIn: UIAnimation.FadeIn; animationOut: UIAnimation.FadeOut
        Button { id: closeShop; objectName: "closeShop"; width: 72; height: 72; onTapped: shop.Hide() }
        UndoEventElement { btnUndo: closeShop }
    }
    Item {
        Button { id: cancel; objectName: "cancel" }
        UndoEventElement { isPriority: true; btnUndo: cancel }
    }
}
)",
              "import QtQml");
        // `name` is captured by value; it points to a string literal, so it stays valid after the
        // loop. The recorders run beside each button's own onTapped, which does the hiding.
        for (const char* name : {"closeLobby", "closeShop", "cancel"})
            find<Button>(QLatin1String(name))->clicked.subscribe(watch, [this, name] { clicks << QLatin1String(name); });
        lobby = find<UIAnimation>("lobby");
        shop = find<UIAnimation>("shop");
    }

    QStringList pressed()
    {
        // Emptied first, so the result holds the clicks of this press alone. A test that sends key
        // events instead of calling this sees its clicks add up.
        clicks.clear();
        BackKey::press();
        return clicks;
    }
    MainMenu::PopupMessenger* showMessage()
    {
        // The cast is unchecked: it relies on the Messenger entry being the PopupMessengerView
        // registered in SetUp. Title and text are set before the popup is displayed.
        auto* popup = static_cast<MainMenu::PopupMessenger*>(PopupManager::instance()->GetPopupByName(Enums::Popup::Messenger));
        popup->Setup({.TitleText = "Thông Báo", .ContentText = "Bạn có muốn thoát không?"});
        PopupManager::instance()->Display(popup);
        return popup;
    }

    // Ends the click subscriptions along with the fixture, whose `clicks` list they write to.
    Lifetime watch;
    QStringList clicks;
    UIAnimation* lobby = nullptr;
    UIAnimation* shop = nullptr;
};
}  // namespace

TEST_F(BackKeyTest, ClicksTheMostRecentlyEnabledPanelWhileTheMessagePopupIsHidden)
{
    lobby->Show();
    run(0.4s);
    shop->Show();
    run(0.4s);
    // Two, not three: the cancel element has isPriority set and is not counted here.
    EXPECT_EQ(UndoEventManagement::getInstance().undoEvents().size(), 2u);

    EXPECT_EQ(pressed(), QStringList({"closeShop", "cancel"})) << "the popup opened last closes first";
    run(0.4s);
    EXPECT_FALSE(shop->isVisible());

    MainMenu::PopupMessenger* message = showMessage();
    // Short enough to catch the popup in the middle of its animation; the 0.6 s further down let
    // it finish.
    run(0.1s);
    ASSERT_EQ(message->Content->state(), UIAnimation::State::IsAnimation);
    EXPECT_EQ(pressed(), QStringList{"cancel"}) << "the stack waits while the message slides in";
    run(0.6s);
    ASSERT_EQ(message->Content->state(), UIAnimation::State::IsShow);
    EXPECT_EQ(pressed(), QStringList{"cancel"}) << "and while it shows";
    message->messageBox()->Close();
    run(0.6s);
    ASSERT_EQ(message->Content->state(), UIAnimation::State::IsHide);

    // The shop's element left the stack when the shop hid, so the lobby's is now the newest.
    EXPECT_EQ(pressed(), QStringList({"closeLobby", "cancel"}));
    run(0.4s);
    EXPECT_FALSE(lobby->isVisible());
    EXPECT_EQ(pressed(), QStringList{"cancel"}) << "an empty stack clicks nothing";
    EXPECT_TRUE(UndoEventManagement::getInstance().undoEvents().empty());
}

TEST_F(BackKeyTest, AHeldKeyClicksOncePerPress)
{
    QTemporaryDir data;
    Device device(data.path());
    device.watchBackKey(window.get());
    BackKey::listen(device, watch);
    lobby->Show();
    run(0.4s);

    // Sends the event through the window, so the whole way from a key event by way of Device to
    // the click is covered, and then steps a frame.
    const auto key = [&](QEvent::Type type, bool autoRepeat) {
        QKeyEvent event(type, Qt::Key_Back, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(window.get(), &event);
        step();
    };
    key(QEvent::KeyPress, false);
    for (int frame = 0; frame < 20; ++frame)
        key(QEvent::KeyPress, true);  // the key held down repeats
    key(QEvent::KeyRelease, false);
    EXPECT_EQ(clicks, QStringList({"closeLobby", "cancel"}));

    run(0.4s);
    // `clicks` still holds the first press. The second one adds only "cancel", because the lobby
    // has hidden and its element is off the stack.
    key(QEvent::KeyPress, false);
    key(QEvent::KeyRelease, false);
    EXPECT_EQ(clicks, QStringList({"closeLobby", "cancel", "cancel"}));
}

TEST_F(BackKeyTest, AnElementStackedTwiceLeavesOneOccurrenceAtATime)
{
    auto& stack = UndoEventManagement::getInstance();
    auto* element = find<UIAnimation>("lobby")->findChild<UndoEventElement*>();
    lobby->Show();
    run(0.4s);
    // Showing the lobby has already stacked this element, so this makes a second entry. remove()
    // must take out one of them and leave the other.
    stack.add(element);
    stack.remove(element);
    ASSERT_EQ(stack.undoEvents(), std::vector<UndoEventElement*>{element});
    // The element stays on the stack without a button. The press must cope with the null and still
    // reach the cancel button.
    element->btnUndo = nullptr;
    EXPECT_EQ(pressed(), QStringList{"cancel"}) << "an element without a button clicks nothing";
}
