/*
 * Runs the AppUtils helpers in a small live QML scene, with loopback servers for the network
 * calls. Routines start on the scene's Screen component and move on as a test calls step() for
 * frames or run() for seconds, so a result can be pinned to a frame or a time. Helpers that need a
 * screen lock, a ping or an HTTP transport take them from the set given to AppUtils::setServices.
 * That set is shared between tests and points at objects local to one test, so TearDown swaps in
 * an empty one.
 */
#include "AppUtils.h"
#include "Button.h"
#include "Component.h"
#include "HttpTransport.h"
#include "Picture.h"
#include "Ping.h"
#include "SceneFixture.h"
#include "ScreenLock.h"

#include <QHttpServer>
#include <QQmlComponent>
#include <QTcpServer>
#include <QTest>

using namespace std::chrono_literals;

namespace {
/// The component that starts the utilities' routines, as a screen would.
class Screen : public Component {
    Q_OBJECT
public:
    using Component::Component;
    // Lets a test body start a routine on the component; the returned handle tells when the
    // routine has ended.
    RoutineHandle run(Routine routine) { return start(std::move(routine)); }
};

// Records the requested states in order instead of locking anything, so a test can compare the
// whole sequence.
class FakeScreenLock : public ScreenLock {
public:
    void setLocked(bool locked) override { states.push_back(locked); }
    std::vector<bool> states;
};

class AppUtilsTest : public SceneFixture {
protected:
    void SetUp() override
    {
        // Must come before load(), because the QML text imports Test and creates a Screen.
        qmlRegisterType<Screen>("Test", 1, 0, "Screen");
        load(R"(import QtQuick
import Halvex.Engine
import Test
Item {
    Screen { objectName: "screen" }
    Button {
        objectName: "button"; width: 80; height: 80; picture: art
        Picture { id: art; objectName: "art"; anchors.fill: parent; color: "red" }
    }
    Item { objectName: "rows"; x: 200; y: 100 }
})");
        screen = find<Screen>("screen");
        button = find<Button>("button");
        art = find<Picture>("art");
        rows = find<QQuickItem>("rows");
        // A fatal failure here makes GoogleTest skip the test body, so tests can use these
        // pointers without checking them.
        ASSERT_TRUE(screen && button && art && rows);
        step();
    }
    void TearDown() override { AppUtils::setServices({}); }

    Screen* screen = nullptr;
    Button* button = nullptr;
    Picture* art = nullptr;
    QQuickItem* rows = nullptr;
};

// Position, scale and z all differ from the defaults, so a copy shows which of them were kept.
// With rows at (200, 100), a scene position of (230, 140) becomes (30, 40) inside rows, while
// scale and z go back to 1 and 0.
QByteArray rowTemplate = R"(import QtQuick
Item { x: 230; y: 140; scale: 3; z: 4; width: 10; height: 10 })";
}  // namespace

TEST_F(AppUtilsTest, ACoolDownLocksTheButtonThenLeavesItWhite)
{
    bool finished = false;
    screen->run(AppUtils::DisableButtonFollowTime(button, Qt::gray, 1s, [&] { finished = true; }));
    // No frame has been stepped yet: the routine runs up to its first wait as soon as it is
    // started.
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(art->color(), QColor(Qt::gray));
    run(0.9s);
    EXPECT_FALSE(button->interactable());
    run(0.2s);
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(art->color(), QColor(Qt::white));  // not the red it had before
    EXPECT_TRUE(finished);
}

TEST_F(AppUtilsTest, DelaysEndWithTheComponentThatRunsThem)
{
    int calls = 0;
    screen->run(AppUtils::ActiveStartCount(0.5s, [&] { ++calls; }));
    screen->run(AppUtils::ActiveStartCount(2s, [&] { ++calls; }));
    run(0.6s);
    EXPECT_EQ(calls, 1);
    // Stopping the component drops the 2 s delay. The clock then reaches 2.6 s, past the time it
    // was due, and the count stays at 1.
    screen->setRunning(false);
    run(2s);
    EXPECT_EQ(calls, 1);
}

