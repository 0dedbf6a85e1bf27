// The frames of mini Tài Xỉu's window through a match's last 7 s of betting,
// the reveal and the end with both dragons, a squeezed reveal whose cover is
// dragged off, and the trend board built from 100 matches in 32 runs, beside
// the idle window's frames in turns with them; each stepped and drawn, as
// shares of a 60 Hz frame. Run by halvex-bench; prints its own lines.
#include "FrameTimes.h"
#include "Json.h"
#include "ShellState.h"
#include "mini/MiniGames.h"
#include "taixiu/EffectManagerTaiXiu.h"
#include "taixiu/ManagerHistorySoiCau.h"
#include "taixiu/MiniTaiXiu.h"
#include "taixiu/TaiXiuSceneParts.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <cstdio>

namespace {
QByteArray room(int state, int countDown)
{
    return R"("room":{"chipType":1,"state":)" + QByteArray::number(state) + R"(,"timeCountDown":)"
           + QByteArray::number(countDown) + R"(,"maxBet":2400000,"minBet":1900000,"maxCount":31,"minCount":27})";
}

/// 100 matches in 32 runs, the longest 10, as the trend reply holds them.
QList<ValueTaiXiu> trend()
{
    QList<ValueTaiXiu> runs;
    int left = 100;
    for (int run = 0; run < 32; ++run) {
        const int length = run == 31 ? left : std::min(left - (31 - run), 1 + run % 5 + (run % 7 == 0 ? 5 : 0));
        ValueTaiXiu value;
        for (int i = 0; i < length; ++i)
            (run % 2 ? value.Xiu : value.Tai).append(run % 2 ? 3 + (i + run) % 8 : 11 + (i + run) % 8);
        left -= length;
        runs.append(value);
    }
    return runs;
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
    ShellState::me = me;
    // The host with no connection: the window asks the server nothing.
    MiniGames host;
    stage.open(QStringLiteral("taixiu"), QUrl(QStringLiteral("qrc:/bench/Canvas.qml")));
    // The window as its game's first opening makes it.
    host.miniTaiXiu().madeWindow();
    MiniTaiXiu* game = MiniTaiXiu::instance;
    auto* group = window.contentItem()->findChild<QQuickItem*>(QStringLiteral("miniGameGroup"));
    EffectManagerTaiXiu* effects = window.contentItem()->findChild<EffectManagerTaiXiu*>();
    if (!game || !group || !effects)
        return 1;
    group->setVisible(true);
    game->Show();
    const auto notice = [&](const QByteArray& json) { game->OnTaiXiuNotifyDone(Json::read<Mini_RootData>(json)); };
    notice(R"({"type":2,"matchId":41,)" + room(0, 50) + "}");
    FrameTimes::frames(driver, window, 240);

    std::vector<double> idle;
    const auto idleStretch = [&] { FrameTimes::add(idle, FrameTimes::frames(driver, window, 30)); };
    const auto countdown = [&] {
        std::vector<double> spent;
        for (int second = 7; second >= 1; --second) {
            notice(R"({"type":1,"matchId":41,)" + room(0, second) + "}");
            FrameTimes::add(spent, FrameTimes::frames(driver, window, 60));
        }
        notice(R"({"type":1,"matchId":41,)" + room(1, 5) + "}");
        FrameTimes::frames(driver, window, 300);
        return spent;
    };
    const QByteArray ended = R"({"type":3,"matchId":41,)" + room(1, 15)
                             + R"(,"vi":{"faces":[4,5,6],"point":15},"chip":1000000,"chipChange":0})";

    idleStretch();
    const std::vector<double> lastSeconds = countdown();
    idleStretch();
    notice(ended);
    const std::vector<double> reveal = FrameTimes::frames(driver, window, 300);
    FrameTimes::frames(driver, window, 600);

    // A squeezed reveal: the cover dragged off the bowl over a second.
    idleStretch();
    game->ButtonAnima_Nan();
    notice(R"({"type":2,"matchId":42,)" + room(0, 50) + "}");
    FrameTimes::frames(driver, window, 200);
    notice(R"({"type":1,"matchId":42,)" + room(1, 5) + "}");
    FrameTimes::frames(driver, window, 300);
    notice(ended);
    std::vector<double> dragged;
    if (auto* cover = window.contentItem()->findChild<DragableObject*>()) {
        const QPointF start(0, 0);
        cover->pressed(start);
        for (int i = 1; i <= 60; ++i) {
            cover->dragged(start + QPointF(0, -6.0 * i));
            FrameTimes::add(dragged, FrameTimes::frames(driver, window, 1));
        }
    }
    FrameTimes::add(dragged, FrameTimes::frames(driver, window, 120));
    FrameTimes::frames(driver, window, 600);

    // The trend board built again and again from the same 100 matches.
    idleStretch();
    effects->OpenBarSoiCau();
    FrameTimes::frames(driver, window, 60);
    std::vector<double> board;
    const QList<ValueTaiXiu> runs = trend();
    for (int i = 0; i < 30; ++i) {
        if (ManagerHistorySoiCau::instance)
            ManagerHistorySoiCau::instance->FillDataNumber(runs, 52, 48, [] {});
        FrameTimes::add(board, FrameTimes::frames(driver, window, 1));
    }
    idleStretch();

    std::printf("mini Tài Xỉu's window, stepped and drawn (%s)\n", qPrintable(QGuiApplication::platformName()));
    FrameTimes::print("idle window", idle);
    FrameTimes::print("the countdown's last 7 s", lastSeconds);
    FrameTimes::print("the reveal and end, dragons", reveal);
    FrameTimes::print("the cover dragged off", dragged);
    FrameTimes::print("the trend board built", board);
    return dragged.size() > 120 && ManagerHistorySoiCau::instance ? 0 : 1;
}
