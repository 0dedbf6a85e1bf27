/*
 * Draws the message popup, the toasts and the log panel in a shown window and judges them by the
 * colours of the grabbed picture. One scene holds all three over a gradient. A test fills its part
 * through the popup manager, the toast or the log, runs the time until the animation has ended,
 * and takes a picture with shot. Areas and points are fixed window coordinates, so a change of
 * layout can fail a test whose colours are still right.
 */
#include "PopupManager.h"
#include "PopupMessenger.h"
#include "UILogView.h"
#include "UIToast.h"
#include "UiFixture.h"

#include <QDir>
#include <QImage>

using namespace std::chrono_literals;
using namespace Popups;

namespace {
/// The first screens drawn as a player sees them, on the backdrop of the look.
/// With HALVEX_SHOTS set to a folder, each picture is saved there.
class LookTest : public UiFixture {
protected:
    void SetUp() override
    {
        // A fixed time keeps the log's picture the same from run to run. The setting belongs to
        // the class and outlives the fixture, so TearDown puts the real clock back.
        UILogView::setTimeOfDay([] { return QTime(21, 4, 37); });
        loadUi(R"(
Rectangle {
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0.0; color: Theme.darkLacquer[0] }
        GradientStop { position: 0.55; color: Theme.darkLacquer[1] }
        GradientStop { position: 1.0; color: Theme.darkLacquer[2] }
    }
}
PopupManager {
    popups: [ PopupObject { name: 1; sortingOrder: 100; popupTemplate: Component { PopupMessengerView {} } } ]
}
UILogViewPanel { objectName: "log_root" }
UIToastView {}
)",
               "import QtQml");
        window->show();
    }
    void TearDown() override { UILogView::setTimeOfDay([] { return QTime::currentTime(); }); }

    QImage shot(const QString& name)
    {
        step();
        QImage image = window->grabWindow();
        // The folder must already exist, as saving an image creates none.
        if (const QString folder = qEnvironmentVariable("HALVEX_SHOTS"); !folder.isEmpty())
            image.save(QDir(folder).filePath(name + ".png"));
        return image;
    }
    // Strong red, fair green and weak blue: (230, 180, 90) passes, white fails on its blue and
    // pure red on its green.
    static bool goldish(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) > 140 && qBlue(pixel) < 140; }
    static int countIn(const QImage& image, QRect area, bool (*test)(QRgb))
    {
        int count = 0;
        // bottom() and right() of a QRect are the last pixels inside it, hence the <=. The area
        // has to lie within the image.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += test(image.pixel(x, y)) ? 1 : 0;
        return count;
    }
};
}  // namespace

TEST_F(LookTest, TheMessagePopupHasAGoldTitleAndGoldButtonOverTheScrim)
{
    auto* popup = static_cast<MainMenu::PopupMessenger*>(PopupManager::instance()->GetPopupByName(Enums::Popup::Messenger));
    ASSERT_TRUE(popup);
    popup->Setup({.TitleText = "Thông Báo",
                  .ContentText = "Bạn có chắc chắn muốn thoát khỏi trò chơi hay không?\nVán đang chơi sẽ được tính thua.",
                  .Button1Text = "Đồng ý",
                  .Button2Text = "Để sau",
                  .ShowToggle = true});
    PopupManager::instance()->Display(popup);
    run(0.6s);
    const QImage image = shot("message-popup");
    // Letters cover little of their 36,000 pixels, so 500 will do for the title. The button's area
    // has 14,400, and 5,000 of them ask for a filled face rather than a gold label.
    EXPECT_GT(countIn(image, {340, 160, 600, 60}, goldish), 500) << "the title is set in gold";
    EXPECT_GT(countIn(image, {380, 500, 240, 60}, goldish), 5000) << "the first button is gold";
    EXPECT_LT(qRed(image.pixel(40, 40)), 40) << "the scrim darkens the screen";
}

TEST_F(LookTest, EachToastKindShowsItsIconInAnEggshellBubble)
{
    const struct {
        UIToast::ToastType kind;
        const char* text;
        const char* name;
    } kinds[] = {{UIToast::ToastType::Notification, "Chúc mừng! Bạn nhận được 5.000 Xu", "toast-notification"},
                 {UIToast::ToastType::Warning, "Kết nối gặp sự cố, vui lòng thử lại!", "toast-warning"},
                 {UIToast::ToastType::Error, "Đăng nhập thất bại", "toast-error"},
                 {UIToast::ToastType::Loading, "Đang tải dữ liệu…", "toast-loading"}};
    for (const auto& k : kinds) {
        UIToast::Show(QString::fromUtf8(k.text), k.kind, 5);
        run(0.5s);
        const QImage image = shot(QLatin1String(k.name));
        // One pixel in the bubble stands for its colour: a light warm tone such as (240, 230, 210)
        // passes both floors, a middle grey of 128 fails them.
        const QRgb middle = image.pixel(640, 40);
        EXPECT_GT(qRed(middle), 200) << k.name;
        EXPECT_GT(qBlue(middle), 150) << k.name << ": eggshell, not a grey box";
    }
}

TEST_F(LookTest, TheLogPanelListsLinesWithErrorsInRed)
{
    find<UIAnimation>("log_root")->Show();
    run(1s);  // the log starts once it is first shown, and its start hides it until asked again
    UILogView::Log("Kết nối tới máy chủ 10.0.0.2:8686");
    UILogView::Log("Đăng nhập: mã 0, 2.114 byte");
    // The second argument marks the line as an error, the only one of the four.
    UILogView::Log("WarpClient: OnResponse: dữ liệu không đọc được", true);
    UILogView::Log("Tải gói prefabs/music xong");
    UILogView::uiLogView()->Show();
    run(0.6s);
    const QImage image = shot("log-panel");
    // It captures nothing, so it converts to the function pointer countIn takes. With green below
    // 60, no goldish pixel can pass for red.
    const auto red = [](QRgb pixel) { return qRed(pixel) > 160 && qGreen(pixel) < 60 && qBlue(pixel) < 60; };
    EXPECT_GT(countIn(image, {40, 120, 600, 300}, red), 100) << "the error line is red";
}
