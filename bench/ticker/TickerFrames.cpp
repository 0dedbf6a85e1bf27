// The frames of the lobby while its headline ticker scrolls under the menu
// bar, and of the events panel over it while the portal's banners slide a
// step every 3 s, beside the still lobby's frames in turns with them; each
// stepped and drawn, as shares of a 60 Hz frame. Run by halvex-bench; prints its own lines.
#include "FrameTimes.h"
#include "LobbyGames.h"
#include "PackedContent.h"
#include "HeadlineManager.h"
#include "HttpRequest.h"
#include "ImageHelper.h"
#include "ManagerBannerEvent.h"
#include "UIAnimation.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QQmlComponent>
#include <QQuickItem>
#include <cmath>
#include <cstdio>

namespace {
const QByteArray scene = lobbyScene("Halvex.Social", R"(    HeadlineStrip { objectName: "bench_strip"; x: 24; y: lobbies.y + 12; visible: false }
    EventsPanel { }
)");
constexpr int rounds = 3;
/// Frames a case takes each round: long enough for the carousel's steps of 3 s to come round.
constexpr int roundFrames = 60 * 8;

/// A banner's picture as the portal draws one: a gradient with a band across it.
QImage banner(int hue)
{
    QImage image(1000, 130, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, image.width(), image.height());
    gradient.setColorAt(0, QColor::fromHsv(hue, 200, 220));
    gradient.setColorAt(1, QColor::fromHsv((hue + 40) % 360, 230, 90));
    painter.fillRect(image.rect(), gradient);
    painter.fillRect(QRect(0, 50, image.width(), 30), QColor(255, 215, 120, 160));
    return image;
}

Message headline(const char* text)
{
    Message made;
    made.content = QString::fromUtf8(text);
    made.type = 3;
    made.defaultHeadline = true;
    return made;
}
}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    FrameTimes::Stage stage;
    SteppedDriver& driver = stage.driver;
    QQuickWindow& window = stage.window;

    // The lobby's pictures from the packed content, its tiles bare so that the lobby itself stays still.
    PackedContent content(stage.engine, driver);
    if (!content.lobbyPictures("ticker"))
        return 1;

    // Four banners whose pictures come at once, kept in a folder of the run's own.
    ManagerBannerEvent::cacheFolder = content.folder(QStringLiteral("Banner"));
    ImageHelper::setServices({.fetch = [](const Lifetime&, const QUrl& url) {
        Completion<PictureReply> reply;
        reply.set(PictureReply{200, banner(static_cast<int>(qHash(url.path()) % 360)), {}});
        return reply;
    }});
    InforBannerEvent list;
    for (int i = 0; i < 4; ++i)
        list.listDataBanner.append({QStringLiteral("https://portal.test/banners/%1.png").arg(i),
                                    QStringLiteral("https://portal.test/events/%1").arg(i)});
    HttpRequest::Instance().infoBannerEvent = list;

    QQuickItem* root = stage.place(scene, QUrl(QStringLiteral("qrc:/bench/Ticker.qml")));
    if (!root)
        return 1;
    LobbyViewListView* lobby = LobbyViewListView::Instance();
    lobby->Wc_OnListLobbiesDone(WarpResponseResultCode::SUCCESS, listedGames());
    if (auto* screen = root->findChild<UIAnimation*>(QStringLiteral("mainLobiesCanvas")))
        screen->Show();
    lobby->OnClickGameType(LobbyCatalog::All);
    for (int frame = 0; frame < 30 || lobby->tilesToFill() > 0; ++frame)
        driver.step();
    FrameTimes::frames(driver, window, 30);

    auto* strip = root->findChild<QQuickItem*>(QStringLiteral("bench_strip"));
    auto* ticker = root->findChild<HeadlineManager*>();
    auto* line = root->findChild<QQuickItem*>(QStringLiteral("headline_moving"));
    auto* banners = root->findChild<ManagerBannerEvent*>();
    auto* events = root->findChild<UIAnimation*>(QStringLiteral("events_window"));
    auto* slides = root->findChild<QQuickItem*>(QStringLiteral("banner_strip"));
    if (!strip || !ticker || !line || !banners || !events || !slides)
        return 1;
    // The carousel starts with its panel's first showing and fetches its pictures then.
    events->Show();
    FrameTimes::frames(driver, window, 60);
    events->Hide();
    FrameTimes::frames(driver, window, 60);
    if (banners->count() != 4) {
        std::fprintf(stderr, "the carousel holds %d banners, not 4\n", banners->count());
        return 1;
    }
    // The portal's three headlines and a big win pushed before them.
    ticker->Wc_OnGetSystemMessagesDone(WarpResponseResultCode::SUCCESS,
                                       {headline("Chào mừng đến với Halvex: mỗi ngày một vòng quay miễn phí"),
                                        headline("Nạp lần đầu nhận thêm 50% Xu"),
                                        headline("Giải đấu Tiến Lên cuối tuần, tổng thưởng 10.000.000 Xu")});
    ticker->Wc_OnNewHeadLine({QStringLiteral("Chúc mừng Minh Khôi vừa thắng 340.000 Xu ở Roulette"), 1});

    std::vector<double> still, scrolling, panelStill, sliding;
    double lineTravel = 0;
    for (int round = 0; round < rounds; ++round) {
        strip->setVisible(false);
        FrameTimes::add(still, FrameTimes::frames(driver, window, roundFrames));

        strip->setVisible(true);
        for (int frame = 0; frame < roundFrames; ++frame) {
            const double x = line->x();
            FrameTimes::add(scrolling, FrameTimes::frames(driver, window, 1));
            lineTravel += std::abs(line->x() - x);
        }

        // The panel over the scrolling lobby: frames while the banners slide, and while they wait.
        events->Show();
        for (int frame = 0; frame < roundFrames; ++frame) {
            const double x = slides->x();
            const std::vector<double> spent = FrameTimes::frames(driver, window, 1);
            if (slides->x() != x)
                FrameTimes::add(sliding, spent);
            else
                FrameTimes::add(panelStill, spent);
        }
        events->Hide();
        FrameTimes::frames(driver, window, 60);
    }
    if (lineTravel < 1 || sliding.empty() || panelStill.empty()) {
        std::fprintf(stderr, "the ticker moved %.0f px, the banners slid %zu frames\n", lineTravel, sliding.size());
        return 1;
    }
    const double idle = still[still.size() / 2];
    std::printf("lobby ticker and event banners, stepped and drawn (%s)\n", qPrintable(QGuiApplication::platformName()));
    FrameTimes::print("still lobby", still);
    FrameTimes::print("ticker scrolling", scrolling);
    FrameTimes::print("events panel, banners waiting", panelStill);
    FrameTimes::print("events panel, banners sliding", sliding);
    std::printf("  %-30s %5.2f× the still lobby's median frame\n", "ticker", scrolling[scrolling.size() / 2] / idle);
    std::printf("  %-30s %5.2f× the still lobby's, %5.2f× the waiting panel's\n", "banners sliding",
                sliding[sliding.size() / 2] / idle, sliding[sliding.size() / 2] / panelStill[panelStill.size() / 2]);
    std::printf("  the line travelled %.0f px; %zu of %d panel frames slid\n", lineTravel, sliding.size(), rounds * roundFrames);
    ImageHelper::setServices({});
    UiServices::set({});
    delete root;
    return 0;
}
