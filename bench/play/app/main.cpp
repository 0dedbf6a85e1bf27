// A player's evening, played by the driving tool's steps on a practice portal
// in real time, in phases whose frames are counted apart: the lobby scrolled,
// a Tiến Lên table entered and dealt, a whole Poker hand, a Bầu Cua match
// with a chip on a pot and the bowl lifted, and a roulette spin; each table's
// entrance is a phase of its own, and after each phase the resident memory,
// beside the lobby's once the name form has gone. Then, unmeasured, rounds
// until the evening has lasted its minutes (5 unless given): the card tables'
// room lists (the table made ahead behind each) and the house tables played
// again, with the resident memory after each round and at the end. A card
// table's next deal waits on the bots' own matches there, so its rounds end
// at its room list.
// A line "portal COMMAND" goes to the portal's command port, as in a road.
//   halvex-bench-play --settings FILE --data-dir DIR --control PORT [--minutes M]
#include "App.h"
#include "Drive.h"
#include "FrameMeter.h"
#include "LaunchOptions.h"
#include "Engine.h"
#include "Script.h"
#include "Waiter.h"
#include "WebView.h"
#include "scenes/SceneManager.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTcpSocket>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

namespace {
struct Phase {
    const char* name;  // null: steps on the way, not measured
    std::vector<const char*> steps;
    /// Played again in each of the evening's later rounds.
    bool again = false;
};

const std::vector<Phase> evening{
    {nullptr,
     {"see \"Chơi ngay\"", "tap \"Chơi ngay\"", "see \"Chọn ảnh đại diện\"", "type #display_name \"Minh Khôi\"",
      "tap #avatar_4", "tap #name_confirm", "see #7_TLMNDL", "wait 2"}},
    // He takes the third seat beside two bots, who hold one card of each rank: nobody wins as dealt.
    {nullptr,
     {"portal deal 7 4_0,5_0,6_0,7_0,8_0,9_0,10_0,11_0,12_0,13_0,1_0,2_0,3_2/4_2,5_2,6_2,7_2,8_2,9_2,10_2,11_2,12_2,"
      "13_2,1_1,2_1,3_3/3_0,2_3,3_1,4_1,5_1,6_1,7_1,8_1,9_1,10_1,11_1,12_1,13_1/",
      "tap #7_TLMNDL", "see #room_3", "wait 1"}},
    {"Tiến Lên: entering the table", {"tap #room_3", "see #seat_own"}},
    {"Tiến Lên: the deal", {"see #card_3_0", "wait 2"}},
    {"Tiến Lên: leaving for the lobby",
     {"back", "see \"Đăng ký rời phòng khi kết thúc ván!\"", "portal finish 3", "gone #seat_own", "see #room_3", "wait 1", "back",
      "see #7_TLMNDL", "wait 1"}},
    {"the lobby scrolled to Poker",
     {"drag #contentsGameMain -200 0", "still #lobby_rows", "drag #contentsGameMain -200 0", "still #lobby_rows",
      "drag #contentsGameMain -200 0", "still #lobby_rows"}},
    {nullptr,
     {"tap #35_POKER", "see #room_35", "portal deal 35 1_3,8_3/1_0,2_2/12_3,11_3/1_2,9_3/9_0,8_2,2_1,10_1,1_1", "wait 1"}},
    {"Poker: entering the table", {"tap #room_35", "see #seat_me"}},
    // From the blinds to the showdown: a call, a check, a raise on the turn and all in on the river.
    {"Poker: a whole hand",
     {"see #LIENG_call_btn 30", "tap #LIENG_call_btn", "gone #LIENG_call_btn", "see #POKER_check_btn 30",
      "tap #POKER_check_btn", "gone #POKER_check_btn", "see #LIENG_raise_btn 30", "tap #LIENG_raise_btn",
      "see #raise_slider", "drag #raise_slider 80 0", "tap #LIENG_raise_btn", "gone #raise_slider",
      "see #LIENG_raise_btn 30", "tap #LIENG_raise_btn", "see #raise_slider", "drag #raise_slider 400 0",
      "tap #LIENG_raise_btn", "gone #raise_slider", "see \"THÚ\" 40", "see \"Ván mới sẽ bắt đầu sau\" 30"}},
    {"Poker: leaving for the lobby", {"back", "see #room_35", "wait 1", "back", "see #35_POKER", "wait 1"}},
    {"the lobby scrolled back",
     {"drag #contentsGameMain 200 0", "still #lobby_rows", "drag #contentsGameMain 200 0", "still #lobby_rows",
      "drag #contentsGameMain 200 0", "still #lobby_rows"}},
    // He reads the folk games' tiles a moment before he taps one, as at a room list.
    {nullptr, {"tap \"Dân gian\"", "see #20_BAUCUA_OLD", "still #lobby_rows", "wait 1"}, true},
    // Each house table's entrance lasts until the lobby has faded out behind it.
    {"Bầu Cua: entering the table", {"tap #20_BAUCUA_OLD", "see \"HƯƠU\"", "gone #20_BAUCUA_OLD"}, true},
    // The house's clock is moved on by the portal's command, state by state.
    {"Bầu Cua: a match, a chip, the bowl",
     {"see \"Nhà cái bắt đầu nhận cược\" 30", "tap #chip_2", "tap #pot_3", "see \"10.000\"", "portal next 20",
      "see \"Nhà cái kết thúc nhận cược\"", "portal next 20", "see #bowl_faces", "still #bowl_lid", "portal next 20",
      "gone #bowl_faces", "wait 2"}, true},
    {"Bầu Cua: leaving for the lobby", {"tap #table_back", "see #20_BAUCUA_OLD", "wait 1"}, true},
    {"roulette: entering the table", {"tap #36_ROULETTE", "see #roulette_board", "gone #36_ROULETTE"}, true},
    {"roulette: a spin",
     {"tap #chip_2", "tap #roulette_17", "tap #roulette_red", "see \"20.000\"", "portal deal 36 17", "tap #spin_btn",
      "see \"+340.000 Xu\" 20", "still #roulette_wheel", "still #roulette_ball", "gone \"20.000\""}, true},
    {"roulette: leaving for the lobby", {"back", "see #36_ROULETTE", "wait 1"}, true},
};

/// A later round's way to the house tables: from the lobby's first tab, each card table's room list a moment.
const Phase roomLists{nullptr,
                      {"tap \"Nổi bật\"", "see #7_TLMNDL", "still #lobby_rows", "wait 1", "tap #7_TLMNDL", "see #room_3",
                       "wait 1", "back", "see #7_TLMNDL", "wait 1", "drag #contentsGameMain -200 0", "still #lobby_rows",
                       "drag #contentsGameMain -200 0", "still #lobby_rows", "drag #contentsGameMain -200 0",
                       "still #lobby_rows", "tap #35_POKER", "see #room_35", "wait 1", "back", "see #35_POKER", "wait 1",
                       "drag #contentsGameMain 200 0", "still #lobby_rows", "drag #contentsGameMain 200 0",
                       "still #lobby_rows", "drag #contentsGameMain 200 0", "still #lobby_rows"}};

/// Lets the app's frames come in real time, as the driving tool's own waiter does, and leaves the
/// tool's look over the screen after each frame out of the meter's figures: a walk of every item
/// in the window costs as much as a frame of the lobby, and no player pays it.
class MeteredWaiter : public Waiter {
public:
    MeteredWaiter(Engine& engine, FrameMeter& meter) : m_engine(engine), m_meter(meter) {}

