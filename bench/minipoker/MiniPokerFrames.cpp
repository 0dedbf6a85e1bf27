// The frames of mini poker's window while its five reels spin onto the
// server's cards and the hand and the win float over it, and of Trên Dưới's
// window while its reel draws and its countdown runs, on the floating mini
// games' layer as the lobby holds it; beside each window's idle frames in
// turns with them, each stepped and drawn, as shares of a 60 Hz frame. Run by
// halvex-bench; prints its own lines.
#include "FrameTimes.h"
#include "Json.h"
#include "ZODIR.h"
#include "mini/MiniGames.h"
#include "minipoker/MiniPoker.h"
#include "trenduoi/MiniTrenDuoi.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <cstdio>

namespace {
constexpr int spins = 4;
constexpr int games = 2;
// Frames of the stepped clock (16 ms each) until the reels stop and the
// result floats, and until the spin ends 2 s later.
constexpr int reelFrames = 219;
constexpr int floatFrames = 125;
// Trên Dưới's reel turns 1.9 s; the countdown is then timed for 5 s.
constexpr int drawFrames = 119;
constexpr int countdownFrames = 313;

QByteArray pokerSpin(qint64 chips)
{
    return R"({"type":202,"cards":[{"card":1,"face":1},{"card":1,"face":3},{"card":12,"face":2},)"
           R"({"card":12,"face":4},{"card":7,"face":2}],"chips":)"
           + QByteArray::number(chips) + R"(,"winChips":400,"isWinJackpot":false,"jackpot":100001})";
}

QByteArray trenDuoiDraw(int rank, qint64 chips)
{
    return R"({"type":202,"cards":[{"card":)" + QByteArray::number(rank)
           + R"(,"face":1}],"high":1714,"low":2400,"winChips":1000,"chips":)" + QByteArray::number(chips)
           + R"(,"numA":0,"timeCountDown":120})";
}
}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    FrameTimes::Stage stage;
    SteppedDriver& driver = stage.driver;
    QQuickWindow& window = stage.window;
    auto me = std::make_shared<UserData>();
    me->gold = 1'000'000;
    ZODIR::me = me;
    // The host with no connection: the replies are handed to the windows as it would.
    MiniGames host;
    stage.open(QStringLiteral("minipoker"), QUrl(QStringLiteral("qrc:/bench/Canvas.qml")));
    // The windows as their games' first openings make them.
    auto* poker = dynamic_cast<MiniPoker*>(host.miniPoker().madeWindow());
    auto* trenDuoi = dynamic_cast<MiniTrenDuoi*>(host.miniTrenDuoi().madeWindow());
    auto* group = window.contentItem()->findChild<QQuickItem*>(QStringLiteral("miniGameGroup"));
    if (!poker || !trenDuoi || !group)
        return 1;
    group->setVisible(true);
    bool sound = true;

    poker->Show();
    FrameTimes::frames(driver, window, 120);
    std::vector<double> pokerIdle, reels, floating;
    const auto pokerIdleStretch = [&] { FrameTimes::add(pokerIdle, FrameTimes::frames(driver, window, 60)); };
    for (int spin = 0; spin < spins; ++spin) {
        pokerIdleStretch();
        const qint64 chips = me->gold + 300;
        poker->StartMatch(Json::read<Mini_RootData>(pokerSpin(chips)));
        FrameTimes::add(reels, FrameTimes::frames(driver, window, reelFrames));
        sound = sound && host.textsShown().size() >= 2;
        FrameTimes::add(floating, FrameTimes::frames(driver, window, floatFrames));
        FrameTimes::frames(driver, window, 10);
        sound = sound && !poker->isSpin() && me->gold == chips;
    }
    pokerIdleStretch();
    poker->Hide();
    FrameTimes::frames(driver, window, 60);

    trenDuoi->Show();
    FrameTimes::frames(driver, window, 120);
    std::vector<double> trenDuoiIdle, reel, countdown;
    const auto trenDuoiIdleStretch = [&] { FrameTimes::add(trenDuoiIdle, FrameTimes::frames(driver, window, 60)); };
    for (int game = 0; game < games; ++game) {
        trenDuoiIdleStretch();
        // The game's first card, then a right guess's, each drawn while the clock runs.
        for (const int rank : {7, 9}) {
            trenDuoi->StartMatch(Json::read<Mini_RootData>(trenDuoiDraw(rank, me->gold)));
            FrameTimes::add(reel, FrameTimes::frames(driver, window, drawFrames));
            FrameTimes::add(countdown, FrameTimes::frames(driver, window, countdownFrames));
            sound = sound && !trenDuoi->isSpin() && trenDuoi->timeShown();
        }
        // Collected: the win floats and the balance is the server's.
        const qint64 chips = me->gold + 1714;
        trenDuoi->EndMatch(Json::read<Mini_RootData>(R"({"winChips":1714,"chips":)" + QByteArray::number(chips) + "}"));
        FrameTimes::frames(driver, window, 60);
        sound = sound && !trenDuoi->isStart() && me->gold == chips;
    }
    trenDuoiIdleStretch();

    std::printf("mini poker's and Trên Dưới's windows, stepped and drawn (%s)\n",
                qPrintable(QGuiApplication::platformName()));
    FrameTimes::print("mini poker idle", pokerIdle);
    FrameTimes::print("the five reels spin", reels);
    FrameTimes::print("the hand and win float", floating);
    FrameTimes::print("Trên Dưới idle", trenDuoiIdle);
    FrameTimes::print("the reel draws", reel);
    FrameTimes::print("the countdown runs", countdown);
    ZODIR::me.reset();
    return sound ? 0 : 1;
}
