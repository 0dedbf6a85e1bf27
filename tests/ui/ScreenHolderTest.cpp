/*
 * Checks that screens and popups are built only when first asked for, and once only. The scene
 * tests load QML with a holder in it, confirm that nothing has been made, ask for the item, then
 * compare the pointer from a second request with the first. One fixture declares its screen
 * inline, while the other names documents that are written to disk after the scene has loaded. The
 * last test needs no scene: it drives a hook and the registry of makers directly, with plain local
 * variables in the holder's place.
 */
#include "PopupManager.h"
#include "ScreenHolder.h"
#include "ScreenHook.h"
#include "UIAnimation.h"
#include "UiFixture.h"
#include "widgets/Canvas.h"

#include <QFile>
#include <QTemporaryDir>

using namespace std::chrono_literals;

namespace {
class ScreenHolderTest : public UiFixture {
protected:
    void SetUp() override
    {
        // The sibling order matters: "under" and "after" bracket the holder, so a screen appended
        // at the end of the parent would be told apart from one placed right behind its holder.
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
                property alias panel: panel
                UIAnimation { id: panel; objectName: "screen_panel"; animationIn: UIAnimation.FadeIn; width: 600; height: 400 }
            }
        }
    }
    Item { objectName: "after"; anchors.fill: parent }
    Item {
        objectName: "reference"
        property Item screen: holder.item
        // Reached untyped, as a scene reaches a screen named by its document.
        property Item panel: holder.screen?.panel ?? null
    }
)");
        holder = find<ScreenHolder>("holder");
        ASSERT_TRUE(holder);
    }

    // Both pointers are set in SetUp for each test and point into the loaded scene.
    QQuickItem* root = nullptr;
    ScreenHolder* holder = nullptr;
};

/// Screens and a popup named by documents in a folder of the test's own, written only when the test says.
class NamedDocumentTest : public UiFixture {
protected:
    QTemporaryDir dir;

    // The encoded form percent-escapes characters such as spaces and quotes, so the result can be
    // pasted into a QML string literal.
    QByteArray urlOf(const char* file) const { return QUrl::fromLocalFile(dir.filePath(QLatin1String(file))).toEncoded(); }
    // Returns void because a fatal assertion needs that. The file is flushed and closed as `out`
    // leaves scope, so a document is complete before anything reads it.
    void write(const char* file, const QByteArray& text) const
    {
        QFile out(dir.filePath(QLatin1String(file)));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    }
};
}  // namespace

TEST_F(NamedDocumentTest, AScreenOrPopupNamedByItsDocumentReadsItAndWhatItUsesOnlyWhenFirstMade)
{
    // None of the documents exists as the scene is read: an inline template of them would fail it here.
    QQuickItem* root = loadUi("ScreenHolder { objectName: \"named\"; screenSource: \"" + urlOf("Screen.qml") + "\" }\n"
                              "ScreenHolder { objectName: \"broken\"; screenSource: \"" + urlOf("Broken.qml") + "\" }\n"
                              "PopupManager { popups: [ PopupObject { name: 1; sortingOrder: 120; popupSource: \""
                              + urlOf("Popup.qml") + "\" } ] }\n");
    ASSERT_TRUE(root);
    auto* named = find<ScreenHolder>("named");
    ASSERT_TRUE(named);
    // A few frames pass so that a holder that loaded by itself after start-up would be caught
    // here.
    step(3);
    EXPECT_FALSE(named->isSourceRead());
    EXPECT_FALSE(named->item());

    // Screen.qml uses Part without an import, since QML resolves types from a document's own
    // folder.
    write("Part.qml", "import QtQuick\nItem { objectName: \"part\" }\n");
    write("Screen.qml", "import QtQuick\nItem { objectName: \"screen\"; anchors.fill: parent; Part {} }\n");
    write("Popup.qml", "import Halvex.Ui\nPopupMessengerView { objectName: \"popup_from_document\" }\n");
    // A binding with no value is a syntax error, so this document exists but cannot compile.
    write("Broken.qml", "import QtQuick\nItem { width: }\n");

    QQuickItem* screen = named->make();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(named->isSourceRead());
    EXPECT_EQ(screen->objectName(), "screen");
    EXPECT_TRUE(screen->findChild<QQuickItem*>("part")) << "the types it uses are read with it";
    EXPECT_EQ(screen->parentItem(), root);
    EXPECT_EQ(named->make(), screen) << "made once";

    // The scene registers its popup under the number 1, so this lookup relies on Messenger having
    // that value.
    BasePopup* popup = Popups::PopupManager::instance()->GetPopupByName(Enums::Popup::Messenger);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(find<QQuickItem>("popup_from_document"));
    EXPECT_EQ(Popups::PopupManager::instance()->GetPopupByName(Enums::Popup::Messenger), popup);

    // A document that cannot be read makes nothing, and the scene runs on.
    auto* broken = find<ScreenHolder>("broken");
    ASSERT_TRUE(broken);
    EXPECT_FALSE(broken->make());
    EXPECT_FALSE(broken->item());
    step(3);
    EXPECT_TRUE(screen->isVisible());
}

