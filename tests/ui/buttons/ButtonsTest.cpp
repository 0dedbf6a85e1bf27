/*
 * Checks four button helpers: a back button that takes over a plain button, a connection check
 * that decides whether a click acts, a click taken over and given back, and a how-to button that
 * opens a game's window. The fixture's constructor hands its own navigation and connection objects
 * to UiServices, so they are in place before a scene loads, and its destructor withdraws them
 * before they are destroyed. The connection listens on a real local socket, so a ping is a true
 * TCP connect.
 */
#include "../UiFixture.h"
#include "AppUtils.h"
#include "BackNavigation.h"
#include "ButtonHowTo.h"
#include "ConnectionCheck.h"
#include "Ping.h"
#include "UiServices.h"
#include "VerifyEventByStatusInternet.h"
#include "widgets/Button.h"

#include <QQmlComponent>
#include <QTcpServer>

using namespace std::chrono_literals;

namespace {
class CountingNavigation : public BackNavigation {
public:
    void GoBack() override { ++backs; }
    int backs = 0;
};

/// The game server stands on a loopback port: a ping is a TCP connect there.
class LoopbackServer : public ConnectionCheck {
public:
    // Port 0 lets the system choose a free port, which port() reads back, so the tests depend on
    // no fixed number.
    LoopbackServer() { server.listen(QHostAddress::LocalHost, 0); }
    QString host() const override { return QStringLiteral("127.0.0.1"); }
    quint16 port() const override { return server.serverPort(); }
    double limitCheckInternet() const override { return limit; }
    void SendKeepAlive() override { ++keepAlives; }

    QTcpServer server;
    double limit = 250;
    int keepAlives = 0;
};

class ButtonsTest : public UiFixture {
protected:
    ButtonsTest() { UiServices::set({.navigation = &navigation, .connection = &connection}); }
    ~ButtonsTest() override
    {
        UiServices::set({});
        AppUtils::setServices({});
    }

    CountingNavigation navigation;
    LoopbackServer connection;
    Lifetime watch;
};
}  // namespace

TEST_F(ButtonsTest, ABackButtonTakesItsButtonOverKeepingTheScenesWiring)
{
    loadUi(R"(Button { objectName: "back"; width: 72; height: 72; property int taps: 0; onTapped: taps++ })");
    auto* button = find<Button>("back");
    int codeClicks = 0;
    // Attached before the UIButton exists, and that order is the point: the takeover drops this
    // handler but keeps onTapped, which belongs to the scene.
    button->clicked.subscribe(watch, [&] { ++codeClicks; });

    QQmlComponent wiring(&qml);
    wiring.setData("import Halvex.Ui\nUIButton { isBackButton: true; soundName: \"click\" }", QUrl("qrc:/test/Wiring.qml"));
    ASSERT_TRUE(engine->instantiate(wiring, button, {{"button", QVariant::fromValue(button)}}));
    button->click();
    button->click();
    EXPECT_EQ(navigation.backs, 2);
    EXPECT_EQ(codeClicks, 0) << "handlers attached by code before the takeover are dropped";
    EXPECT_EQ(button->property("taps").toInt(), 2) << "the scene's own wiring stays";
}