TEST_F(AppUtilsTest, AQuickSecondCheckRestartsTheWait)
{
    // Far enough in the past for the first call to pass. CheckWaitingTime takes this by reference
    // and moves it even when it refuses: the third call comes 1.2 s after the first but 0.7 s
    // after the second, so it is refused too.
    double last = -100;
    EXPECT_TRUE(AppUtils::CheckWaitingTime(engine->clock(), last, 1s));
    run(0.5s);
    EXPECT_FALSE(AppUtils::CheckWaitingTime(engine->clock(), last, 1s));
    run(0.7s);
    EXPECT_FALSE(AppUtils::CheckWaitingTime(engine->clock(), last, 1s));  // counted from the second call
    run(1.1s);
    EXPECT_TRUE(AppUtils::CheckWaitingTime(engine->clock(), last, 1s));
}

TEST_F(AppUtilsTest, CopiesOfATemplateGoUnderTheirParent)
{
    QQmlComponent row(&qml);
    row.setData(rowTemplate, QUrl("qrc:/test/Row.qml"));
    std::vector<QQuickItem*> made;
    QQuickItem* kept = AppUtils::CreateGameOjbect(row, rows, [&](QQuickItem* item) { made.push_back(item); });
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->parentItem(), rows);
    EXPECT_EQ(kept->position(), QPointF(30, 40));  // still at (230, 140) in the scene
    EXPECT_EQ(kept->scale(), 1);
    EXPECT_EQ(kept->z(), 0);
    QQuickItem* atOrigin = AppUtils::CreateGameOjbectUI(row, rows);
    EXPECT_EQ(atOrigin->position(), QPointF(0, 0));
    // Only the first call was given a callback, so the second copy is not in the list.
    EXPECT_EQ(made, std::vector<QQuickItem*>{kept});

    bool ended = false;
    screen->run(AppUtils::ICreateGameObjectMutil(&row, rows, 3, [&](QQuickItem* item) { made.push_back(item); },
                                                 [&] { ended = true; }));
    EXPECT_EQ(made.size(), 2u);  // one a frame, the first at once
    // The batch of three makes one copy on starting and one in each of these frames, giving 1 + 3
    // = 4 entries. The end callback comes a frame after the last copy.
    step(2);
    EXPECT_EQ(made.size(), 4u);
    EXPECT_FALSE(ended);
    step();
    EXPECT_TRUE(ended);

    // The null entry keeps its place in the count, so index 2 means made[2], and it must not stop
    // the others from being shown or hidden.
    const QList<QQuickItem*> group{made[1], nullptr, made[2], made[3]};
    AppUtils::ShowGameObjectFollowIndex(group, 2);
    EXPECT_TRUE(made[2]->isVisible());
    EXPECT_FALSE(made[1]->isVisible() || made[3]->isVisible());
    // An index past the end matches no item, so the whole group is hidden.
    AppUtils::ShowGameObjectFollowIndex(group, 9);
    EXPECT_FALSE(made[2]->isVisible());

    bool deleted = false;
    AppUtils::DeleteGameObjectMutil({kept, atOrigin}, [&] { deleted = true; });
    step();
    EXPECT_TRUE(deleted);
    // Five copies were under rows; the two deleted ones leave the batch of three.
    EXPECT_EQ(rows->childItems().size(), 3);
}

TEST_F(AppUtilsTest, OnlyWebPagesAndPhoneNumbersAreOpened)
{
    // The scheme alone does not decide: a tel: link with a parameter or a space in it is refused
    // as well.
    for (const char* refused : {"", "file:///etc/passwd", "javascript:alert(1)", "tel:1900;ext=2", "intent://x",
                                "tel:+84 90", "ftp://example.com/a"})
        EXPECT_FALSE(AppUtils::OpenLink(refused)) << refused;
}

TEST_F(AppUtilsTest, TheScreenLockGoesThroughTheShell)
{
    FakeScreenLock lock;
    // The set is filled by position: screen lock, ping, HTTP transport, then the address the
    // network check fetches.
    AppUtils::setServices({&lock});
    AppUtils::LockScreenMain(true);
    AppUtils::LockScreenMain(false);
    EXPECT_EQ(lock.states, (std::vector<bool>{true, false}));
}

namespace {
/// Pings whose scheduler never runs: they never answer.
struct SilentPing {
    // Declaration order matters here, since each member is built from the one above it.
    Clock frozen;
    Scheduler stalled{frozen};
    Ping ping{stalled};
};
}  // namespace