    bool waitUntil(const std::function<bool()>& ready, Seconds limit) override
    {
        if (looked(ready))
            return true;
        const double until = m_engine.clock().unscaledTime() + limit.count();
        bool held = false;
        QEventLoop loop;
        QObject::connect(&m_engine, &Engine::framed, &loop, [&] {
            held = looked(ready);
            if (held || m_engine.clock().unscaledTime() >= until)
                loop.quit();
        });
        loop.exec();
        return held;
    }
    void settle() override
    {
        QEventLoop loop;
        QObject::connect(&m_engine, &Engine::framed, &loop, &QEventLoop::quit);
        loop.exec();
    }

private:
    bool looked(const std::function<bool()>& ready)
    {
        QElapsedTimer spent;
        spent.start();
        const bool held = ready();
        m_meter.leaveOut(static_cast<double>(spent.nsecsElapsed()) / 1e6);
        return held;
    }

    Engine& m_engine;
    FrameMeter& m_meter;
};

/// The portal's answer to one command line, the event loop running meanwhile so the app goes on.
QString command(quint16 port, const QString& line)
{
    QTcpSocket socket;
    QEventLoop loop;
    QString answer;
    QObject::connect(&socket, &QTcpSocket::connected, &loop, [&] { socket.write(line.toUtf8() + '\n'); });
    QObject::connect(&socket, &QTcpSocket::readyRead, &loop, [&] {
        if (socket.canReadLine()) {
            answer = QString::fromUtf8(socket.readLine()).trimmed();
            loop.quit();
        }
    });
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, [&] {
        answer = QStringLiteral("fail: ") + socket.errorString();
        loop.quit();
    });
    QTimer::singleShot(10'000, &loop, [&] {
        answer = QStringLiteral("fail: no answer");
        loop.quit();
    });
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    loop.exec();
    return answer;
}

