/*
 * Feeds the three mini game popups with replies and notices and reads back what they ask of their
 * windows. The host listens to the client, so respond() and notify() reach the popups, which call
 * windows that write into one shared journal. The other direction is read from the frames sent,
 * the log's toasts and the shell's recorded calls. ShowGame subscribes and the reply ends the
 * wait, so what the host lets through depends on which replies have come before.
 */
#include "../../net/dispatch/DispatchFixture.h"
#include "LogCapture.h"
#include "mini/MiniGames.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
using namespace std::chrono_literals;

/// A game's window that writes what its popup asks of it.
class StandInWindow : public MiniGameWindow {
public:
    // Keeps a reference to the journal, so the list must outlive the window. One list for all
    // windows also records the order of calls between them.
    StandInWindow(QString name, QStringList& journal) : m_name(std::move(name)), m_journal(journal) {}
    // Open to the tests, which set it to have a window count as shown without writing a Show.
    bool shown = false;

    void Show() override { shown = true, note("Show"); }
    void Hide() override { shown = false, note("Hide"); }
    bool isShow() const override { return shown; }
    void Close() override { shown = false, note("Close"); }
    void SetJackpot(qint64 jackpot) override { note("SetJackpot " + QString::number(jackpot)); }
    void StartMatch(const Mini_RootData&) override { note("StartMatch"); }
    void EndMatch(const Mini_RootData&) override { note("EndMatch"); }
    void OnSubDone(const Mini_RootData&) override { note("OnSubDone"); }
    void OnAddBetDone(const Mini_RootData&) override { note("OnAddBetDone"); }
    void OnClearBetDone() override { note("OnClearBetDone"); }
    void OnTaiXiuNotifyDone(const Mini_RootData&) override { note("OnTaiXiuNotifyDone"); }
    void Notification(const QString& text, float) override { note("Notification " + text); }

private:
    void note(const QString& what) { m_journal << m_name + ' ' + what; }
    QString m_name;
    QStringList& m_journal;
};

class MiniGamesTest : public DispatchFixture {
protected:
    // Members are destroyed in reverse order: the host goes before the windows it points to, and
    // they go before the journal they write to.
    QStringList calls;
    StandInWindow poker{"poker", calls}, taiXiu{"taixiu", calls}, highLow{"highlow", calls};
    MiniGames host;

    MiniGamesTest()
    {
        host.AddListener(client.get());
        host.miniPoker().setWindow(&poker);
        host.miniTaiXiu().setWindow(&taiXiu);
        host.miniTrenDuoi().setWindow(&highLow);
    }
    /// The code and the stake of the subscriptions sent since the last look.
    QStringList sent()
    {
        // Empties link.frames, so each call tells only what was sent since the one before. A body
        // without a bet reads as 0, because toInteger gives 0 for a missing value.
        QStringList out;
        for (const QByteArray& frame : link.frames) {
            const QJsonObject body = QJsonDocument::fromJson(payloadText(frame)).object();
            out << QStringLiteral("%1 %2").arg(wireCode(frame)).arg(body.value("bet").toInteger());
        }
        link.frames.clear();
        return out;
    }
    static QStringList toastsIn(const LogCapture& log)
    {
        // What follows the seven characters of "toast: " is the text the player reads; other lines
        // are passed over.
        QStringList shown;
        for (const QString& line : log.lines())
            if (const qsizetype at = line.indexOf(QLatin1String("toast: ")); at >= 0)
                shown << line.mid(at + 7);
        return shown;
    }
};
}  // namespace

TEST_F(MiniGamesTest, EveryKindOpensItsOwnPopupOnceAndAPokerThatPlaysRefusesUntilItsTimeOut)
{
    const struct {
        const char* what;
        int kind;
        QStringList sent;
        int current;
        bool busy;
    } steps[] = {
        {"mini Tài Xỉu subscribes at no stake", 2, {"96 0"}, 0, false},
        {"mini poker while Tài Xỉu's subscription waits is held back", 0, {}, 0, false},
    };
    for (const auto& c : steps) {
        LogCapture log;
        host.ShowGame(c.kind);
        EXPECT_EQ(sent(), c.sent) << c.what;
        EXPECT_EQ(host.currentGame(), c.current) << c.what;
        EXPECT_EQ(toastsIn(log).contains(MiniGamePopup::busyText), c.busy) << c.what;
    }
    // Mini Tài Xỉu is its popup's current game from the request on, yet host.currentGame() read 0
    // after it, so the host does not count it as the game in play.
    EXPECT_EQ(host.miniTaiXiu().CurrentGame(), LobbyId::MINI_TAIXIU);
    EXPECT_EQ(host.miniPoker().CurrentGame(), LobbyId::NONE) << "a subscription the client drops makes no game current";

    // The subscription's reply ends its wait; mini poker then subscribes while Tài Xỉu (free) plays.
    respond(96, 0, R"({"type":23,"id":96,"history":[]})");
    EXPECT_EQ(calls, QStringList({"taixiu Show", "taixiu OnSubDone"}));
    host.ShowGame(0);
    EXPECT_EQ(sent(), QStringList{"98 100"});
    EXPECT_EQ(host.currentGame(), 98);
    {
        LogCapture log;
        host.ShowGame(0);
        EXPECT_EQ(sent(), QStringList());
        EXPECT_TRUE(toastsIn(log).contains(MiniGamePopup::busyText));
    }
    // No reply in 2 s: the log says so and mini poker may be opened again.
    LogCapture log;
    // 2.1 s passes the 2 s wait; the host's current game falls back to 0, and the next ShowGame
    // sends the same subscription again.
    run(2100ms);
    EXPECT_TRUE(log.lines().filter("MINI_Sub  MINI_POKER is time out").size() == 1) << log.lines().join('\n').toStdString();
    EXPECT_EQ(host.currentGame(), 0);
    host.ShowGame(0);
    EXPECT_EQ(sent(), QStringList{"98 100"});
    respond(98, 0, R"({"type":23,"id":98,"jackpot":500000})");
    host.ShowGame(3);
    EXPECT_EQ(sent(), QStringList{"110 1000"}) << "Trên Dưới subscribes beside mini poker";
}