TEST_F(AppUtilsTest, APingThatNeverAnswersReportsMinusOneOnceOnTheHundredthFrame)
{
    SilentPing silent;
    AppUtils::setServices({nullptr, &silent.ping});
    std::vector<int> reports;
    screen->run(AppUtils::IPing("127.0.0.1", 9, [&](int ms) { reports.push_back(ms); }));  // frame 1
    // Starting counts as frame 1, so 98 more reach frame 99, still without a report. The next step
    // is the hundredth.
    step(98);
    EXPECT_TRUE(reports.empty());
    step();
    EXPECT_EQ(reports, std::vector<int>{-1});
    step(200);
    EXPECT_EQ(reports, std::vector<int>{-1});
}

TEST_F(AppUtilsTest, AnAnsweredPingReportsItsTimeOnceAndARefusedOneMinusOne)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    Ping ping(engine->scheduler());
    AppUtils::setServices({nullptr, &ping});
    std::vector<int> reports;
    screen->run(AppUtils::IPing("127.0.0.1", server.serverPort(), [&](int ms) { reports.push_back(ms); }));
    // qWaitFor processes Qt events between tries, which the sockets need, while the predicate
    // steps the engine's frames. Both have to advance for an answer to arrive; 5000 is the limit
    // in milliseconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { step(); return !reports.empty(); }, 5000));
    // Goes past the hundredth frame, where an unanswered ping reports -1, to show that an answered
    // one adds no second report.
    step(120);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_GE(reports[0], 0);

    // Read before close(), because a server that is not listening gives 0 as its port.
    const quint16 closed = server.serverPort();
    server.close();
    reports.clear();
    screen->run(AppUtils::IPing("127.0.0.1", closed, [&](int ms) { reports.push_back(ms); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { step(); return !reports.empty(); }, 5000));
    EXPECT_EQ(reports, std::vector<int>{-1});
}

TEST_F(AppUtilsTest, TheStatusCheckExcludesBothBounds)
{
    SilentPing silent;
    AppUtils::setServices({nullptr, &silent.ping});
    std::vector<std::pair<bool, int>> outcomes;
    const auto passed = [&](int ms) { outcomes.push_back({true, ms}); };
    const auto failed = [&](int ms) { outcomes.push_back({false, ms}); };
    // The silent ping yields -1 for all four ranges. It lies below (0, 250), equals the lower
    // bound of (-1, 250) and the upper bound of (-2, -1), and falls strictly inside only (-2, 0),
    // so just the last one passes.
    AppUtils::CheckStatusInternet(screen, 0, 250, "127.0.0.1", 9, passed, failed);
    AppUtils::CheckStatusInternet(screen, -1, 250, "127.0.0.1", 9, passed, failed);
    AppUtils::CheckStatusInternet(screen, -2, -1, "127.0.0.1", 9, passed, failed);
    AppUtils::CheckStatusInternet(screen, -2, 0, "127.0.0.1", 9, passed, failed);
    step(100);
    EXPECT_EQ(outcomes, (std::vector<std::pair<bool, int>>{{false, -1}, {false, -1}, {false, -1}, {true, -1}}));
}

TEST_F(AppUtilsTest, TheNetworkCheckRunsItsActionOnlyWhenThePageAnswers)
{
    QHttpServer server;
    server.route("/generate_204", [] { return QHttpServerResponse(QHttpServerResponder::StatusCode::NoContent); });
    // Port 0 asks the system for a free one; a result of 0 means that listening failed.
    const quint16 port = server.listen(QHostAddress::LocalHost, 0);
    ASSERT_NE(port, 0);
    HttpTransport http(engine->scheduler());
    const auto check = [&](const QString& path) {
        AppUtils::setServices({nullptr, nullptr, &http, QUrl(QString("http://127.0.0.1:%1%2").arg(port).arg(path))});
        bool answered = false;
        const RoutineHandle fetch = screen->run(AppUtils::CheckInternet([&] { answered = true; }));
        // Waits for the routine to end and not for the callback, which is never called when the
        // page is missing.
        EXPECT_TRUE(QTest::qWaitFor([&] { step(); return !fetch.running(); }, 5000)) << path.toStdString();
        return answered;
    };
    EXPECT_TRUE(check("/generate_204"));
    EXPECT_FALSE(check("/missing"));
    server.disconnect();
}

#include "AppUtilsTest.moc"