/// The process's resident memory, in MiB.
double residentMib()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}
}  // namespace

int main(int argc, char* argv[])
{
    WebView::prepareProcess();
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Halvex"));
    QGuiApplication::setApplicationVersion(QStringLiteral(HALVEX_VERSION));
    QStringList arguments = QGuiApplication::arguments();
    const qsizetype at = arguments.indexOf(QStringLiteral("--control"));
    if (at < 0 || at + 1 >= arguments.size())
        return 2;
    const auto control = static_cast<quint16>(arguments[at + 1].toUInt());
    arguments.remove(at, 2);
    double minutes = 5;
    if (const qsizetype given = arguments.indexOf(QStringLiteral("--minutes")); given >= 0 && given + 1 < arguments.size()) {
        minutes = arguments[given + 1].toDouble();
        arguments.remove(given, 2);
    }
    const auto options = LaunchOptions::fromCommandLine(arguments);
    if (!options)
        return 2;
    App app(App::Time::RealTime, options);
    if (!app.start())
        return 1;
    FrameMeter meter(app.window());
    app.window().show();
    MeteredWaiter waiter(app.engine(), meter);
    // A busy machine gets longer to show what a step waits for.
    Drive drive(app.window(), waiter, 3.0);
    QElapsedTimer played;
    const auto perform = [&](const Phase& phase, bool measured) {
        for (const char* text : phase.steps) {
            const QString line = QString::fromUtf8(text);
            if (measured)
                meter.step(line);
            QString failure;
            if (line.startsWith(QLatin1String("portal "))) {
                const QString answer = command(control, line.mid(7));
                if (answer != QLatin1String("ok"))
                    failure = answer;
            } else if (const Answer answer = drive.perform(*Script::parse(line).step); !answer.ok) {
                failure = answer.detail;
            }
            if (!failure.isEmpty()) {
                std::fprintf(stderr, "halvex-bench-play: %s: %s\n", text, qPrintable(failure));
                return false;
            }
        }
        return true;
    };
    for (const Phase& phase : evening) {
        if (phase.name)
            meter.begin(QString::fromUtf8(phase.name));
        if (!perform(phase, phase.name != nullptr))
            return 1;
        if (phase.name) {
            meter.end();
            std::printf("memory|%s|%.1f\n", phase.name, residentMib());
            std::fflush(stdout);
        } else if (!played.isValid()) {
            // The first steps end at the lobby, the name chosen and its tiles in.
            played.start();
            std::printf("lobby|memory|%.1f\n", residentMib());
        }
    }
    // The room lists and the house tables again, till the evening's end.
    for (int round = 2; static_cast<double>(played.elapsed()) < minutes * 60'000.0; ++round) {
        if (!perform(roomLists, false))
            return 1;
        for (const Phase& phase : evening)
            if (phase.again && !perform(phase, false))
                return 1;
        std::printf("round|%d|%.1f\n", round, residentMib());
        std::fflush(stdout);
    }
    std::printf("end|memory|%.1f\n", residentMib());
    std::printf("evening|minutes|%.1f\n", static_cast<double>(played.elapsed()) / 60'000.0);
    return 0;
}