TEST_F(ButtonsTest, AVerifiedButtonActsOnlyOnAnAnswerFasterThanTheShellsLimit)
{
    Ping ping(engine->scheduler());
    AppUtils::setServices({.ping = &ping});
    // 5000 differs from both limits used below, so the check on maxPing can tell that the value
    // was replaced.
    loadUi(R"(VerifyEventByStatusInternet { objectName: "verify"; maxPing: 5000 })");
    auto* verify = find<VerifyEventByStatusInternet>("verify");
    const struct {
        double limit;
        bool acts;
    } cases[] = {{250, true}, {0, false}};  // no answer is quicker than 0 ms
    for (const auto& c : cases) {
        connection.limit = c.limit;
        connection.keepAlives = 0;
        int acted = 0, lost = 0;
        // Ends both subscriptions with each round. Declared after the counters, it is destroyed
        // before them, so no handler is left holding a reference to a dead counter, and the next
        // round does not count twice.
        const Lifetime round;
        verify->buttonClickEvent.subscribe(round, [&] { ++acted; });
        verify->eventDis.subscribe(round, [&] { ++lost; });
        verify->CheckStatusInternet();
        EXPECT_EQ(verify->maxPing, c.limit) << "the shell's limit replaces the scene's";
        // The answer comes later through the ping, so the test waits until either event has been
        // raised, for at most 3 s.
        ASSERT_TRUE(driver->runUntil([&] { return acted + lost > 0; }, 3s));
        EXPECT_EQ(acted, c.acts ? 1 : 0) << c.limit;
        EXPECT_EQ(lost, c.acts ? 0 : 1) << c.limit;
        EXPECT_EQ(connection.keepAlives, c.acts ? 0 : 1) << "a failed check keeps the connection alive";
    }
}

TEST_F(ButtonsTest, TakingOverAButtonsClickLastsUntilItIsGivenBack)
{
    loadUi(R"(
Button { id: shop; objectName: "shop" }
VerifyEventByStatusInternet { objectName: "verify"; button: shop }
)");
    auto* button = find<Button>("shop");
    auto* verify = find<VerifyEventByStatusInternet>("verify");
    QStringList ran;
    button->clicked.subscribe(watch, [&] { ran << "open shop"; });

    // The first click runs only the replacement. PlayEvent() then runs the handler that was set
    // aside, and after RevertEvent() a click reaches it directly, which gives "check first" once
    // and "open shop" twice.
    verify->RemoveEvent([&] { ran << "check first"; });
    button->click();
    verify->PlayEvent();
    verify->RevertEvent();
    button->click();
    EXPECT_EQ(ran, QStringList({"check first", "open shop", "open shop"}));
}

TEST_F(ButtonsTest, HowToOpensTheWindowOfAGameAmongTheFirstSixNames)
{
    QByteArray windows;
    // Builds windows w0 to w6. One replace() fills both places where %1 stands, the id and the
    // object name.
    for (int i = 0; i < 7; ++i)
        windows += QByteArray("UIAnimation { id: w%1; objectName: \"w%1\"; animationIn: UIAnimation.FadeIn; animationOut: UIAnimation.FadeOut }\n")
                       .replace("%1", QByteArray::number(i));
    loadUi(R"(
PopupHowToManager {
    gameNameList: ["Tiến Lên", "Phỏm", "Mậu Binh", "Poker", "Sâm", "Liêng", "Xì Dách"]
    popupHowToList: [w0, w1, w2, w3, w4, w5, w6]
}
Label { id: game; objectName: "game" }
ButtonHowTo { objectName: "howto"; gameName: game }
)" + windows);
    // "Phỏm" has index 1 and opens w1. "Xì Dách" has index 6, the seventh name, so nothing opens
    // although w6 is in the list.
    const struct {
        const char* game;
        const char* opens;
    } cases[] = {{"Phỏm", "w1"}, {"Xì Dách", nullptr}};
    for (const auto& c : cases) {
        find<Label>("game")->setText(QString::fromUtf8(c.game));
        find<ButtonHowTo>("howto")->PressHowTo();
        run(0.4s);
        for (int i = 0; i < 7; ++i) {
            const QString window = QStringLiteral("w%1").arg(i);
            // With `opens` null the expected value is false for every window, so the second case
            // also proves that no wrong window opens.
            EXPECT_EQ(find<UIAnimation>(window)->isVisible(), c.opens && window == QLatin1String(c.opens)) << c.game << " " << window.toStdString();
        }
        // Closes the window of the first case, so that the second starts with all of them hidden.
        find<UIAnimation>("w1")->Hide();
        run(0.4s);
    }
}