TEST_F(MiniGamesTest, EachPopupTakesOnlyItsOwnGamesRepliesAndNotices)
{
    // Makes the games current directly, with no subscription sent, so the rows start with all
    // three popups taking replies.
    for (MiniGamePopup* popup : {&host.miniPoker(), &host.miniTaiXiu(), &host.miniTrenDuoi()})
        popup->setCurrentGame(popup->row().game);
    poker.shown = taiXiu.shown = highLow.shown = true;
    // The rows share state and run in order. The Trên Dưới unsubscribe comes last because it
    // leaves that popup with no game, while earlier rows count on its window being told. The
    // status is not used for a notice.
    const struct {
        const char* what;
        bool notice;
        int code;
        int status;
        QByteArray json;
        QStringList calls;
        QStringList shell;
    } rows[] = {
        {"poker's subscription", false, 98, 0, R"({"type":23,"jackpot":700})", {"poker Show", "poker SetJackpot 700"}, {}},
        {"Trên Dưới's subscription", false, 110, 0, R"({"type":23,"jackpot":90})", {"highlow Show", "highlow SetJackpot 90"}, {}},
        {"a spin of mini poker", false, 98, 0, R"({"type":202})", {"poker StartMatch"}, {}},
        {"a Tài Xỉu bet", false, 96, 0, R"({"type":214})", {"taixiu OnAddBetDone"}, {}},
        {"a Tài Xỉu bet cleared", false, 96, 0, R"({"type":219})", {"taixiu OnClearBetDone"}, {}},
        {"a bet while no match takes bets", false, 96, 23, R"({"type":214})",
         {QStringLiteral("taixiu Notification ") + MiniGamePopup::noMatchText}, {}},
        {"too little money for a spin: one top-up", false, 98, 24, R"({"type":202})", {}, {"showPopopTopUp"}},
        {"a status-4 refusal", false, 110, 4, R"({"type":24})", {}, {}},
        {"mini poker's jackpot", true, 62, 0, R"({"id":98,"jackpot":800})", {"poker SetJackpot 800"}, {}},
        {"a jackpot that names no game", true, 62, 0, R"({"jackpot":5})", {"poker SetJackpot 5", "highlow SetJackpot 5"}, {}},
        {"a Tài Xỉu match state", true, 59, 0, R"({"type":1})", {"taixiu OnTaiXiuNotifyDone"}, {}},
        {"a Trên Dưới game's end", true, 72, 0, R"({"type":233})", {"highlow EndMatch"}, {}},
        {"Trên Dưới's unsubscribe hides its window alone", false, 110, 0, R"({"type":24,"id":110})", {"highlow Hide"}, {}},
    };
    for (const auto& c : rows) {
        calls.clear();
        shell.calls.clear();
        if (c.notice)
            notify(c.code, c.json);
        else
            respond(c.code, c.status, c.json);
        EXPECT_EQ(calls, c.calls) << c.what;
        // Compares only the top-up calls, so other calls to the shell do not matter here.
        EXPECT_EQ(shell.calls.filter("showPopopTopUp"), c.shell) << c.what;
    }
    EXPECT_EQ(host.miniTrenDuoi().CurrentGame(), LobbyId::NONE);
    EXPECT_EQ(host.miniPoker().CurrentGame(), LobbyId::MINI_POKER);
    EXPECT_TRUE(taiXiu.shown) << "mini Tài Xỉu's window, a bet on, stays";
}

TEST_F(MiniGamesTest, BackClosesTheFirstShownWindowAndAResetHidesEveryOneAndClosesTheMenu)
{
    poker.shown = highLow.shown = true;
    host.miniPoker().setCurrentGame(LobbyId::MINI_POKER);
    // The menu is only marked as opening here; the events processed next open it, and
    // menuIsShowing then turns false as menuIsShow turns true.
    host.ShowMenuGame(true);
    EXPECT_TRUE(host.menuIsShowing());
    QCoreApplication::processEvents();
    EXPECT_TRUE(host.menuIsShow());
    EXPECT_FALSE(host.menuIsShowing());

    EXPECT_TRUE(host.closeFirstShown());
    EXPECT_EQ(calls, QStringList{"poker Close"});
    calls.clear();
    // Close cleared this flag, so it is set again to give the reset two windows to hide. Mini Tài
    // Xỉu's is not shown and gets no Hide.
    poker.shown = true;
    host.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, QStringList({"poker Hide", "highlow Hide"}));
    EXPECT_FALSE(host.menuIsShow()) << "a reset closes an open menu, never opens a closed one";
    EXPECT_EQ(host.currentGame(), 0);
    EXPECT_FALSE(host.closeFirstShown());
    // A second reset, with the menu closed, would open it if reset merely toggled the menu.
    host.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(host.menuIsShow());
}