TEST_F(ScreenHolderTest, MakesItsScreenOnceWhenAskedInItsOwnPlace)
{
    step(3);
    EXPECT_FALSE(find<QQuickItem>("screen")) << "nothing of it exists before it is asked for";
    EXPECT_FALSE(holder->item());
    auto* reference = find<QQuickItem>("reference");
    EXPECT_FALSE(reference->property("panel").value<QQuickItem*>());

    QVariant untyped;
    // Invoked by name through the meta-object; the return type given here must match the method's
    // declared QVariant, or the invocation fails.
    ASSERT_TRUE(QMetaObject::invokeMethod(holder, "screenNow", Q_RETURN_ARG(QVariant, untyped)));
    auto* screen = qobject_cast<QQuickItem*>(untyped.value<QObject*>());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->objectName(), "screen");
    EXPECT_EQ(holder->make(), screen) << "made once";
    EXPECT_EQ(root->findChildren<Canvas*>("screen").size(), 1);
    EXPECT_EQ(reference->property("screen").value<QQuickItem*>(), screen) << "bound references are set";
    EXPECT_EQ(reference->property("panel").value<QQuickItem*>(), find<QQuickItem>("screen_panel")) << "and those reached untyped";

    // It stands where it is written: right after the holder, its canvas sorted among the same canvases.
    const QList<QQuickItem*> order = root->childItems();
    EXPECT_EQ(order.indexOf(screen), order.indexOf(holder) + 1);
    EXPECT_EQ(screen->parentItem(), root);
    // The canvas's sortingOrder of 115 arrives as its z, which puts it above "under" at 110
    // whatever the sibling order.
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
    // This value is lost, not queued: 1 never appears in `heard`, even after a maker is offered.
    hook(1);
    // The maker stands for a holder: making the screen sets the call, as its components' created() does.
    const int holder = 0;
    // The address of `holder` serves as the offer's identity; its value is not used. The maker
    // captures locals by reference, so the offer has to be withdrawn before they go out of scope.
    ScreenMakers::offer(QStringLiteral("test_screen"), &holder, [&] {
        ++makes;
        hook = [&](int value) { heard.push_back(value); };
    });
    ASSERT_TRUE(hook);
    hook.ifMade(2);
    EXPECT_EQ(makes, 0) << "a call only for a made screen makes none";
    // With no call set, this runs the maker, which assigns the hook, and then delivers 3 to it.
    // The next call finds the hook set, so `makes` stays at 1 and `heard` is 3, 4.
    hook(3);
    hook(4);
    EXPECT_EQ(makes, 1);
    EXPECT_EQ(heard, (std::vector<int>{3, 4}));
    // The screen goes, and so does its holder: only the holder's own offer is withdrawn.
    hook = nullptr;
    // A second object gives a different address, so withdrawing with it leaves the offer standing
    // and the hook still tests true.
    const int other = 0;
    ScreenMakers::withdraw(QStringLiteral("test_screen"), &other);
    EXPECT_TRUE(hook);
    ScreenMakers::withdraw(QStringLiteral("test_screen"), &holder);
    EXPECT_FALSE(hook);
    hook(5);
    EXPECT_EQ(heard, (std::vector<int>{3, 4}));
}
